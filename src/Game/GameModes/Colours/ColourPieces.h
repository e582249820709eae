#pragma once

#include "Game/Puzzle/Board/LevelMap.h"

class Bolt;
class Hole;
class HoleSpot;

// The pieces that the colour-sorting boards of Screw Color and the daily challenge build alike.
namespace Game::Colours {

/// Marks where a hole goes. It hides itself, and puts its hole, then its bolt, on the board, each a few frames after
/// the last, so that the board fills in before the player's eyes.
template <class HoleType>
class Pin : public Component {
public:
    static constexpr int FramesBeforeEachPiece = 10;

    int id = 0;
    bool isBolt = true;  ///< Set by the map, before `Init`.
    Ref<Level::LevelMap> levelMap;

    void OnEnable() override { Root().SetActive(false); }

    Task<Ref<HoleType>> Init() {
        co_await DelayFrames(FramesBeforeEachPiece, WhileAlive());
        const Ref<HoleType> hole = co_await SpawnHoleOnBoard();
        if (isBolt) {
            co_await DelayFrames(FramesBeforeEachPiece, WhileAlive());
            co_await ApplyBolt();
        }
        co_return hole;
    }

    /// Puts the pieces of all `pins` of `map` on the board at once, a bolt on each of the first `boltCount`, and gives
    /// their holes in the pins' order.
    template <class PinType>
    static Task<std::vector<Ref<HoleType>>> PlaceAll(std::vector<PinType*> pins, Ref<Level::LevelMap> map,
                                                     std::size_t boltCount) {
        std::vector<Task<Ref<HoleType>>> spawning;
        for (std::size_t index = 0; index < pins.size(); ++index) {
            pins[index]->isBolt = index < boltCount;
            pins[index]->levelMap = map;
            spawning.push_back(pins[index]->Init());
        }
        std::vector<Ref<HoleType>> holes;
        for (Task<Ref<HoleType>>& each : spawning) {
            holes.push_back(co_await std::move(each));
        }
        co_return holes;
    }

protected:
    virtual Task<Ref<HoleType>> SpawnHoleOnBoard() = 0;
    virtual Task<> ApplyBolt() = 0;
};

/// The pins below a map's "Pins", in their order.
template <class PinType>
std::vector<PinType*> PinsOf(const Level::LevelMap& map) {
    std::vector<PinType*> pins;
    for (Object* pin : map.Root().Find(Level::LevelMap::Pin_Key)->Children()) {
        pins.push_back(&pin->Require<PinType>());
    }
    return pins;
}

/// Follows the holes and bolts put on its own map, and forgets them when a new level is prepared. It sits on the
/// round's map: a map of a later round may be built while this one is played.
class PieceVerifier : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnLevelPrepared();
    /// A hole put on this verifier's map.
    virtual void OnOwnHole(Hole& hole) = 0;
    /// After each move.
    virtual void OnBoltAttached(Bolt& bolt, HoleSpot& hole) = 0;

    std::vector<Ref<Bolt>> bolts;  ///< In play, lifted or not.

private:
    void OnHoleSpawn(Hole& hole, Level::LevelMap& map);
    void OnBoltSpawn(Bolt& bolt, Level::LevelMap& map);
};

}  // namespace Game::Colours
