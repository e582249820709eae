/*
 * Fills a bar up to the token balance and opens a gift when the total is reached. Checks come from
 * the delay after enabling, from balance changes or from callers of `Check`, and `isChecking` lets
 * one run at a time. A check animates the last token, picks a reward and waits in `OpenGift` until
 * the gift panel has closed; the tokens are spent when that panel claims. Subclasses supply the
 * total, the positions and the drawing.
 */
#include "Game/Screens/Gift/GiftProgress.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/PurchaseHandler.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Screens/Gift/GalleryRewardPanel.h"
#include "Game/Screens/Gift/ScreenKeys.h"
#include "Platform/Text.h"

namespace {
using DataManagement::EResource;

constexpr float Percent = 100;
constexpr float BeforeGiftSeconds = 0.5f;
constexpr Shaker::Style GrowingShake{.pause = 0.1f, .seconds = 0.09f, .stillSeconds = 0.04f, .amplitude = 3};

}  // namespace

void GiftProgress::Layout(float width) {
    constexpr float Height = 110;
    constexpr float IconSide = 124;
    Root().Sized({width, Height});
    const auto holder = Look::Box(Root(), {width, Height});
    const auto bar = Look::ProgressBar(holder, {width - IconSide / 2, 70}, Look::Tone::Orange).At({-IconSide / 4, -6});
    progressImg = bar.fill;
    progressText = bar.label;
    giftIcon = Look::Icon(holder, "items/gift", IconSide).At(Anchor::Right, {-IconSide / 2 + 6, 0});
    finishPS = Look::Sparkles(*giftIcon, 2 * IconSide);
    shaker = Shaker(holder, GrowingShake);
}

void GiftProgress::OnEnable() {
    // With no total there is nothing to fill, so the object turns itself off before it draws,
    // schedules a check or subscribes.
    if (TotalToken() < 1) {
        return Root().SetActive(false);
    }
    SetDefault();
    if (delayCheckStart != 0) {
        CheckLater().Forget();
    }
    if (followsBalance) {
        PlayerSave().resourceData.onUpdated.Add(this, &GiftProgress::OnUpdated);
    }
}

void GiftProgress::OnDisable() {
    if (Service::PlayerDataService::IsReady()) {
        PlayerSave().resourceData.onUpdated.RemoveAll(this);
    }
}

void GiftProgress::OnUpdated(EResource type, int value, int) {
    // A price that uses up the balance brings it to 0, and that change starts no check.
    if (type == requireToken && value != 0) {
        Check().Forget();
    }
}

int GiftProgress::Tokens() const {
    // An empty step list makes the total -1, and `std::clamp` needs an upper bound no lower than
    // its lower one, hence the inner `max`. A balance of 5 against a total of 3 counts as 3.
    return std::clamp(PlayerSave().resourceData.Get(requireToken), 0, std::max(TotalToken(), 0));
}

Task<> GiftProgress::CheckLater() {
    co_await Delay(delayCheckStart, WhileEnabled());
    co_await Check();
}

Task<> GiftProgress::Check() {
    // A call turned away here is not lost, because the running loop reads the balance again after
    // each animation.
    if (isChecking) {
        co_return;
    }
    const ScopeGuard checking = ScopeGuard::Raise(isChecking);
    while (IsRunning()) {
        const int tokens = Tokens();
        co_await ShowProgress(std::max(tokens - 1, 0), tokens);
        if (Tokens() != tokens) {
            continue;
        }
        // Tokens above the total carry over: with 5 of 3, a gift opens for 3, and the next round
        // draws the remaining 2 and ends.
        const std::optional<Reward> reward = tokens > 0 && tokens == TotalToken() ? GetReward() : std::nullopt;
        if (!reward) {
            break;
        }
        co_await OpenGift(*reward);
    }
}

Task<> GiftProgress::ShowProgress(int last, int totalToken) {
    const float target = PositionOf(totalToken);
    // The two are equal just when there are no tokens, and then the bar does not move.
    if (last != totalToken) {
        Sound::Controller::PlayOneShot("gift_fill");
    }
    // At a speed of 0.5, going from 0.2 to 0.5 takes 0.6 seconds. The loop ends without drawing
    // the target itself, so that is done after it.
    for (float position = PositionOf(last); position < target; position += Time::Delta() * speed) {
        Draw(position);
        shaker.Shake();
        co_await NextFrame(WhileEnabled());
    }
    Draw(target);
}

Task<> GiftProgress::OpenGift(Reward reward) {
    finishPS->Play();
    Look::Bump(*giftIcon);
    Sound::Controller::PlayOneShot("gift_full");
    co_await Delay(BeforeGiftSeconds, WhileEnabled());
    const auto box =
        co_await UI::PanelManager::Open<GalleryRewardPanel>(UI::Key::GalleryRewardPanel, std::vector{reward});
    // Token and price are copied, so the callback does not depend on this bar still being there.
    box->onClaiming = [token = requireToken, price = TotalToken()] {
        return Game::PurchaseHandler::Purchase(token, price);
    };
    co_await box->WaitForClose();
}

std::optional<Reward> GiftProgress::GetReward() const {
    // Goes from the last entry to the first. An entry whose condition fails or whose list is empty
    // gives way to the one before it.
    for (const RewardConfig& config : std::vector(rewardConfigs.rbegin(), rewardConfigs.rend())) {
        if (config.condition && !config.condition()) {
            continue;
        }
        if (const auto rewards = Game::RewardHandler::GetRewards(config.reward.GetString()); !rewards.empty()) {
            return ScriptExtension::Random(rewards);
        }
    }
    return std::nullopt;
}

GiftBoxProgress::GiftBoxProgress() {
    // Evaluated whenever a reward is picked, not at construction. With a setting of 20, the late
    // list applies from level 21.
    const auto isLate = [] {
        return Game::GlobalProperty::CurrentMainLevel() > ConfigValue("GiftBox_LateAfterLevel").GetInt();
    };
    rewardConfigs = {{ConfigValue("GiftBox_Reward")}, {ConfigValue("GiftBox_LateReward"), isLate}};
}

void GiftBoxProgress::OnEnable() {
    // Has to come before the base call, which asks for the total. "0;20;50;100" has four entries
    // and so gives a total of 3.
    progressSteps = progressConfig.GetUsableInts(';', 0, static_cast<int>(Percent));
    if (progressSteps.empty()) {
        Root().SetActive(false);
        Fail("{} holds no list of percentages", progressConfig.key);
    }
    GiftProgress::OnEnable();
}

float GiftBoxProgress::PositionOf(int tokens) const {
    return static_cast<float>(progressSteps.at(tokens)) / Percent;
}

void GiftBoxProgress::Draw(float position) {
    progressImg->fillAmount = Engine::Clamp01(position);
    progressText->SetText(fmt::format("{}%", Engine::RoundToInt(Engine::Clamp01(position) * Percent)));
}

ADBreakRewardProgress::ADBreakRewardProgress() {
    requireToken = EResource::AdBreakGiftToken;
    progressConfig = ConfigValue("AdBreakGift_Progress");
    rewardConfigs = {{ConfigValue("AdBreakGift_Reward")}};
    delayCheckStart = 1;
    followsBalance = false;
}

Task<> ADBreakRewardProgress::OpenGift(Reward reward) {
    Messenger::Broadcast<EventKey::OnGetRewardStart>();
    // Announces the end when the scope is left, however that happens, so what waits for the gift
    // can go on.
    const ScopeGuard goOn([] { Messenger::Broadcast<EventKey::OnGetReward>(); });
    co_await GiftProgress::OpenGift(std::move(reward));
}

SpecialLuckyGiftProgress::SpecialLuckyGiftProgress() {
    requireToken = EResource::LuckyGiftToken;
    rewardConfigs = {{ConfigValue("LuckyGift_SpecialReward")}};
}

void SpecialLuckyGiftProgress::Draw(float position) {
    // The `max` keeps the division below from dividing by zero. The count drops fractions:
    // position 2.6 of 5 reads "2/5" with the bar at 0.52.
    const int total = std::max(TokenRequire(), 1);
    progressImg->fillAmount = position / static_cast<float>(total);
    progressText->SetText(fmt::format("{}/{}", static_cast<int>(position), total));
}
