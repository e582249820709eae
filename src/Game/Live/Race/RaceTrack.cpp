/*
 * Shows each racer as a car that moves along a track. SmartRaceProgressView takes a slot from the
 * pool for every racer in the record, and SetUp fills it and places it. From then on a timer
 * rereads the record every two seconds to set a destination, while OnUpdate drives towards it
 * frame by frame. The two subclasses decide only the layout and how rank and progress become a
 * position.
 */
#include "Game/Live/Race/RaceTrack.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Pool/PoolHandler.h"

namespace {

constexpr int LevelCount = Game::GlobalProperty::SmartRaceTotalLevel;
constexpr float FollowSeconds = 2;
constexpr float DriveSpeed = 500;  ///< Canvas units a second.

Sprite FlagOf(std::string country) {
    // Letters go through unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::ranges::transform(country, country.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    const std::string flag = "flags/" + country;
    return Sprite::Exists(flag) ? flag : "flags/unknown";
}

}  // namespace

void SmartRaceRacerSlot::LayOutCar(float degrees, Vec2 flagAt, Vec2 nameAt, float nameWidth) {
    // Stays hidden until SetUp has filled in a racer.
    Root().SetActive(false);
    carImg = Look::Icon(Root(), {}, 160).Rotated(degrees);
    flagImg = Look::Icon(Root(), {}, 64).At(flagAt);
    racerNameText = Look::Label(Root(), "", Look::Text::Small, {nameWidth, 50}).At(nameAt);
    // The offset turns with the car, so the disc keeps its place on the body in either
    // orientation.
    const auto disc = Look::Surface(Root(), Vec2::All(56), Look::Colors::Card, 28).At(Vec2{0, -14}.Rotated(degrees));
    levelObj = disc;
    levelText = Look::Label(disc, "", Look::Text::CardBody, {56, 50}).At({0, 2});
}

void SmartRaceRacerSlot::SetUp(const DataManagement::RaceUser& racer) {
    racerId = racer.ID;
    // Must come before SetProgress, since PlaceFor scales by this size.
    rectSize = Root().Parent()->Size();
    carImg->sprite = Look::Toned("race/car", racer.mainPlayer ? Look::Tone::Orange : Look::Tone::Blue);
    flagImg->sprite = FlagOf(racer.country);
    racerNameText->color = racer.mainPlayer ? Look::Colors::Gold : Look::Colors::White;
    racerNameText->SetTextCut(racer.mainPlayer && racer.userName.empty() ? "You" : racer.userName);
    SetProgress();
    // Jumps straight to the place; without this the car would drive there from wherever the slot
    // stood before.
    Root().anchoredPosition = destination;
    Root().SetActive(true);
    following.Repeat(FollowSeconds, [this] { SetProgress(); });
}

void SmartRaceRacerSlot::SetProgress() {
    const DataManagement::RaceUser* racer = PlayerSave().raceData.racers.Find(racerId);
    // The racer may have left the record, and a rank outside the columns would make the vertical
    // PlaceFor throw. In both cases the car keeps its last destination.
    if (!racer || racer->rank < 1 || racer->rank > std::ssize(SmartRaceRacerSlotVertical::columnPositions)) {
        return;
    }
    levelObj->SetActive(racer->totalFinishedLevel < LevelCount);
    levelText->SetText(std::to_string(racer->totalFinishedLevel));
    // The cast keeps the division from being done in whole numbers, which would give 0 until the
    // last level.
    destination = PlaceFor(racer->rank, static_cast<float>(racer->totalFinishedLevel) / LevelCount);
}

void SmartRaceRacerSlot::OnUpdate() {
    // Unscaled time keeps the cars moving when game time is slowed or stopped. A frame of 0.02
    // seconds moves a car by at most 10 units.
    Root().anchoredPosition =
        Engine::MoveTowards(Root().anchoredPosition, destination, DriveSpeed * Time::Delta(Clock::Unscaled));
}

void SmartRaceRacerSlotHorizontal::Layout() {
    const auto lane = static_cast<float>(Root().Parent()->Children().size());
    // The lane follows from the number of children the parent has at this moment: one gives 65
    // units below the top, two give 195.
    Root().At(Anchor::TopLeft, {0, -(lane - 0.5f) * LaneHeight});
    LayOutCar(-90, {140, 0}, {340, 0}, 300);
    // Counts on the name being the first label, as LayOutCar adds it before the level number.
    Root().GetAllInChildren<Engine::Label>().front()->align = Engine::Label::Align::Left;
}

Vec2 SmartRaceRacerSlotHorizontal::PlaceFor(int, float progress) const {
    // Keeps the height that Layout gave the slot, so a change of rank never moves a car out of its
    // lane.
    return {rectSize.x * progress, Root().anchoredPosition.y};
}

void SmartRaceRacerSlotVertical::Layout() {
    Root().At(Anchor::Bottom, {});
    LayOutCar(0, {58, -48}, {0, -104}, 188);
}

Vec2 SmartRaceRacerSlotVertical::PlaceFor(int rank, float progress) const {
    // Rank 3 at half the levels on a track 800 high stands at {196, 400}.
    return {columnPositions.at(rank - 1), rectSize.y * progress};
}

void SmartRaceProgressView::OnStart() {
    for (const auto& [id, racer] : PlayerSave().raceData.racers) {
        Root().Require<Game::Pooling::PoolHandler>().Get<SmartRaceRacerSlot>().SetUp(racer);
    }
}
