#pragma once

#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Hole.h"

/// Marks a point of the board. It makes the board hole there, a hole in each block over it, and the bolt.
class Pin : public Component {
public:
    static constexpr auto Address = "Prefabs/Pin.prefab";

    int id = 0;
    int level = 0;  ///< Its hole's special mark.
    bool isLocked = false;
    bool boardOnly = false;
    bool overrideBolt = false;
    bool isBolt = true;
    Ref<Game::Level::LevelMap> levelMap;
    std::string boltRef = Bolt::Address;
    std::string holeRef = HoleSpot::Address;
    std::string holeInBlockRef = HoleBlock::Address;

    /// The player's property that remembers a bought hole.
    static std::string UnlockKey(std::string_view mapName, int pinId) {
        return fmt::format("UnlockHole_{}_{}", mapName, pinId);
    }

    Task<> Init();

    void OnEnable() override { Root().SetActive(false); }

protected:
    virtual void SpawnHoleOnBoard();
    virtual void SpawnHoleOnBlock(Block& block);
    virtual void ApplyBolt();
    /// A new piece, which goes with the map.
    Object& Spawn(const std::string& address) const;

private:
    bool StartsLocked() const;
};
