#pragma once

#include "Game/Prelude.h"

class Block;
class Bolt;

namespace Game::Level {

class LevelHistory;

/// The board of one round, in any mode. Its own waits end with `WhileEnabled()`.
class LevelMap : public Component {
public:
    // The holders among a map's children.
    static constexpr auto Board_Key = "Board";
    static constexpr auto Pin_Key = "Pins";
    static constexpr auto Object_Key = "Objects";
    static constexpr auto Block_Key = "Blocks";

    /// Shows the built map and readies it for play.
    virtual Task<> SetUp() = 0;
    /// Tears the map down before it is destroyed.
    virtual void Clear() = 0;
    virtual LevelHistory* History() const = 0;
    /// The bolts of a locked map ignore taps.
    virtual bool IsLocked() const { return false; }
    /// The bolts in play.
    virtual std::vector<Ref<Bolt>> Bolts() const { return {}; }
    /// The blocks that are not yet collected.
    virtual std::vector<Ref<Block>> Blocks() const { return {}; }
    /// Every block that was built.
    virtual std::vector<Ref<Block>> OriginBlocks() const { return {}; }
    /// Starts the blocks' physics.
    virtual void ActiveLevel() {}
};

}  // namespace Game::Level
