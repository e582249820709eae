/*
 * Shows a lost level and offers to replay it or to go home. Both ways out end in Leave, which
 * reports the choice, shows an ad if one is due, closes the screen and then runs the next step.
 * Replay first asks LifeService for a life, and `isLeaving` lets only one departure through.
 */
#include "Game/Screens/Level/LosePanel.h"

#include "Game/Economy/Counters.h"
#include "Game/Economy/LifeService.h"
#include "Game/Economy/LifeViews.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Flow/Controller.h"

namespace {
using Game::Controller;

bool CostsLife() {
    return ConfigValue("LoseUseLife").GetBool();
}

bool AreAdsDue() {
    // Inclusive: with a setting of 10, ads begin when the current main level is 10.
    return Game::GlobalProperty::CurrentMainLevel() >= ConfigValue("ReplayWithAdAfterLevel").GetInt();
}

}  // namespace

void LosePanel::SetUp(const Game::LevelSession& session, std::string levelName) {
    Sound::SoundData::Default().PlayLose();
    // `session.Level` counts from zero, so 4 is shown as "Level 5".
    levelText->SetText(levelName.empty() ? fmt::format("Level {}", session.Level + 1) : levelName);
    Show();
}

Object& LosePanel::Layout() {
    const auto card = Look::PopUp(*this, "Level Failed", {.closable = false, .headroom = Counters::TopBarHeight});
    Counters::TopBar(card.screen);
    levelText = Look::Label(card, "", Look::Text::CardHeading);
    Look::Showcase(card, "hud/broken_heart");
    const auto replay =
        Look::PriceButton(card, "Replay", "icons/replay", "Try Again").Pulsing().OnClick(this, &LosePanel::Replay);
    if (CostsLife()) {
        UseLifeMarker::Build(replay);
    }
    Look::PriceButton(card, "Home", "icons/home", "Home", Look::Tone::Blue).OnClick(this, &LosePanel::Home);
    return card;
}

void LosePanel::Replay() {
    // Checked before the life is asked for, as Leave would stop a second departure only after
    // another life was used.
    if (isLeaving) {
        return;
    }
    const auto onResult = [this](bool hasLife) {
        // Without a life the screen stays open and `isLeaving` stays false, so the player can try
        // again or go home.
        if (hasLife) {
            Leave("ReplayLevelEndGame", AreAdsDue(), [] { Controller::Instance->gameController->Restart(0).Forget(); });
        }
    };
    auto& lives = Service::Get<LifeService>();
    if (CostsLife()) {
        lives.UseLife(onResult, true);
    } else {
        lives.HasLife(onResult, true);
    }
}

void LosePanel::Home() {
    Leave("HomeLose", AreAdsDue(), [] { Controller::LoadMenuScene().Forget(); });
}

void LosePanel::Leave(const std::string& trackedAs, bool mayShowAd, Action next) {
    // Set before the ad starts, so that a tap or the back key in the meantime does not leave a
    // second time.
    if (std::exchange(isLeaving, true)) {
        return;
    }
    Messenger::Broadcast<EventKey::SendPlayTimeTracker>(trackedAs);
    // The ad can outlast the screen. In that case `next` is dropped too.
    const auto leave = [self = Ref(this), next] {
        if (self) {
            self->Close();
            next();
        }
    };
    if (mayShowAd) {
        Controller::ShowAdWithNotice(leave);
    } else {
        leave();
    }
}
