/*
 * Shows the time left in a round as text and as a bar that shrinks and changes colour, and raises
 * the alarm near the end. OnLevelStart sets the full time, against which OnTimeUpdated then
 * measures each clock step. That step picks a row of Urgencies and leaves the pulse's speed in
 * `frequency` and `isRunningOutOfTime`, from which OnUpdate animates the text and the red overlay
 * in every frame. Layout must come first, since the other methods use the objects that it builds.
 */
#include "Game/Screens/Hud/GameTimeView.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "Game/Screens/Hud/ActionButton.h"

namespace {
using DataManagement::EResource;
using Look::Tone;

struct Urgency {
    float fromSecondsLeft;
    int stepsPerTick;
    float shakeSeconds;
    float shakeStep;
    float amplitude;
    float pulseFrequency;
};

// Ordered from the shortest time to the longest, because OnTimeUpdated takes the first row that
// fits. With 7 seconds left the row of 5 fails and the row of 9 is taken: a tick on every second
// step, with a shake of 0.2 seconds.
constexpr std::array<Urgency, 3> Urgencies{
    {{5, 1, 0.15f, 0.03f, 6, 9}, {9, 2, 0.2f, 0.04f, 5, 7}, {14, 4, 0.3f, 0.05f, 4, 3}}};

/// Canvas units that the time gives up at its left.
constexpr float MoreTimeRoom = 30;

/// From red, when the bar is empty, through orange to green.
Color BarColor(float fill) {
    const auto of = [](Tone tone) { return Look::PaletteOf(tone).bottom; };
    // Each half of the bar has its own blend: a fill of 0.25 lies midway between red and orange,
    // one of 0.75 midway between orange and green.
    return fill < 0.5f ? Lerp(of(Tone::Red), of(Tone::Orange), fill * 2)
                       : Lerp(of(Tone::Orange), of(Tone::Green), fill * 2 - 1);
}

}  // namespace

Object& GameTimeView::Layout() {
    const auto pill = Look::CounterPill(Root(), "icons/clock");
    clock = pill;
    timeText = pill.label;
    // Room for the more-time button on the icon, also while the time swells as it runs out.
    timeText->Root().sizeDelta.x -= MoreTimeRoom;
    // Narrowing takes 15 units from both sides; the shift by 15 puts the right edge back, so that
    // the whole room opens at the left.
    timeText->Root().anchoredPosition.x += MoreTimeRoom / 2;
    timeProgress = Look::Surface(pill, {188, 10}, BarColor(1), 5).At({42, -50});
    fadeImg = Look::Surface(pill, {}, Look::PaletteOf(Tone::Red).bottom.WithAlpha(0), 38).Stretch({34, 17, 0, 17});
    fadeImg->Root().SetSiblingIndex(1);
    bonusTimeObj = Look::Icon(pill, "icons/star", 52).At(Anchor::Left, {14, -34});

    // Over the clock's icon, so that it leaves the time to be read.
    const auto moreTime =
        Look::BareButton(pill, "GetMoreTime", Vec2::All(Look::Size::Target)).At(Anchor::Left, {50, 0}).Hidden();
    Look::Sway(Look::Icon(Look::Plate(moreTime, {84, 84}, Tone::Green).At({12, -30}), "icons/plus", 50).At({0, 4}));
    return moreTime.OnClick(this, [] { ActionButton::Action(Game::EGameAction::GetMoreTime); });
}

void GameTimeView::OnCreate() {
    Messenger::AddListener<EventKey::OnLevelStart>(this, &GameTimeView::OnLevelStart);
    Messenger::AddListener<EventKey::OnTimeUpdated>(this, &GameTimeView::OnTimeUpdated);
    PlayerSave().resourceData.onUpdated.Add(this, [this](EResource, int, int) { ShowTokens(); });
    // The listener runs only when a resource changes, so the first state is set here.
    ShowTokens();
}

void GameTimeView::ShowTokens() {
    clock->SetActive(PlayerSave().resourceData.Get(EResource::UnlimitToken) == 0);
    bonusTimeObj->SetActive(PlayerSave().resourceData.Get(EResource::BonusTimeToken) > 0);
}

void GameTimeView::OnLevelStart(const Game::LevelSession& session) {
    const float seconds =
        static_cast<float>(Game::Rounds::TimeLimit(session)) * Game::LevelTimerHandler::TimePercentage() / 100;
    // At least 1, because OnTimeUpdated divides by it. A limit of 90 seconds at 150 percent gives
    // 135.
    defaultTime = std::max(1, Engine::ClampToInt(static_cast<std::int64_t>(seconds)));
    timeText->SetText(Game::Utility::GetTime(defaultTime));
}

void GameTimeView::OnTimeUpdated(float timeLeft, float /*elapsedTime*/) {
    ++index;
    timeText->SetText(Game::Utility::GetTime(static_cast<int>(timeLeft)));
    timeProgress->fillAmount = Engine::Clamp01(timeLeft / static_cast<float>(defaultTime));
    timeProgress->color = BarColor(timeProgress->fillAmount);
    if (timeLeft <= 0) {
        index = 0;
        return;
    }
    const auto urgency =
        std::ranges::find_if(Urgencies, [&](const Urgency& each) { return timeLeft <= each.fromSecondsLeft; });
    isRunningOutOfTime = urgency != Urgencies.end();
    // `index` counts clock steps, so a row with 4 steps per tick sounds at steps 4, 8, 12 and so
    // on.
    if (isRunningOutOfTime && index % urgency->stepsPerTick == 0) {
        frequency = urgency->pulseFrequency;
        Tick(urgency->shakeSeconds, urgency->shakeStep, urgency->amplitude);
    }
}

void GameTimeView::Tick(float shakeSeconds, float shakeStep, float amplitude) {
    Sound::Controller::PlayOneShot(sfxIndex++ % 2 == 0 ? "clock_tick" : "clock_tock");
    ScriptExtension::Shake(clock, shakeSeconds, shakeStep, amplitude, {}, WhileAlive()).Forget();
}

void GameTimeView::OnUpdate() {
    // The phase is accumulated, so that a new frequency changes the speed without a jump. At 0 the
    // text has its normal size and the overlay is invisible.
    phase = isRunningOutOfTime ? phase + Time::Delta() * frequency : 0;
    // Swells between 1 and 1.2 times the normal size.
    timeText->Root().localScale = Vec2::All(1 + std::abs(std::sin(phase)) / 5);
    fadeImg->color.a = std::abs(std::sin(phase * Engine::Pi)) / 2;
}
