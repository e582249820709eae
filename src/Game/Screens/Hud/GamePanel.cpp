/*
 * Lays out the HUD and decides which offers stand at its sides. `Layout` builds the offers hidden;
 * level messages then drive them: a start clears them and picks anew, a clear takes them away, and
 * the clock's updates bring up the button for more time. Boosters are asked for through
 * `ActionButton`, except the skip paid with an ad, which is triggered here.
 */
#include "Game/Screens/Hud/GamePanel.h"

#include "Game/Ads/AdPlacementKey.h"
#include "Game/Ads/AdService.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Economy/PurchaseHandler.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/GameConfig/GameConfig.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Boosters/Booster.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Sales/SalePackBanner.h"
#include "Game/Screens/Hud/ActionButton.h"
#include "Game/Screens/Hud/GameStageView.h"
#include "Game/Screens/Hud/GameTimeView.h"
#include "Game/Screens/Hud/GameUIOption.h"
#include "Game/Screens/Hud/InGameBlockCounter.h"
#include "Game/Screens/Hud/ScreenKeys.h"
#include "Game/Screens/Level/PausePanel.h"
#include "Game/Screens/Level/ScreenKeys.h"
#include "Game/Store/PurchaseButton.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"

namespace {
using DataManagement::EResource;
using Game::EGameAction;
using Game::EGameMode;
using Look::Tone;

constexpr Vec2 PauseAt{92, -82};
/// Below the pause button. The skip and remove-ads offers never show together.
constexpr Vec2 OfferAt{112, -208};
constexpr Vec2 OfferSize{196, 112};
constexpr Vec2 HintSize{380, 84};
/// Left of the sale's button, below the clock.
constexpr Vec2 BlockCounterAt{-250, -200};

// A HUD laid out without some part has no button for it, so an empty reference is skipped. The
// callers need not know which parts exist.
void SetShown(const Ref<Object>& button, bool shown) {
    if (button) {
        button->SetActive(shown);
    }
}

// Gives 0 if the booster has no ticket price, and the last one if it has several.
int SkipTicketPrice() {
    int price = 0;
    for (const auto& [method, amount] : Service::DatabaseService::BoosterTable().GetBooster(EBooster::Skip)->Methods) {
        price = method == EPaymentMethod::Ticket ? amount : price;
    }
    return price;
}

}  // namespace

Object& GamePanel::Layout(const HudParts& parts) {
    const auto screen = Look::Overlay(*this);
    screen.Add<DevelopmentOptions::GameUIOption>();
    Look::IconButton(screen, "Pause", "icons/pause", Tone::Blue)
        .At(Anchor::TopLeft, PauseAt)
        .OnClick(this, &GamePanel::Pause);

    const auto stage = Look::Box(screen, {380, 180}).At(Anchor::Top, {0, -96});
    // Rounds count only together with the stage: with `showsStage` off, neither view is added,
    // whatever `showsRounds` says.
    if (parts.showsStage && parts.showsRounds) {
        stage.Add<GameStageView>().Layout(screen);
    } else if (parts.showsStage) {
        stage.Add<GameModeStageView>().Layout();
    }
    // As wide as the level's number above it, so that the offers at the sides leave it alone.
    Look::Box(screen, HintSize).At(Anchor::Top, {0, -222}).Add<GameUITutText>().Layout();

    auto& clock = Look::Box(screen, {320, 110}).At(Anchor::TopRight, {-180, -76}).Add<GameTimeView>();
    // The clock makes the button for more time, but this panel keeps it and decides when it shows.
    moreTimeBtn = clock.Layout();
    if (parts.countsBlocks) {
        Look::Box(screen, {200, 110}).At(Anchor::TopRight, BlockCounterAt).Add<InGameBlockCounter>().Layout();
    }
    if (parts.offersSkip) {
        LayOutSkipButtons(screen);
    }

    LayOutRemoveAds(screen);
    SalePackBanner::Build(screen, "TopInGame").At(Anchor::TopRight, SaleAt);

    const auto bar = Look::Row(screen, 26).At(Anchor::Bottom, {0, 108});
    actionBar = bar;
    for (const EGameAction action : parts.actions) {
        ActionButton::Build(bar, action);
    }
    return screen;
}

void GamePanel::LayOutSkipButtons(Object& screen) {
    // Both skip buttons take the same place, so no more than one of them may be shown at a time;
    // `OfferSkip` picks it.
    const auto add = [&](const char* name, const char* icon, Tone tone) {
        return Look::PriceButton(screen, name, icon, "Skip", tone, OfferSize).At(Anchor::TopLeft, OfferAt).Hidden();
    };
    skipRoundBtn =
        add("SkipRound", "icons/ticket", Tone::Green).OnClick(this, [] { ActionButton::Action(EGameAction::Skip); });
    skipRoundAdBtn = add("SkipRoundAd", "icons/ad", Tone::Orange).OnClick(this, &GamePanel::SkipRoundAD);
}

void GamePanel::LayOutRemoveAds(Object& screen) {
    const auto button = Look::IconButton(screen, "RemoveAdsInGame", "items/no-ads", Tone::Violet, OfferSize.y)
                            .At(Anchor::TopLeft, {PauseAt.x, OfferAt.y})
                            .Hidden();
    removeAdBtn = button.OnClick(this, [] { EventBuilder::Create(TrackingEventKey::RemoveAdInGame_Click).Push(); });
    auto& purchase = button.Add<IAP::PurchaseButton>();
    purchase.productId = "RemoveAds";
    // The offer goes at once after a purchase, without waiting for the next level start.
    purchase.onPurchaseComplete.Add(this, [this](const std::string&, const std::string&) {
        EventBuilder::Create(TrackingEventKey::RemoveAdInGame_Success).Push();
        removeAdBtn->SetActive(false);
    });
}

void GamePanel::OnCreate() {
    Messenger::AddListener<EventKey::OnLevelStart>(this, &GamePanel::OnLevelStart);
    Messenger::AddListener<EventKey::LevelClear>(this, &GamePanel::OnLevelClear);
    Messenger::AddListener<EventKey::OnTimeUpdated>(this, [this](float timeLeft, float) {
        // With the default of 10, a time of exactly 10 does not bring the button up, but 9.9 does.
        // It then stays, even if time is added, until the next level start hides it.
        if (timeLeft < static_cast<float>(moreTimeShowConfig)) {
            SetShown(moreTimeBtn, true);
        }
    });
}

void GamePanel::Show() {
    // A hide that is still fading would otherwise end after this and take the HUD away.
    if (IsHiding() && Root().IsActiveSelf()) {
        Deactive();
    }
    if (!IsDestroyed()) {
        Panel::Show();
    }
}

void GamePanel::Pause() {
    UI::PanelManager::Open<PausePanel>(UI::Key::PausePanel).Forget();
}

void GamePanel::ShowActions(bool shown) {
    SetShown(actionBar, shown);
}

void GamePanel::SkipRoundAD() {
    // The level is held from before the ad, and tested when the ad ends, because it may be gone by
    // then. The booster is triggered on that level, not on whichever is current at that moment.
    const Ref<Game::GameController> level = Game::Controller::Instance->gameController;
    Service::Get<Service::AdService>().ShowRewardedAd(AdPlacementKey::SkipRound, [level](bool rewarded) {
        if (rewarded && level) {
            Messenger::Broadcast<EventKey::SendPlayBoosterTracker>(EBooster::Skip, EResource::AdToken);
            Game::Booster::GetBooster(*level, EBooster::Skip)->Trigger().Forget();
        }
    });
}

// Everything is cleared first because the HUD lasts through several rounds, and an offer from the
// last one would otherwise remain. A main level finished often enough offers a skip; other main
// levels and `HighIQ` may offer ad removal; the remaining modes show the ticket skip without
// looking at the player's tickets.
void GamePanel::OnLevelStart(const Game::LevelSession& session) {
    HideOffers();
    SetShown(moreTimeBtn, false);
    const bool isMain = session.GameMode == EGameMode::Normal;
    if (isMain && session.GetFinishCount(session.SubLevel) >= ConfigValue("SkipRound_PlayCount").GetInt()) {
        OfferSkip();
    } else if (isMain || session.GameMode == EGameMode::HighIQ) {
        OfferRemoveAds(session).Forget();
    } else {
        SetShown(skipRoundBtn, true);
    }
}

void GamePanel::OfferSkip() {
    // The ticket button shows only if the player can pay the price; otherwise the skip costs an
    // ad.
    SetShown(Game::PurchaseHandler::IsValid(EResource::Ticket, SkipTicketPrice()) ? skipRoundBtn : skipRoundAdBtn,
             true);
}

// Takes the session by value, since the caller's reference need not last until the configuration
// has arrived.
Task<> GamePanel::OfferRemoveAds(Game::LevelSession session) {
    const auto config = co_await Game::GameConfig::GameConfigDataHandler::GetConfig();
    // Offered only in the first round. `Level` counts from 0, so a configured start of 10 is first
    // met by `Level` 9.
    if (removeAdBtn && session.SubLevel == 0 && session.Level + 1 >= config->gameConfig.removeAdInGameLevelStart &&
        Service::Get<Service::AdService>().IsAd()) {
        removeAdBtn->SetActive(true);
        EventBuilder::Create(TrackingEventKey::RemoveAdInGame_Show).Push();
    }
}

// A derived HUD that overrides this has to call it, or the offers stay up after the level.
void GamePanel::OnLevelClear(bool /*result*/, ELoseReason /*reason*/) {
    HideOffers();
}

void GamePanel::HideOffers() {
    for (const Ref<Object>& offer : {skipRoundBtn, skipRoundAdBtn, removeAdBtn}) {
        SetShown(offer, false);
    }
}

void Screens::Hud::Register() {
    using enum EGameAction;
    // Names only the actions, so the stage, the rounds, the block counter and the skip offer keep
    // their defaults and are on.
    UI::RegisterScreen<GamePanel>(UI::Key::GamePanel, HudParts{.actions = {Undo, Unscrew, Hammer, Replay, SkipLevel}});
    // `ShowRoundFinish` takes this icon from the pool by name, so it has to be registered before a
    // round ends.
    GameStageView::RegisterFinishIcon();
}
