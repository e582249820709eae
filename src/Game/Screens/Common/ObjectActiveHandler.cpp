/*
 * Hides all groups, then shows the one whose position the check for this type returns, or the
 * first without a check.
 */
#include "Game/Screens/Common/ObjectActiveHandler.h"

namespace UI::Group {

void GroupButton::SetActive(bool active) const {
    for (const Ref<Object>& button : buttons) {
        button->SetActive(active);
    }
}

Task<> ObjectActiveHandler::Choose() {
    for (const GroupButton& each : group) {
        each.SetActive(false);
    }
    int chosen = 0;
    if (const auto found = stateChecks.find(groupType); found != stateChecks.end()) {
        // This copy keeps the check alive during the wait, even if its map entry is replaced.
        const std::shared_ptr<IStateHandler> check = found->second;
        chosen = co_await Engine::WithCancellation(check->CheckState(), WhileAlive());
    }
    // A position past the end shows nothing: with two groups, 2 leaves both hidden.
    if (chosen < std::ssize(group)) {
        group[chosen].SetActive(true);
    }
}

}  // namespace UI::Group
