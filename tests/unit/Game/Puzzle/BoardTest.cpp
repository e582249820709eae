/*
 * Runs the puzzle board from level text to the end of a round: how blocks swing, fall and are
 * stopped, where a bolt may go, what undo restores and which levels are refused. Most tests write
 * a level as JSON, build it through the fixture, start its physics, and then let the driver pass
 * time before they look at blocks, holes or events. The board stays still until physics or the
 * game is started, so a test may place blocks by hand before that. The tests of shapes and of the
 * camera need no board.
 */
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/BlockShape.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/CameraController.h"
#include "Game/Puzzle/Board/ColorHandler.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/LevelMapSO.h"
#include "Game/Puzzle/Board/NormalLevelMap.h"
#include "Game/Puzzle/Board/ObjectSelectionHandler.h"
#include "support/Stage.h"

#include <nlohmann/json.hpp>

namespace {
using Game::Level::LevelMapSO;
using Game::Tormelk::ObjectSelectionHandler;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Pieces : public Stage {
protected:
    /// Replaces the board. Its blocks stay still until `ActivePhysics`.
    void Build(const std::string& json) {
        // The old board goes first, so that its blocks and bolts cannot take part in what is
        // checked on the new one.
        if (map) {
            map->Root().Destroy();
        }
        map = Await(LevelMapSO::Parse(Json::parse(json), "Fixture")->Instantiate({}));
        Await(map->SetUp());
    }

    // Looks in `originBlocks`, not in `blocks`: a collected block leaves `blocks`, which would
    // shift the indices, but it can still be found here.
    Object& BlockAt(int index) { return map->originBlocks.at(index)->Root(); }

    Ref<Game::Level::NormalLevelMap> map;
};

TEST_F(Pieces, ABarOnOneBoltSwingsAndComesToRestLinedUpWithTheHoleBelow) {
    for (const float length : {1.0f, 2.0f, 4.0f}) {
        SCOPED_TRACE(length);
        // The bar turns about "a" at (0, 2), so its other end comes down from (length, 2) to (0, 2
        // - length), where the hole is. For a length of 4 that is (0, -2). Doubled braces are
        // literal ones for `fmt::format`.
        Build(fmt::format(R"({{"bolts": {{"a": [0, 2], "b": [{0}, 2]}}, "holes": {{"below": [0, {1}]}},
                              "blocks": [{{"layer": 0, "from": "a", "to": "b"}}]}})",
                          length, 2 - length));
        map->ActivePhysics();
        driver.Wait(1);
        // With both bolts in place the bar must not sag, even after a second of physics.
        EXPECT_NEAR(BlockAt(0).Rotation(), 0, 0.1f);

        // Takes out "b", the second bolt of the level, which leaves "a" as the pivot.
        map->bolts[1]->Detach();
        float leftmost = 0;
        // Lets the bar start to move before the first look at `IsResting`, as it hung still until
        // now.
        driver.Frames(2);
        driver.Until(
            [&] {
                leftmost = std::min(leftmost, BlockAt(0).Position().x);
                return map->blocks[0]->rb->IsResting();
            },
            "the bar to rest", 7);
        // The bar starts to the right of its pivot at x = 0, so a negative x means that it swung
        // past the vertical. A bar of length 4 has to reach beyond -0.6, which rules out one that
        // just sinks into place.
        EXPECT_LT(leftmost, -0.15f * length);
        // The bar has to rest straight enough for a bolt to go through its end into the hole
        // below.
        EXPECT_TRUE(ObjectSelectionHandler::IsSpotValid({0, 2 - length}));
    }
}

TEST_F(Pieces, AHoleTakesABoltOnlyWhenItIsEmptyAndEveryBlockOverItIsLinedUpOrClear) {
    Build(
        R"({"drilled": {"spot": [0, 0]}, "bolts": {"taken": [2, 2]}, "blocks": [{"layer": 0, "from": [-2, 0], "to": [2, 0]}]})");
    // Physics never starts here, so the bar stays where each shift puts it. The first three cases
    // move its drilled middle away from the hole: 0.059 still counts as lined up, 0.061 does not.
    // The last two lift it until its lower edge, 0.25 below its middle, is 0.119 or 0.121 above
    // the hole's centre, which is just too near for a bolt and just far enough.
    const std::tuple<const char*, Vec2, bool> cases[] = {
        {"lined up", {0, 0}, true},
        {"just within the offset", {0.059f, 0}, true},
        {"just beyond the offset", {0.061f, 0}, false},
        {"covered", {1, 0}, false},
        {"an edge just within a bolt's size", {1, 0.25f + 0.119f}, false},
        {"an edge just beyond a bolt's size", {1, 0.25f + 0.121f}, true},
    };
    for (const auto& [name, shift, isLegal] : cases) {
        BlockAt(0).At(shift);
        EXPECT_EQ(ObjectSelectionHandler::IsSpotValid({0, 0}), isLegal) << name;
    }
    // No block lies over this hole, so the bolt in it is the sole reason for the refusal.
    EXPECT_FALSE(ObjectSelectionHandler::IsSpotValid({2, 2}));
}

TEST_F(Pieces, AFreeBlockPassesOtherLayersAndIsStoppedByItsOwnAndByForeignBolts) {
    // The upper bar reaches from -1 to 1. Bolts at 2 and -2 are out of its way, so just the layer
    // of the bar below matters. Bolts at 0.8 and -0.8 are under it and stop it, although they hold
    // a block of another layer.
    const std::tuple<const char*, int, float, bool> cases[] = {
        {"another layer", 1, 2.0f, true}, {"its own layer", 0, 2.0f, false}, {"foreign bolts", 1, 0.8f, false}};
    for (const auto& [name, layer, boltX, falls] : cases) {
        Build(fmt::format(R"({{"bolts": {{"a": [-{1}, 0], "b": [{1}, 0]}}, "blocks": [
            {{"layer": 0, "from": "a", "to": "b"}}, {{"layer": {0}, "from": [-1, 1], "to": [1, 1]}}]}})",
                          layer, boltX));
        map->ActivePhysics();
        driver.Wait(2);
        // A block that falls off the board is collected and leaves `blocks`, so one of the two
        // remains.
        EXPECT_EQ(map->blocks.size(), falls ? 1u : 2u) << name;
        EXPECT_EQ(BlockAt(1).Position().y < 0, falls) << name;
    }
}

TEST_F(Pieces, NothingFallsBeforeTheStartAndTheLastBlocksWinTheRoundOnce) {
    Build(R"({"blocks": [{"layer": 0, "shape": "Ring", "at": [0, 0]}, {"layer": 1, "shape": "Ring", "at": [0, 0]}]})");
    Messenger::Broadcast<EventKey::OnGameStart>();
    // The start is announced at once, but the blocks, which no bolt holds, must still be in place
    // 1.4 seconds later.
    driver.Wait(1.4f);
    EXPECT_EQ(BlockAt(0).Position(), Vec2{});
    driver.Wait(3);
    const std::vector<std::string> events = driver.TakeEvents();
    EXPECT_EQ(std::ranges::count(events, "OnBlockCollected"), 2);
    // Both rings fall together, and the round must still be won a single time.
    EXPECT_EQ(std::ranges::count(events, "LevelClear"), 1);
}

TEST_F(Pieces, UndoBringsBackACollectedBlockHeldAsBeforeAndCanBeRepeated) {
    Build(R"({"bolts": {"a": [0, 0], "b": [2, 3]}, "holes": {"spare": [-2, 3]}, "blocks": [
        {"layer": 0, "shape": "Disc", "at": "a"}, {"layer": 0, "shape": "Dot", "at": "b"}]})");
    map->ActivePhysics();
    Bolt& bolt = *map->bolts[0];
    // Sent before the bolt moves, so that the step kept in the history has the bolt in its first
    // hole.
    Messenger::Broadcast<EventKey::OnPostAction>(bolt);
    bolt.Detach();
    // Index 2 is "spare", as the holes under the bolts "a" and "b" come before it. The cast to a
    // reference throws if that hole is of another kind.
    bolt.Attach(dynamic_cast<HoleSpot&>(*map->holes[2]), true);
    driver.Wait(4);
    ASSERT_EQ(map->blocks.size(), 1u);

    // The second round rerolls to the same record with nothing changed in between: it must not add
    // a block twice or lose the bolt.
    for (int times = 0; times < 2; ++times) {
        // The task is kept instead of awaited at once, as the lock has to be seen while the undo
        // is still running.
        const Task<> undo = map->Reroll(map->History()->LastStepRecord());
        EXPECT_TRUE(map->IsLocked());
        Await(undo);
        // A block that came back without its bolt would fall during this second and fail the check
        // of its position.
        driver.Wait(1);
        EXPECT_EQ(map->blocks.size(), 2u);
        EXPECT_LT(BlockAt(0).Position().Length(), 0.01f);
        EXPECT_EQ(map->holes[2]->ConnectedBolt(), nullptr);
    }
    // Taking the bolt out drops the block again, so the restored bolt was really what held it.
    bolt.Detach();
    driver.Wait(2);
    EXPECT_EQ(map->blocks.size(), 1u);

    // Destroys the board while its undo is under way. The time scale is shared by the whole game,
    // so it has to be back at 1 even though the undo cannot end normally.
    map->Reroll(map->History()->LastStepRecord()).Forget();
    map->Root().Destroy();
    driver.Frames(2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Pieces, EveryShapesPictureCoversExactlyItsCollider) {
    constexpr float Units = Engine::SpriteRenderer::ArtUnitsPerWorldUnit;
    constexpr float Tolerance = 0.02f;
    // Looks at one pixel in 13 along both axes, 1 in 169, to keep large pictures quick to check.
    constexpr int Stride = 13;
    for (const BlockShape& shape :
         BlockShape::ParseAll(Engine::ReadJson(Engine::AssetPath("art/blocks/blocks.json")))) {
        if (std::abs(shape.extraLength) > Tolerance) {
            continue;
        }
        const Platform::Bitmap picture = Look::Toned(shape.picture, Look::Tone::Red).Pixels();
        int wrong = 0;
        for (int y = 0; y < picture.height; y += Stride) {
            for (int x = 0; x < picture.width; x += Stride) {
                // Goes from a pixel to its offset from the picture's centre. Rows count downwards
                // but y points up, and the half aims at the middle of the pixel: in a picture of
                // 100 by 100, pixel (0, 0) gives (-49.5, 49.5).
                const Vec2 fromCentre{x + 0.5f - picture.width / 2.0f, picture.height / 2.0f - y - 0.5f};
                const float distance = shape.collider.DistanceTo(shape.pictureCentre + fromCentre / Units);
                const bool isPainted = picture.Pixel(x, y)[3] > 0;
                // The distance is 0 inside the collider. A painted pixel may lie up to `Tolerance`
                // outside it, to allow for soft edges, but an empty pixel may not lie inside at
                // all.
                wrong += isPainted ? distance > Tolerance : distance == 0;
            }
        }
        EXPECT_EQ(wrong, 0) << shape.name;
    }
}

TEST_F(Pieces, ABadShapeOrLevelIsAnErrorThatNamesItsFile) {
    EXPECT_THAT(
        [] {
            // The side from (0, 0) to (1, 1) crosses the one from (1, 0) to (0, 1) at (0.5, 0.5).
            BlockShape::ParseAll(
                Json::parse(R"({"Knot": {"lines": [], "centre": [0, 0], "fill": [[0, 0], [1, 1], [1, 0], [0, 1]]}})"));
        },
        ThrowsMessage<std::exception>(HasSubstr("blocks.shapes, 'Knot': a polygon crosses itself")));

    const std::pair<const char*, const char*> cases[] = {
        {R"({"blocks": [{"layer": 0, "shape": "Blob", "at": [0, 0]}]})",
         "block 1: there is no template 'Prefabs/Blocks/Blob.prefab'"},
        {R"({"blocks": [{"layer": 0, "from": "a", "to": [1, 0]}]})", "no pin 'a'"},
        {R"({"blocks": [{"layer": 0, "shape": "Dot", "at": [0, 0], "scale": 0}]})", "scale"},
        {R"({"holes": {"a": [0, 0]}, "bolts": {"a": [1, 0]}, "blocks": []})", "two pins"},
        {R"({"holes": {"a": [0, 0]}, "blocks": [], "solution": "a-a"})", "solution"},
        {R"({"blocks": [], "objects": [{"type": "Dragon", "at": [0, 0]}]})", "Dragon"},
        {R"({"blocks": [], "objects": [{"type": "IceBlock", "at": [0, 0], "Durable": "thick"}]})", "Durable"},
        {R"({"blocks": [{"layer": 0, "shape": "Dot", "at": [0, 0]}], "objects": [{"type": "BlockRope", "at": [0, 0]}]})",
         "ConnectedObjects"},
        {R"({"holes": {"a": [0, 0]}, "blocks": []})", "there is no block"},
        {R"({"blocks": [{"layer": 0, "shape": "Dot", "at": [0, 0], "objects": [{"type": "MoveBomb", "at": [0, 0]}]}]})",
         "MoveBomb: it needs the property 'Move'"},
        {R"({"blocks": [{"layer": 0, "shape": "Dot", "at": [0, 0]}], "objects": [{"type": "IceBlock", "at": [0, 0]}]})",
         "IceBlock: it needs the property 'Durable'"},
        {R"({"blocks": [{"layer": 0, "shape": "Dot", "at": [0, 0], "name": "x"}], "objects": [{"type": "BlockRope",
            "at": [0, 0], "ConnectedObjects": {"strings": ["x", "z"]}, "Hooks": {"vectors": [{"x": 0, "y": 0}, {"x": 1, "y": 0}]}}]})",
         "BlockRope: a rope is tied to the unknown block \"z\""},
        {R"({"blocks": [{"layer": 0, "shape": "Dot", "at": [0, 0], "name": "x"}], "objects": [{"type": "BlockRope",
            "at": [0, 0], "ConnectedObjects": {"strings": ["x", "x"]}, "Hooks": {"vectors": [{"x": 0, "y": 0}]}}]})",
         "BlockRope: a rope's \"Hooks\" needs two \"vectors\""},
    };
    for (int index = 0; const auto& [json, message] : cases) {
        const std::string name = fmt::format("Bad{}", index++);
        // Gives each case its own folder and address, Bad0/Bad0.json and so on, so the message can
        // be matched to the one file at fault.
        const auto file = folder.Write(std::filesystem::path(name) / (name + ".json"), json);
        Assets::RegisterFolder<LevelMapSO>(file.parent_path(), LevelMapSO::AddressFormat, LevelMapSO::Parse);
        // Loading and building run together here, since some faults show in the text alone and
        // others only when the board is put together.
        EXPECT_THAT([&] { Await(Assets::Load<LevelMapSO>(LevelMapSO::Address(name))->Instantiate({})); },
                    ThrowsMessage<std::exception>(AllOf(HasSubstr(name + ".json"), HasSubstr(message))));
    }
    // A level that fails halfway must not leave a partly built board in the scene.
    EXPECT_EQ(Scenes::Find<Game::Level::LevelMap>(true), nullptr);
}

TEST_F(Pieces, ANewCameraMoveReplacesTheRunningOneAndLandsExactly) {
    auto& camera = NewObject().Add<CameraController>();
    // All four start before any is awaited. The third replaces the first and the fourth replaces
    // the second, while position and size run side by side. The replaced tasks must finish too, or
    // `WhenAll` would wait forever.
    const std::vector<Task<>> moves{camera.LerpPosition({-15, 0}, 0.1f), camera.LerpSize(2, 0.1f),
                                    camera.LerpPosition({0, -0.25f}, 0.08f), camera.LerpSize(1.1f, 0.08f)};
    Await(WhenAll(moves));
    EXPECT_EQ(camera.GetPosition(), (Vec2{0, -0.25f}));
    EXPECT_FLOAT_EQ(camera.GetSizeRatio(), 1.1f);
}

}  // namespace
