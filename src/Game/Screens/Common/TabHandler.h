#pragma once

#include "Game/Frameworks/UIHandler/StateHandler.h"

namespace UI {

/// One tab of a `TabHandler`.
class TabButton final : public Component {
public:
    Ref<Object> activeObj;
    Ref<Object> deactiveObj;

    /// Adds a kit tab that is one of these to `holder`.
    static TabButton& Create(Object& holder, std::string name, std::string_view text, Vec2 size);

    void SetUp(int tabIndex, std::function<void(int)> selected);
    /// Only a tab that is neither current nor locked answers.
    void Select();
    void SetState(StateHandler::StatusState state);

private:
    StateHandler::StatusState currentState = StateHandler::StatusState::Unlock;
    std::function<void(int)> onSelect;
    int index = 0;
};

/// A row of tabs and their pages. It chooses no tab by itself.
class TabHandler final : public Component {
public:
    Event<int> onChanged;   ///< When the player chooses a tab.
    Ref<Object> tabHolder;  ///< Its children are the pages, if there are any.
    Ref<Object> tabButtonHolder;

    void SetTab(int index);
    void OnSelected(int index);

    void OnEnable() override { CollectButtons(); }

private:
    std::vector<TabButton*> CollectButtons();
};

}  // namespace UI
