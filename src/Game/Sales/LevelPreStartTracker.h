#pragma once

#include "Game/Puzzle/Flow/LevelSession.h"

class SaleConfig;

/// Holds a round's start: before a main level for an offer or the level's banner, and before any hard round for a
/// warning.
class LevelPreStartTracker final : public Component {
public:
    void OnCreate() override;

private:
    Task<> PreStart(Game::LevelSession session);
    Task<> ShowSaleOrBanner(Game::LevelSession session);
    Task<> ShowSale(Game::LevelSession session);

    double availableTime = 0;  ///< The game time before which neither offer nor banner shows.
};
