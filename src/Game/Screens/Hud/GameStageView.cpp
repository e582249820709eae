/*
 * Keeps the level number, the round markers and the hint in step with the level messages.
 * Initialising a level writes the titles and makes the markers; each start then sets every marker
 * by its place relative to the current round and flashes the round's number. A won round is marked
 * either by an icon that flies to its marker or when the game finishes. The views need their
 * `Layout` before the first message, as the handlers use the labels without testing them.
 */
#include "Game/Screens/Hud/GameStageView.h"

#include "Engine/Graphics/Camera.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Pool/GameObjectSpawner.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Effects/ResourceToken.h"
#include "Game/Puzzle/Flow/GameModeData.h"
#include "Game/Puzzle/Flow/Rounds.h"

namespace {
using enum UI::StateHandler::StatusState;
using Game::LevelSession;

constexpr auto FinishIcon = "FinishIcon";
constexpr float MarkerSide = 60;
constexpr float MarkerGap = 56;
constexpr float FlashDelaySeconds = 0.3f;

Look::Widget<Engine::Label> LevelLabel(Object& parent) {
    return Look::Label(parent, "", Look::Text::Title, {380, 100}).At({0, 34});
}

std::string LevelTitle(const LevelSession& session) {
    return fmt::format("Level {}", session.Level + 1);
}

}  // namespace

void SubLevelItem::Layout() {
    auto& states = Root().Add<ObjectStateHandler>();
    for (const char* picture : {"hud/round_ahead", "hud/round_won", "hud/round_current"}) {
        states.objs.push_back(Look::Icon(Root(), picture, MarkerSide));
    }
    // Every marker begins as a round still ahead, so the first level start animates only the
    // current one.
    states.SetState(Lock);
    face = states;
    triggerPS = Look::Sparkles(Root(), MarkerSide);
}

void SubLevelItem::Set(UI::StateHandler::StatusState state) {
    // Several messages can set the same state, such as the landing icon and the next level start.
    // Only a real change plays the sparkles and the bump.
    if (state != face->State()) {
        face->SetState(state);
        triggerPS->Play();
        Look::Bump(Root());
    }
}

void GameStageView::RegisterFinishIcon() {
    ResourceToken::Register(FinishIcon, {.sprite = "hud/round_won", .size = 0.7f});
}

void GameStageView::Layout(Object& screen) {
    levelText = LevelLabel(Root());
    const auto markers = Look::Row(Root(), MarkerGap).At({0, -50});
    subLevelHolder = markers;
    // Added before the markers, which go into the same row later, and reaches from the middle of
    // the first to the middle of the last.
    Look::Surface(markers, {}, Look::Colors::Shade, 6).Stretch({MarkerSide / 2, 24, MarkerSide / 2, 24});
    // Stands on the screen itself, not in this small view, as it is wider than the view and
    // flashes over the board.
    roundText = Look::Label(screen, "", Look::Text::Hero, {900, 180}).At({0, 120});
}

void GameStageView::OnCreate() {
    Messenger::AddListener<EventKey::OnLevelInit>(this, &GameStageView::OnLevelInit);
    Messenger::AddListener<EventKey::OnLevelStart>(this, &GameStageView::OnLevelStart);
    Messenger::AddListener<EventKey::ShowRoundFinish>(this, &GameStageView::ShowRoundFinish);
    Messenger::AddListener<EventKey::OnGameFinished>(this,
                                                     [this](const LevelSession& session, bool isWin, ELoseReason) {
                                                         if (isWin) {
                                                             levelIcons.at(session.SubLevel)->Set(Unlock);
                                                         }
                                                     });
}

void GameStageView::OnLevelInit(const LevelSession& session) {
    levelText->SetText(LevelTitle(session));
    // Adds only what is missing, so a second message for the same level makes no duplicates.
    while (std::ssize(levelIcons) < Game::Rounds::Count(session)) {
        auto& marker = Look::Box(*subLevelHolder, Vec2::All(MarkerSide)).Add<SubLevelItem>();
        marker.Layout();
        levelIcons.emplace_back(marker);
    }
}

void GameStageView::OnLevelStart(const LevelSession& session) {
    for (int round = 0; round < std::ssize(levelIcons); ++round) {
        // In the second of three rounds, `SubLevel` is 1 and the markers become `Unlock`,
        // `Current` and `Lock`.
        levelIcons[round]->Set(round == session.SubLevel ? Current : round < session.SubLevel ? Unlock : Lock);
    }
    FlashRound(session.SubLevel + 1).Forget();
}

Task<> GameStageView::FlashRound(int number) {
    // The curve is static, so it outlives each wait of the task. The text is fully visible from
    // 0.15 to 0.7 and gone at both ends.
    static const Engine::Curve roundFadeCurve{{0, 0}, {0.15f, 1}, {0.7f, 1}, {1, 0}};
    co_await Delay(FlashDelaySeconds, WhileAlive());
    roundText->SetText(fmt::format("Round {}", number));
    const auto fade = [this](float t) { roundText->Root().alpha = roundFadeCurve(t * roundFadeCurve.Duration()); };
    co_await Engine::Tween(roundFadeCurve.Duration(), fade, WhileAlive(), Clock::Scaled);
    roundText->SetText("");
}

Task<> GameStageView::ShowRoundFinish(int round) {
    // Taken before the wait and captured by the callback, which tests it because the marker may be
    // gone when the icon lands. A round without a marker makes `at` throw.
    const Ref<SubLevelItem> marker = levelIcons.at(round);
    const auto icon = co_await Engine::WithCancellation(Game::Pool::Take<ResourceToken>(FinishIcon), WhileAlive());
    icon->Spawn(Engine::Camera::MainView().Centre(), marker->Root(), [marker] {
        if (marker) {
            marker->Set(Unlock);
            Sound::Controller::PlayOneShot("round_marked");
        }
    });
}

void GameModeStageView::Layout() {
    levelText = LevelLabel(Root());
    modeText = Look::Label(Root(), "", Look::Text::Body, {380, 60}).At({0, -46});
}

void GameModeStageView::OnCreate() {
    Messenger::AddListener<EventKey::OnLevelInit>(this, [this](const LevelSession& session) {
        levelText->SetText(LevelTitle(session));
        // The title comes from the data of the session's mode, so a new mode needs such data
        // before this view can show it.
        modeText->SetText(Assets::Load<Game::GameModeData>(Game::GameModeData::Address(session.GameMode))->title);
    });
}

void GameUITutText::Layout() {
    text = Look::Label(Root(), "", Look::Text::Small).Stretch();
}

void GameUITutText::OnCreate() {
    // Listens to the start, not the initialising, because each round has its own description.
    Messenger::AddListener<EventKey::OnLevelStart>(this, [this](const LevelSession& session) {
        text->SetText(Game::Rounds::Room(session, session.SubLevel).description);
    });
}
