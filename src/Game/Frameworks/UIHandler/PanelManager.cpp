/*
 * Creates screens from templates, queues pop-ups and records which screens are shown. A queued
 * request holds a ticket and waits until no live ticket stands before it; the ticket goes when its
 * screen is deactivated or the request fails. Screens report their showing and hiding here, which
 * keeps stack in order of showing for CloseAll and the back key, while panels lists the screens to
 * clear at the end.
 */
#include "Game/Frameworks/UIHandler/PanelManager.h"

#include "Engine/UI/Input.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"

namespace UI {

Task<Ref<Panel>> PanelManager::Create(std::string type, ClassTest isWanted) {
    const std::string address = themeMapper.GetTheme(type, Game::GlobalProperty::Theme());
    const Ref<Object> object = co_await Assets::InstantiateAsync(address, Root());
    Panel* panel = object->Get<Panel>();
    // The class is checked before PostInit, so a wrong template is removed without being set up,
    // and CreateAsync can rely on its static_cast.
    if (!panel || !isWanted(*panel)) {
        object->Destroy();
        Fail("The template at '{}' is not the screen that was asked for", type);
    }
    panel->PostInit();
    co_return panel;
}

Task<Ref<Panel>> PanelManager::Queue(std::string type, int order, ClassTest isWanted) {
    co_await DelayFrames(order, WhileAlive());
    // The ticket is taken after the delay, so of two requests made in one frame, order 1 stands
    // ahead of order 3.
    const auto ticket = queues.emplace_back(std::make_shared<CreateTicket>(CreateTicket{type}));
    // Until it is dismissed, this frees the place however the coroutine ends, so a failed or
    // cancelled request does not block those behind it.
    ScopeGuard giveUpPlace([&] { CheckQueue(ticket); });
    Log::Info("QUEUE {} => {}", type, order);
    // A ticket whose screen is not created yet still has its default token, which counts as not
    // cancelled, so it keeps its place.
    const auto isStillAhead = [](const auto& each) { return !each->screenLife.IsCancelled(); };
    // The range stops before the request's own ticket: the third in line looks at the first two,
    // and the first waits for nobody.
    co_await WaitUntil([&] { return std::none_of(queues.begin(), std::ranges::find(queues, ticket), isStillAhead); },
                       WhileAlive());

    Log::Info("queue show {} => {}", type, order);
    const Ref<Panel> panel = co_await Create(type, isWanted);
    ticket->screenLife = panel->WhileAlive();
    panel->onClosed.Add(this, [this, ticket] { CheckQueue(ticket); });
    // From here the ticket must outlast this coroutine and hold the place while the screen is up;
    // onClosed or the end of the screen's life now releases it.
    giveUpPlace.Dismiss();
    co_return panel;
}

void PanelManager::CheckQueue(const std::shared_ptr<CreateTicket>& done) {
    std::erase(queues, done);
}

void PanelManager::CloseAll(const std::vector<std::type_index>& excludeTypes) {
    // Stack returns a copy, which the loop needs because closing a screen can remove it from the
    // member list.
    for (Panel* panel : Stack()) {
        if (panel->IsDestroyed() || std::ranges::count(excludeTypes, std::type_index(typeid(*panel))) > 0) {
            continue;
        }
        Engine::Guarded([panel] { panel->Close(); });
    }
}

std::vector<Panel*> PanelManager::Stack() const {
    std::vector<Panel*> shown;
    for (const Ref<Panel>& panel : stack) {
        if (panel) {
            shown.push_back(panel.Get());
        }
    }
    return shown;
}

void PanelManager::Init() {
    Instance = this;
    Engine::Input::onBack.Add(this, &PanelManager::OnBack);
    for (Object* child : Root().Children()) {
        if (Panel* panel = child->Get<Panel>()) {
            Engine::Guarded([&] {
                panel->PostInit();
                // Screens already in the scene are registered but not put on the stack; they join
                // that through OnPanelShownCallBack.
                Register(*panel);
            });
        }
    }
}

void PanelManager::OnPanelShownCallBack(Panel& panel) {
    if (std::ranges::count(stack, Ref(panel)) == 0) {
        stack.emplace_back(panel);
        onPanelShown(panel);
    }
}

void PanelManager::OnPanelHiddenCallBack(Panel& panel) {
    // The event follows a real removal, so a screen that was not on the stack is hidden without
    // notice.
    if (std::erase(stack, &panel) > 0) {
        onPanelHidden(panel);
    }
}

void PanelManager::Register(Panel& panel) {
    if (std::ranges::count(panels, Ref(panel)) == 0) {
        panels.emplace_back(panel);
    }
}

void PanelManager::DeRegister(Panel& panel) {
    std::erase(panels, &panel);
}

void PanelManager::OnBack() {
    // An overlay that takes the taps, such as the curtain or an advertisement, takes the back key too.
    const Engine::PointerHandler* front = Engine::Input::HandlerAt(Root().Position());
    // A handler with a PanelManager among its parents belongs to a screen and does not block the
    // key.
    const bool isCovered = front && !front->Root().GetInParents<PanelManager>();
    // The last screen shown takes the key, unless one that stands in front of all, such as a notice that waits to be
    // read, is up under it.
    const std::vector<Panel*> shown = Stack();
    // The search runs from the newest screen back, so the latest of several such screens wins.
    // With a notice in front under a newer shop screen, the notice is the target; without it, the
    // shop is.
    const auto inFront = std::ranges::find_if(shown.rbegin(), shown.rend(), &Panel::IsInFront);
    Panel* const target = inFront != shown.rend() ? *inFront : shown.empty() ? nullptr : shown.back();
    // A front screen that is already hiding uses up the key; it does not pass to the screen below.
    if (canBack && !isCovered && target && !target->IsHiding()) {
        target->OnBack();
    }
}

void PanelManager::OnDestroy() {
    // The list is moved out first, since Clear runs the screens' own code, which could change
    // panels during the loop.
    for (const Ref<Panel>& panel : std::exchange(panels, {})) {
        if (panel) {
            Engine::Guarded([&] { panel->Clear(); });
        }
    }
    queues.clear();
}

}  // namespace UI
