#pragma once

#include "Game/Puzzle/Board/BoardMap.h"

class VeilZone;

namespace Game::Level {

struct ZoneMap;

/// One board of an Adventure map. It lies under a veil until its stage opens, and ends with its key.
class LevelZone final : public BoardMap {
public:
    int ID = 0;  ///< Its stage.
    bool isLocked = true;

    /// `map` must outlive the task.
    Task<> CreateZone(const ZoneMap* map);
    LevelHistory* History() const override { return nullptr; }
    bool IsLocked() const override { return isLocked; }
    /// Where the camera looks to show it.
    Vec2 Focus() const;

    void Unlock();
    /// Takes the holes and their bolts away one by one, so that the remaining blocks fall.
    Task<> HideAllHole();

private:
    void OnCleared() override {}

    Ref<VeilZone> veil;
};

}  // namespace Game::Level
