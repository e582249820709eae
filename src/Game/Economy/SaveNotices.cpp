#include "Game/Economy/SaveNotices.h"

#include "Game/DataManagement/SaveUtility.h"
#include "Game/Frameworks/SceneLoader/LoadingScreen.h"
#include "Game/Frameworks/SceneLoader/Transitioner.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Puzzle/Flow/LevelPause.h"
#include "Game/Screens/Common/Notices.h"
#include "Game/Screens/Common/ScreenKeys.h"
#include "Platform/Host.h"

namespace {

using DataManagement::EKept;

std::string KeptMessage(EKept kept) {
    return kept == EKept::Part ? "Part of your saved game could not be read, so it has been kept aside."
                               : "Your saved game could not be read, so it has been kept aside.";
}

std::string FailureMessage(Platform::WriteFailure reason) {
    const char* why = reason == Platform::WriteFailure::NoRoom        ? "the disk is full"
                      : reason == Platform::WriteFailure::NotWritable ? "the save folder cannot be written"
                                                                      : "the disk could not be written";
    return fmt::format("Your progress could not be saved: {}. The game keeps trying, and saves everything as soon "
                       "as it can.",
                       why);
}

bool IsAScreenSeen() {
    return !LoadingScreen::Instance && !Game::Transitioner::Controller::Instance().IsShown() &&
           UI::PanelManager::Instance && !UI::PanelManager::Instance->Stack().empty();
}

/// Completes once the player sees a screen, with neither the loading screen nor the curtain over it.
Task<> UntilAScreenIsSeen(CancellationToken life) {
    // A screen that is up for a moment only, as the curtain comes down to start a level, is not seen.
    constexpr float SeenSeconds = 0.5f;
    do {
        co_await WaitUntil(IsAScreenSeen, life);
        co_await Delay(SeenSeconds, Clock::Unscaled, life);
    } while (!IsAScreenSeen());
}

/// Until the player has read it: a screen change that closes it brings it back on the next screen.
Task<> TellUntilRead(Component* teller, std::string message) {
    const CancellationToken life = teller->WhileAlive();
    const auto isRead = std::make_shared<bool>(false);
    while (!*isRead) {
        co_await UntilAScreenIsSeen(life);
        const Ref<MessagePanel> panel = co_await UI::PanelManager::Open<MessagePanel>(UI::Key::MessagePanel, message);
        // A level's clock and bombs wait while the player reads, and then are as the notice found them.
        const ScopeGuard pause = Game::LevelPause::Hold();
        panel->onRead = [isRead] { *isRead = true; };
        co_await WaitUntil([&] { return *isRead || !panel || !panel->Root().IsActive(); }, life);
    }
}

}  // namespace

void KeptSaveNotice::OnStart() {
    EKept kept = DataManagement::SaveUtility::TakeKeptUnreadable();
    if (Platform::Prefs().TakeSetAside()) {
        kept = EKept::Whole;
    }
    if (kept != EKept::Nothing) {
        Tell(KeptMessage(kept)).Forget();
    }
}

Task<> KeptSaveNotice::Tell(std::string message) {
    co_await TellUntilRead(this, std::move(message));
}

void SaveFailureNotice::OnStart() {
    Scenes::KeepAcrossScenes(Root());
}

void SaveFailureNotice::OnUpdate() {
    if (const auto failure = Platform::Prefs().TakeFirstFailure()) {
        Tell(FailureMessage(*failure)).Forget();
    }
}

Task<> SaveFailureNotice::Tell(std::string message) {
    co_await TellUntilRead(this, std::move(message));
}
