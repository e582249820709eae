/*
 * Builds an open and a locked face on one button and shows whichever fits the number of won levels
 * each time the button is enabled. `Dress` makes both faces and keeps the unlock level, `OnEnable`
 * compares it with the progress, and `ShowLock` applies the result. `Select` does not compare
 * again: it goes by the `isUnlocked` that the last enabling left behind.
 */
#include "Game/Screens/Home/GameFunctionButton.h"

#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Look/Look.h"
#include "Game/Screens/Common/Notices.h"

void GameFunctionButton::Dress(const Look::ButtonWidget& widget, const Face& face) {
    LevelUnlock = face.unlockLevel;
    widget.OnClick(this, &GameFunctionButton::Select);

    const auto unlocked = Look::Box(widget).Named("Unlocked").Stretch();
    widget.label->Root().SetParent(unlocked);
    if (face.notice != NoticeIcon::NoticeType::None) {
        NoticeIcon::Build(unlocked, face.notice);
    }
    titleTextObj = unlocked;

    const auto locked = Look::Box(widget).Named("Locked").Stretch().Hidden();
    Look::Icon(locked, "icons/lock", 72).At(Anchor::TopRight, {-16, -16});
    lockText = Look::Label(locked, "", Look::Text::Small, {210, 48}).At(Anchor::Bottom, {0, -14});
    lockTextObj = locked;
}

void GameFunctionButton::OnEnable() {
    if (!IsAvailable()) {
        return Root().SetActive(false);
    }
    if (!LevelUnlock.IsValid()) {
        isUnlocked = true;
        return;
    }
    // The current level is the one still to be won. On level 8 with 10 needed, the caption reads
    // "Level 7/10" and the button locks; it opens on level 11.
    const int won = Game::GlobalProperty::CurrentMainLevel() - 1;
    const int needed = LevelUnlock.GetInt();
    ShowLock(won >= needed, fmt::format("Level {}/{}", won, needed));
    OnButtonEnable();
}

void GameFunctionButton::ShowLock(bool unlocked, std::string_view lockedCaption) {
    isUnlocked = unlocked;
    if (auto* state = Root().GetInChildren<UI::StateHandler>()) {
        using enum UI::StateHandler::StatusState;
        state->SetState(isUnlocked ? Unlock : Lock);
    }
    if (titleTextObj) {
        titleTextObj->SetActive(isUnlocked);
    }
    if (lockTextObj) {
        lockTextObj->SetActive(!isUnlocked);
    }
    if (lockText) {
        lockText->SetText(lockedCaption);
    }
}

void GameFunctionButton::Select() {
    isUnlocked ? OnSelected() : OnFailed();
}

void GameFunctionButton::OnFailed() {
    QuickNoticePopUp::Open(fmt::format("Finish level {} to unlock", LevelUnlock.GetInt()));
}
