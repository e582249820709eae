#pragma once

#include "Game/GameModes/Colours/ColourPieces.h"

namespace Game::ScrewColor {

class Nut;

/// Consumes the bolts of each group that is sorted, and wins the round. Each round starts with one that knows nothing.
class MatchedObjectVerifier final : public Colours::PieceVerifier {
public:
    void OnEnable() override;

    /// Whether the group is settled: no stranger in it, and either every nut full or every bolt of its colour that is
    /// still in play inside it. A consumed nut is no longer part of its group.
    bool IsFinished(const std::vector<Ref<Nut>>& nutGroup) const;

private:
    void OnLevelPrepared() override;
    void OnOwnHole(Hole& hole) override;
    void OnBoltAttached(Bolt& bolt, HoleSpot& nut) override;
    void OnBoltDetached(Bolt& bolt, HoleSpot* nut);
    /// Those of the group's nuts that are not consumed.
    std::vector<Ref<Nut>> NutsOf(int group) const;
    void TestGroup(int group);
    void ClearGroup(const std::vector<Ref<Nut>>& nutGroup);
    Task<> TriggerBoltComplete(Ref<Bolt> bolt, Ref<Nut> nut, float delay);
    void CheckState();
    void OnFinished();

    std::vector<Ref<Nut>> nuts;                   ///< Not yet consumed.
    std::map<int, std::vector<Ref<Nut>>> nutMap;  ///< By group, in the order they were put on the board.
    bool isWon = false;
    Timer winTest{*this};
};

}  // namespace Game::ScrewColor
