#pragma once

#include "Game/Prelude.h"

#include <map>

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

/// Shows one of its groups, or none, chosen anew each time it is enabled.
class ObjectActiveHandler final : public Component {
public:
    enum class GroupType { SmartRace, AdventureButton };

    /// The check of each type, which the feature that owns it gives when it registers. A type without one shows its
    /// first group.
    static inline std::map<GroupType, std::shared_ptr<IStateHandler>> stateChecks;

    ObjectActiveHandler(GroupType type, std::vector<GroupButton> groups) : groupType(type), group(std::move(groups)) {}

    void OnEnable() override { Choose().Forget(); }

private:
    Task<> Choose();

    GroupType groupType;
    std::vector<GroupButton> group;
};

}  // namespace UI::Group
