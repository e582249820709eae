#pragma once

#include "Game/Prelude.h"

namespace UI::Group {

struct GroupButton {
    std::vector<Ref<Object>> buttons;

    void SetActive(bool active) const;
};

class IStateHandler {
public:
    virtual ~IStateHandler() = default;
    /// The position of the group to show.
    virtual Task<int> CheckState() = 0;
};

/// 0 while there is a race to join, run or claim, and 1 otherwise.
class StateCheckSmartRace final : public IStateHandler {
public:
    Task<int> CheckState() override;
};

/// 1 once every opened adventure level has been played, and 0 before.
class StateCheckAdventureEndGame final : public IStateHandler {
public:
    Task<int> CheckState() override;
};

/// Shows one of its groups, or none, chosen anew each time it is enabled.
class ObjectActiveHandler final : public Component {
public:
    enum class GroupType { SmartRace, AdventureButton };

    ObjectActiveHandler(GroupType type, std::vector<GroupButton> groups) : groupType(type), group(std::move(groups)) {}

    void OnEnable() override { Choose().Forget(); }

private:
    Task<> Choose();

    GroupType groupType;
    std::vector<GroupButton> group;
};

}  // namespace UI::Group
