/*
 * Builds a daily board from the mosaic in a level file, mixes up its bolts and watches for the
 * win. Template parses the file, Layout makes a pin for each coloured cell, and SetUp has the pins
 * put out holes and bolts before SetColor colours them. After a move the map celebrates a bolt on
 * its own colour, and the verifier checks the holes. Pins, holes and colours are matched by index,
 * so their order must be kept.
 */
#include "Game/GameModes/DailyChallenge/DailyChallengeLevelMap.h"

#include <nlohmann/json.hpp>

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Pool/Effect.h"
#include "Game/Frameworks/Sound/Sound.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/GameModes/Colours/Colours.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/ColorHandler.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/OutsideZone.h"
#include "Game/Puzzle/Effects/ResourceToken.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/GameModeData.h"

namespace Game::DailyChallenge {
namespace {
using Tormelk::Config::BoardArea;

/// From hole to hole, in world units.
constexpr float Pitch = 0.78f;

Look::Tone MaterialOf(int colorID) {
    return Controller::Instance->gameController->gameModeData->GetBlockMaterial(colorID);
}

template <class Piece>
Piece& Spawn(Object& parent) {
    return Assets::Load<Engine::Prefab>(Piece::Address)->Instantiate(parent).template Require<Piece>();
}

// An empty hole passes, so the free one does not stand in the way of a win.
bool HoldsStranger(const Ref<Hole>& hole) {
    return hole->ConnectedBolt() && hole->ConnectedBolt()->ID != hole->ID;
}

}  // namespace

std::vector<MosaicHole> MosaicHole::ParseAll(const Json& json) {
    const auto rows = json.at("rows").get<std::vector<std::string>>();
    std::vector<MosaicHole> pins;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The width is that of this row alone, so rows may differ in length and each is centred
        // for itself.
        const Vec2 size{static_cast<float>(rows[row].size()), static_cast<float>(rows.size())};
        if (size.x * Pitch > BoardArea.Size().x || size.y * Pitch > BoardArea.Size().y) {
            Fail("row {} does not fit on the board", row + 1);
        }
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            // Counts in cells from the middle: 3 columns give -1, 0 and 1, and 2 columns give -0.5
            // and 0.5.
            const Vec2 cell = Vec2{static_cast<float>(column), static_cast<float>(row)} - (size - Vec2::All(1)) / 2;
            // A dot leaves a gap. Anything else must be a digit from 0 to 5: '7' becomes 7, which
            // Colours::Read refuses.
            if (rows[row][column] != '.') {
                pins.push_back(
                    {BoardArea.Centre() + cell * Vec2{Pitch, -Pitch}, Colours::Read(rows[row][column] - '0')});
            }
        }
    }
    if (pins.size() < 2) {
        Fail("a mosaic needs two holes at least");
    }
    return pins;
}

Task<Ref<HoleSpot>> PinChallenge::SpawnHoleOnBoard() {
    auto& hole = Spawn<HoleSpot>(levelMap->Root());
    hole.SetUp(id, 0, Root().Position(), false);
    Object& washer = hole.Root().AddChild("Washer");
    washer.Add<Engine::SpriteRenderer>();
    washer.Add<ColorHandler>("daily/washer");
    // Sent last, so listeners get a hole that already has its washer.
    Messenger::Broadcast<EventKey::OnHoleSpawn>(hole, *levelMap);
    co_return hole;
}

Task<> PinChallenge::ApplyBolt() {
    auto& bolt = Spawn<Bolt>(levelMap->Root());
    bolt.SetUp(Root().Position(), *levelMap);
    Object& head = bolt.mainSR->Root();
    // Upright, so that its mark can be compared with the washer's outline.
    head.localRotation = 0;
    head.Add<ColorHandler>("daily/bolt");
    Messenger::Broadcast<EventKey::OnBoltSpawn>(bolt, *levelMap);
    // With nothing to wait for, this keeps the function a coroutine, as its Task<> result needs.
    co_return;
}

void MatchedObjectVerifier::OnLevelPrepared() {
    PieceVerifier::OnLevelPrepared();
    holes.clear();
}

void MatchedObjectVerifier::OnOwnHole(Hole& hole) {
    holes.emplace_back(hole);
}

void MatchedObjectVerifier::OnBoltAttached(Bolt& /*bolt*/, HoleSpot& /*nut*/) {
    if (!isWon && std::ranges::none_of(holes, HoldsStranger)) {
        OnFinished();
    }
}

void MatchedObjectVerifier::OnFinished() {
    // Set before the broadcast, so a move made in answer to it cannot announce the win again.
    isWon = true;
    Messenger::Broadcast<EventKey::LevelClear>(true, ELoseReason::None);
}

Engine::Template DailyChallengeLevelMap::Template(const Json& file) {
    // The file is parsed when the template is made, so a bad one fails then and not when a board
    // is built.
    return [mosaic = MosaicHole::ParseAll(file)](Object& root) { root.Add<DailyChallengeLevelMap>().Layout(mosaic); };
}

void DailyChallengeLevelMap::Layout(const std::vector<MosaicHole>& mosaic) {
    AddHolders();
    AddBoard();
    Root().AddChild("Outside").Add<OutsideZone>();
    Root().Add<MatchedObjectVerifier>();
    Object& pins = *Root().Find(Pin_Key);
    for (int index = 0; const MosaicHole& hole : mosaic) {
        auto& pin =
            pins.AddChild(fmt::format("Pin{}", index)).At(BoardArea.Centre() + hole.position).Add<PinChallenge>();
        pin.id = index++;
        pin.colorID = hole.colorID;
    }
}

Task<> DailyChallengeLevelMap::SetUp() {
    Root().SetActive(true);
    const std::vector<PinChallenge*> pins = Colours::PinsOf<PinChallenge>(*this);
    std::vector<ColorMatch> colorMatches;
    // Entry i is the colour of hole i, since PlaceAll returns the holes in the order of the pins.
    for (const PinChallenge* pin : pins) {
        colorMatches.push_back({pin->colorID, MaterialOf(pin->colorID)});
    }
    // The last hole stays free.
    const std::size_t boltCount = pins.empty() ? 0 : pins.size() - 1;
    SetColor(co_await PinChallenge::PlaceAll(pins, Ref<Level::LevelMap>(*this), boltCount), std::move(colorMatches));
}

void DailyChallengeLevelMap::SetColor(const std::vector<Ref<HoleSpot>>& pinHoles,
                                      std::vector<ColorMatch> colorMatches) {
    // Holes come first, while the list is still whole; the draws below take entries out of it.
    for (std::size_t index = 0; index < pinHoles.size(); ++index) {
        pinHoles[index]->SetColor(colorMatches[index].id, colorMatches[index].material);
    }
    for (const Ref<Bolt>& bolt : bolts) {
        // Each entry is drawn at most once, so no colour gets more bolts than it has holes. With 9
        // holes, 8 bolts take 8 of the 9 entries and one is left over.
        const auto drawn = colorMatches.begin() + Engine::Random().Range(0, static_cast<int>(colorMatches.size()));
        bolt->SetColor(drawn->id, drawn->material);
        colorMatches.erase(drawn);
    }
}

void DailyChallengeLevelMap::OnEnable() {
    BoardMap::OnEnable();
    Messenger::AddListener<EventKey::OnAfterAction>(this, &DailyChallengeLevelMap::OnBoltAttached);
}

void DailyChallengeLevelMap::OnBoltAttached(Bolt& bolt, HoleSpot& hole) {
    // This is only for show; the win is decided by the verifier.
    if (bolt.ID == hole.ID) {
        Sound::Controller::PlayOneShot("block_collected");
        Effect::Play(ResourceToken::ArrivalSparkle, hole.GetPosition());
    }
}

}  // namespace Game::DailyChallenge
