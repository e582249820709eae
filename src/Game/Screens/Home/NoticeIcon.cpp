/*
 * Shows the dot while at least one of its checks says yes. `OnCreate` subscribes to rechecks and
 * starts `SetUp`, which collects the checks, hides the dot and asks them a frame later; pressing
 * the parent button hides it again.
 */
#include "Game/Screens/Home/NoticeIcon.h"

#include "Game/Look/Look.h"
#include "Game/Screens/Home/NoticeChecks.h"

NoticeIcon& NoticeIcon::Build(Object& button, NoticeType kinds) {
    return Look::Badge(button).Named("NoticeIcon").Add<NoticeIcon>(kinds);
}

void NoticeIcon::OnCreate() {
    onRecheck.Add(this, &NoticeIcon::Check);
    SetUp().Forget();
}

Task<> NoticeIcon::SetUp() {
    if (auto* mainButton = Root().GetInParents<UIHandler::UIButton>()) {
        mainButton->AddListenner(this, &NoticeIcon::Deactive);
    }
    handler = NoticeChecksFor(noticeType);
    Deactive();
    co_await NextFrame(WhileAlive());
    co_await Check();
}

Task<> NoticeIcon::Check() {
    for (const auto& check : handler) {
        if (co_await Engine::WithCancellation(check->CheckState(), WhileAlive())) {
            co_return Active();
        }
    }
    Deactive();
}

void NoticeIcon::Active() {
    phase = 0;
    Root().SetActive(true);
}

void NoticeIcon::OnUpdate() {
    constexpr float FramesPerPulse = 50;
    constexpr float Swell = 1.0f / 12;
    // Swings between 11/12 and 13/12 of full size, one swing in 50 updates.
    Root().localScale = Vec2::All(1 + std::sin(phase) * Swell);
    phase += 2 * Engine::Pi / FramesPerPulse;
}
