/*
 * Keeps a row of tabs and their pages in step. A tap goes from TabButton::Select through the
 * stored callback to OnSelected, which switches the tabs and pages and then raises onChanged. Tabs
 * and pages are matched by position alone. The buttons are collected anew for each switch, so tabs
 * added or hidden since then are taken into account.
 */
#include "Game/Screens/Common/TabHandler.h"

#include "Game/Look/Controls.h"

namespace UI {
using StatusState = StateHandler::StatusState;

TabButton& TabButton::Create(Object& holder, std::string name, std::string_view text, Vec2 size) {
    const Look::SwitchWidget widget = Look::Tab(holder, std::move(name), text, size);
    auto& tab = widget.Add<TabButton>();
    tab.activeObj = widget.on;
    tab.deactiveObj = widget.off;
    widget.button.AddListenner(&tab, &TabButton::Select);
    return tab;
}

void TabButton::SetUp(int tabIndex, std::function<void(int)> selected) {
    index = tabIndex;
    onSelect = std::move(selected);
}

void TabButton::Select() {
    if (currentState == StatusState::Unlock) {
        Invoke(onSelect, index);
    }
}

void TabButton::SetState(StatusState state) {
    currentState = state;
    activeObj->SetActive(state == StatusState::Current);
    deactiveObj->SetActive(state != StatusState::Current);
}

std::vector<TabButton*> TabHandler::CollectButtons() {
    std::vector<TabButton*> tabButtons;
    for (const Object* child : tabButtonHolder->Children()) {
        if (TabButton* button = child->Get<TabButton>(); button && child->IsActiveSelf()) {
            // Hidden tabs are not counted: if the second of three is inactive, the third gets
            // index 1.
            button->SetUp(static_cast<int>(tabButtons.size()), [this](int index) { OnSelected(index); });
            tabButtons.push_back(button);
        }
    }
    return tabButtons;
}

void TabHandler::SetTab(int index) {
    for (int position = 0; TabButton * button : CollectButtons()) {
        // Every collected tab becomes Current or Unlock, which overwrites a Lock set earlier.
        button->SetState(position++ == index ? StatusState::Current : StatusState::Unlock);
    }
    // Pages count whether active or not, since those not chosen are inactive. Without a tabHolder
    // the loop runs over an empty list.
    for (int position = 0; Object * page : tabHolder ? tabHolder->Children() : std::vector<Object*>{}) {
        page->SetActive(position++ == index);
    }
}

void TabHandler::OnSelected(int index) {
    SetTab(index);
    // Listeners find the new page already showing. A direct call of SetTab does not raise the
    // event.
    onChanged(index);
}

}  // namespace UI
