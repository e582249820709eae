#pragma once

#include "Game/Prelude.h"

namespace Game::Level {

/// A special object's settings. Numbers are decimal text, and structured values JSON text.
class PropertyData {
public:
    struct Property {
        std::string key;
        std::string value;
    };

    std::vector<Property> Properties;

    void Set(const std::string& key, std::string value);
    const Property* Get(std::string_view key) const;
    std::string Get(std::string_view key, std::string defaultValue) const;
    bool Contains(std::string_view key) const { return Get(key) != nullptr; }
    /// Fails unless the key holds a decimal integer.
    int GetInt(std::string_view key) const;
};

// Positions are offsets from the map's own, also for an object that rides on a block. Rotations are in degrees.

struct ObjectData {
    std::string objectName;  ///< Names its template.
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    PropertyData properties;

    std::string Address() const { return fmt::format("Prefabs/{}.prefab", objectName); }
};

/// A point of the board with a hole and, usually, a bolt.
struct PinData {
    int id = 0;
    std::string name;  ///< What the level's file calls it.
    Vec2 position;
    bool isBolt = false;
    bool isLocked = false;
    bool boardOnly = false;     ///< No holes in the blocks over it, and no bolt.
    bool overrideBolt = false;  ///< Has its bolt even where no block lies.
    std::vector<ObjectData> objects;
};

struct BlockData {
    int id = 0;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    std::string objectName;  ///< What ropes find it by.
    int order = 0;           ///< Its depth layer.
    std::string blockName;   ///< Names its template.
    std::vector<ObjectData> objects;

    static std::string AddressOf(std::string_view name) { return fmt::format("Prefabs/Blocks/{}.prefab", name); }
};

/// One step of a stored solution, between the holes of two pins.
struct MoveData {
    int from = 0;
    int to = 0;
};

/// All that lies on one board.
struct BoardData {
    std::vector<PinData> pins;
    std::vector<BlockData> blocks;
    std::vector<ObjectData> objects;  ///< Those on no block and no pin.
    std::vector<MoveData> solution;
};

}  // namespace Game::Level
