#pragma once

#include "Game/Prelude.h"

class Bolt;

namespace Game::ScrewColor {

class Nut;

/// Consumes the bolts of each group that is sorted, and wins the round. It sits on the round's map, so each round
/// starts with one that knows nothing.
class MatchedObjectVerifier final : public Component {
public:
    void OnCreate() override;

private:
    /// Those of its nuts that are not consumed.
    std::vector<Ref<Nut>> NutsOf(int group) const;
    bool IsFinished(const std::vector<Ref<Nut>>& nutGroup) const;
    void Test(int group);
    Task<> TriggerBoltComplete(Ref<Bolt> bolt, Ref<Nut> nut, float delay);
    void CheckState();

    bool isWon = false;
    Timer winTest{*this};
};

}  // namespace Game::ScrewColor
