#pragma once

#include "Game/Prelude.h"

class Bolt;
class HoleSpot;

namespace Game::ReradAro {

class ReradAroLevelMap;

/// Passes on the taps on bolts that no higher block covers, and those on locked holes.
class ObjectSelectionHandler final : public Component {
public:
    void OnCreate() override;

private:
    void OnBoltSelected(Bolt& bolt) const;
    void OnHoleSelected(HoleSpot& hole) const;

    bool active = false;
};

/// Flies each tapped bolt to the open tray or the reserve, changes trays, and decides the round.
class ReradAroGameLogicHandler final : public Component {
public:
    /// No bolt is on its way and no tray is changing.
    bool IsAtRest() const { return pendingSteps == 0 && !isBusy; }

    void OnCreate() override;

private:
    void OnGameStart();
    void OnBoltReadyToMove(Bolt& bolt);
    /// The leftmost free one, locked or not.
    HoleSpot* FindAvailableHole() const;
    Task<> Fly(Ref<Bolt> bolt, Ref<HoleSpot> target);
    Task<> CheckTrayFill();
    Task<> FillTrayWithReserve();
    void CheckNextMoveAvailable();
    void Notify(std::string message, Object& anchor);
    ScopeGuard CountStep();

    Ref<ReradAroLevelMap> levelMap;
    bool isCleared = false;
    bool isBusy = false;  ///< Changing trays.
    int pendingSteps = 0;
    double lastErrorTime = 0;
    Timer noMoveCheck{*this};
};

}  // namespace Game::ReradAro
