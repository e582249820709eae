/*
 * Tracks the player's way through the configured level marks and draws it as a small bar or a
 * large animated one. The save holds one number, the count of marks already handed out; Next turns
 * it into a previous mark, a target and the levels done. Settle moves that number on and grants
 * the ticket, and the views redraw when the ticket balance changes. The large view restarts its
 * delayed fill and its number roll on every redraw, each with its own cancellation source.
 */
#include "Game/Live/LuckySpin/LuckySpinProgress.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Look/Look.h"
#include "Platform/Text.h"

namespace {
using DataManagement::EResource;

constexpr auto NextMarkProperty = "LuckyWheelLevel";
constexpr float FillDelaySeconds = 0.5f;
constexpr float FillPerSecond = 1;
constexpr float RollSeconds = 0.25f;
}  // namespace

std::optional<LuckyWheelMark> LuckyWheelMark::Next() {
    // The leading 0 gives the first mark something to start from. With marks 5 and 12 the list is
    // 0, 5, 12: one mark handed out gives previous 5 and target 12, and two leave no next mark.
    std::vector<int> marks{0};
    const std::vector<int> levels = ConfigValue("LuckyWheel_LevelMark").GetUsableInts(',', 0, ConfigValue::MostCount);
    if (levels.empty()) {
        return std::nullopt;
    }
    marks.insert(marks.end(), levels.begin(), levels.end());
    const int next = PlayerSave().propertyData.GetInt(NextMarkProperty);
    if (next < 0 || next >= std::ssize(marks) - 1) {
        return std::nullopt;
    }
    // The current level is still to be won, so one less is the number done.
    return LuckyWheelMark{marks[next], marks[next + 1], Game::GlobalProperty::CurrentMainLevel() - 1};
}

void LuckyWheelMark::Settle() {
    // Advanced before the grant, so that a view redrawn by the ticket change reads the new mark.
    // Nothing here tests whether the mark was reached; the caller must do that first.
    PlayerSave().propertyData.SetInt(NextMarkProperty, PlayerSave().propertyData.GetInt(NextMarkProperty) + 1);
    Game::RewardHandler::Grant(EResource::LuckyWheelTicket, 1, true);
}

void LuckyWheelMarkView::OnEnable() {
    PlayerSave().resourceData.onUpdated.Add(this, [this](EResource type, int, int) {
        if (type == EResource::LuckyWheelTicket) {
            Redraw();
        }
    });
    // Tickets may have changed while the view was disabled and not listening.
    Redraw();
}

void LuckyWheelMarkView::OnDisable() {
    // The view may be disabled when the player's data is not ready, and then there is no save to
    // unsubscribe from.
    if (Service::PlayerDataService::IsReady()) {
        PlayerSave().resourceData.onUpdated.RemoveAll(this);
    }
}

void LuckyWheelMarkView::Redraw() {
    if (const std::optional<LuckyWheelMark> mark = LuckyWheelMark::Next()) {
        SetUp(*mark);
    } else {
        Root().SetActive(false);
    }
}

void LuckySpinProgressSmall::Layout(Vec2 size) {
    const Look::BarWidget bar = Look::ProgressBar(Root().Sized(size), size, Look::Tone::Orange);
    progressBar = bar.fill;
    levelProgressText = bar.label;
}

void LuckySpinProgressSmall::SetUp(const LuckyWheelMark& mark) {
    // The text counts from 0 but the bar from the previous mark: with marks 5 and 12 and 9 levels
    // done, it reads 9/12 over a bar filled to 4/7.
    levelProgressText->SetText(fmt::format("{0}/{1}", mark.Shown(), mark.target));
    progressBar->fillAmount = mark.Progress();
}

void LuckySpinProgress::Layout(float width) {
    Root().Sized({width, Look::Size::Target});
    const Look::BarWidget bar = Look::ProgressBar(Root(), {width - 70, 64}, Look::Tone::Orange).At({-35, 0});
    progressBar = bar.fill;
    effectRect = Look::Box(bar);
    tipPS = Look::Sparkles(*effectRect, 60);
    for (Ref<Engine::Label>& text : levelProgressTexts) {
        text = Look::Label(bar, "", Look::Text::Small, {80, 60}).At({-52, 0});
    }
    Look::Label(bar, "/", Look::Text::Small, {30, 60});
    targetLevelText = Look::Label(bar, "", Look::Text::Small, {80, 60}).At({52, 0});
    const Look::Node end = Look::Box(Root()).At(Anchor::Right, {-55, 0});
    highLightPS = Look::Rays(end, 210, Look::Colors::Gold);
    spinTransform = Look::Icon(end, "items/spin", 110);
    fullPS = Look::Sparkles(end, 140);
}

void LuckySpinProgress::SetUp(const LuckyWheelMark& mark) {
    highLightPS->SetActive(false);
    // A roll still running would overwrite the alphas set below.
    rolling.Cancel();
    index = 0;
    levelProgressTexts[0]->Root().alpha = 1;
    levelProgressTexts[1]->Root().alpha = 0;
    levelProgressTexts[0]->SetText(std::to_string(mark.previous));
    targetLevelText->SetText(std::to_string(mark.target));
    progressBar->fillAmount = 0;
    SetProgress(mark, filling.Restart()).Forget();
}

// The mark is taken by value because the coroutine outlives the local in Redraw that it comes
// from.
Task<> LuckySpinProgress::SetProgress(LuckyWheelMark mark, CancellationToken token) {
    co_await Delay(FillDelaySeconds, WhileEnabled());
    // The roll counts from 0, so that a mark above 0 rolls in again, with its pop and tick, as the bar sets off.
    int last = 0;
    const auto fill = [&](float share) {
        // The tween itself watches just whether the view is enabled, so a fill replaced by a newer
        // one has to stop here.
        if (token.IsCancelled()) {
            throw Engine::Cancelled{};
        }
        progressBar->fillAmount = share * mark.Progress();
        // Measured from the middle of the bar: at a quarter full on a width of 600, the tip is at
        // -150.
        effectRect->At({progressBar->Root().Size().x * (progressBar->fillAmount - 0.5f), 0});
        const int level =
            mark.previous + static_cast<int>(share * static_cast<float>(std::max(mark.Shown() - mark.previous, 0)));
        // Rolls once per change of number. From 5 to 9 levels, half of the fill shows 7.
        if (std::exchange(last, level) != level) {
            Roll(level);
        }
    };
    // The time grows with the distance, so the bar moves at the same average speed for a short way
    // as for a long one.
    co_await Engine::Tween(mark.Progress() / FillPerSecond, fill, WhileEnabled(), Clock::Scaled);
    if (mark.Progress() < 1) {
        co_return;
    }
    fullPS->Play();
    Sound::Controller::PlayOneShot("lucky_prize");
    highLightPS->SetActive(true);
    co_await ScriptExtension::Shake(spinTransform, 0.3f, 0.02f, 12, {}, WhileEnabled());
}

void LuckySpinProgress::Roll(int level) {
    const Ref<Object> leaving = levelProgressTexts[index % 2]->Root();
    // Stepping the index swaps the roles of the two labels, so the number now showing becomes the
    // one that leaves on the next roll.
    const Ref<Engine::Label> coming = levelProgressTexts[++index % 2];
    coming->SetText(std::to_string(level));
    tipPS->Play();
    Sound::Controller::PlayOneShot("lucky_tick");
    const auto swap = [leaving, coming](float shown) {
        if (!coming) {
            return;
        }
        leaving->alpha = 1 - shown;
        coming->Root().alpha = shown;
        // Shrinks from double size to normal as it fades in.
        coming->Root().localScale = Vec2::All(2 - shown);
    };
    Engine::Tween(RollSeconds, swap, rolling.Restart(), Clock::Scaled).Forget();
}
