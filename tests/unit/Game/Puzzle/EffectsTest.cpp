/*
 * Checks the outline drawn around a block and the cutting of a painting into tiles. The outline
 * tests compare lines with known corners, then trace the real block shapes and test the result
 * against their colliders by distance and by area. The cutter tests use a picture whose pixels
 * store their own position, so a tile tells by its colours where it was cut from.
 */
#include "Engine/Assets/Files.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Puzzle/Board/BlockShape.h"
#include "Game/Puzzle/Effects/PaintingCutter.h"
#include "Game/Puzzle/Effects/ShapeEdge.h"
#include "Game/Puzzle/Effects/SpriteOutline.h"
#include "support/Stage.h"

namespace {
using Engine::Collider;
using Engine::Polygon;
using Platform::Bitmap;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Engine::LayerMask AnyLayer = 1;

using Outline = Stage;

/// Its lines, in the order they were made.
std::vector<Engine::LineRenderer*> LinesOf(const Object& object) {
    return object.GetAllInChildren<Engine::LineRenderer>(false);
}

TEST_F(Outline, KeepsTheCornersOfASquareAndDropsThePointsAlongItsEdges) {
    // Eight points, of which every second one lies in the middle of a side and makes no turn. The
    // four corners have to remain, in the same order.
    const Polygon square{{{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}};
    const std::vector<Vec2> corners{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const int passes : {1, 2}) {
        SCOPED_TRACE(passes);
        Object& object = NewObject();
        // Kept inactive while it is put together, so that `iteration` is set before the outline is
        // made on activation.
        object.SetActive(false);
        object.Add<Engine::SpriteRenderer>(Engine::Sprite::White(), 7);
        // The collider sits on a child: the outline has to search below its own object.
        object.AddChild("Body").Add<Collider>(square, AnyLayer);
        auto& outline = object.Add<SpriteOutline>(Color::Hex(0xffd04a), 0.1f);
        outline.iteration = passes;
        object.SetActive(true);

        const std::vector<Engine::LineRenderer*> lines = LinesOf(object);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->points, corners);
        EXPECT_TRUE(lines[0]->loop);
        // One above the sprite's order of 7.
        EXPECT_EQ(lines[0]->order, 8);
        EXPECT_EQ(lines[0]->width, 0.1f);
        EXPECT_EQ(lines[0]->color, Color::Hex(0xffd04a));
        object.Destroy();
    }
}

TEST_F(Outline, ASecondPassDropsWhatOnlyTheFirstPassMadeStraight) {
    // Along the bottom, the second point turns by 0.5 degrees and the third by 1.2; once the second has gone, the third
    // turns by less than 1 degree.
    const auto step = [](Vec2 from, float degrees) { return from + Vec2{1, 0}.Rotated(degrees); };
    // The sides run at 0, -0.5 and 0.7 degrees. Without `turnsLittle`, the line from the start to
    // `turnsMore` runs at about -0.25 degrees, so the turn there shrinks from 1.2 to about 0.95,
    // below the limit of 1.
    const Vec2 turnsLittle{1, 0};
    const Vec2 turnsMore = step(turnsLittle, -0.5f);
    const Vec2 corner = step(turnsMore, 0.7f);
    const std::vector<Vec2> outline{{0, 0}, turnsLittle, turnsMore, corner, {corner.x, 3}, {0, 3}};
    SpriteOutline& simplifier = NewObject().Add<SpriteOutline>();
    // Five of six points remain: a pass measures turns between the points it was given, not those
    // it has kept so far, or `turnsMore` would go as well.
    EXPECT_EQ(simplifier.Simplify(outline, 1).size(), 5u);
    simplifier.iteration = 2;
    EXPECT_THAT(simplifier.Simplify(outline, 1), ElementsAre(outline[0], corner, outline[4], outline[5]));
}

TEST_F(Outline, NeedsARunningColliderAndGoesWhenDisabled) {
    // Adds the outline last, when the collider is already in its final state, and returns the
    // number of lines made.
    const auto outlined = [&](const std::function<void(Object&)>& build) {
        Object& object = NewObject();
        build(object);
        object.Add<SpriteOutline>();
        return LinesOf(object).size();
    };
    EXPECT_EQ(outlined([](Object& object) { object.Add<Collider>(Engine::Circle{1, {}}, AnyLayer); }), 1u);
    EXPECT_EQ(outlined([](Object& object) { object.Add<Collider>(Polygon::Box({1, 1}), AnyLayer).SetEnabled(false); }),
              0u);
    EXPECT_EQ(outlined([](Object& object) {
                  object.AddChild("Off").Add<Collider>(Polygon::Box({1, 1}), AnyLayer).Root().SetActive(false);
              }),
              0u);
    EXPECT_EQ(outlined([](Object&) {}), 0u);

    Object& object = NewObject();
    object.Add<Collider>(Polygon::Box({1, 1}), AnyLayer);
    SpriteOutline& outline = object.Add<SpriteOutline>();
    ASSERT_EQ(LinesOf(object).size(), 1u);
    // Disabling takes the line away rather than hiding it, and enabling has to make one again, not
    // two.
    outline.SetEnabled(false);
    EXPECT_THAT(LinesOf(object), IsEmpty());
    outline.SetEnabled(true);
    EXPECT_EQ(LinesOf(object).size(), 1u);
}

/// Every side of the traced edge has the shape on its left and nothing on its right, and the paths enclose what the
/// shape covers: so no side runs inside the shape, and none of its parts is left out.
TEST_F(Outline, TracesEachBlockAroundItsEdgeAndNothingInside) {
    constexpr float Probe = 0.01f;
    constexpr float Sample = 0.02f;
    for (const BlockShape& shape :
         BlockShape::ParseAll(Engine::ReadJson(Engine::AssetPath("art/blocks/blocks.json")))) {
        // Stretched shapes are left out, as in the comparison of pictures with colliders.
        if (shape.extraLength > Sample) {
            continue;
        }
        SCOPED_TRACE(shape.name);
        const Engine::Shape& covered = shape.collider;
        float tracedArea = 0;
        Engine::Rect box{shape.pictureCentre, shape.pictureCentre};
        for (const std::vector<Vec2>& path : EdgeOf(covered)) {
            for (std::size_t index = 0; index < path.size(); ++index) {
                // The remainder joins the last point to the first, as paths do not repeat their
                // start.
                const Vec2 from = path[index], to = path[(index + 1) % path.size()];
                // Half the cross product, summed over a closed path, is its signed area. Outer
                // paths run counterclockwise and add, while the edge of an opening runs clockwise
                // and subtracts, so a ring comes out as its band alone. The square (0, 0), (1, 0),
                // (1, 1), (0, 1) gives 0 + 0.5 + 0.5 + 0 = 1.
                tracedArea += Engine::Cross(from, to) / 2;
                box = {{std::min(box.min.x, from.x), std::min(box.min.y, from.y)},
                       {std::max(box.max.x, from.x), std::max(box.max.y, from.y)}};
                // Beside a side shorter than 0.02 the probe could land past a neighbouring side,
                // so it is not probed. Its area has been counted by now.
                if (Engine::Distance(from, to) < 2 * Probe) {
                    continue;
                }
                // A quarter turn counterclockwise from the direction of travel points to the left.
                const Vec2 middle = Engine::Lerp(from, to, 0.5f), left = (to - from).Normalized().Rotated(90) * Probe;
                ASSERT_EQ(covered.DistanceTo(middle + left), 0)
                    << "nothing on the left of " << middle.x << ", " << middle.y;
                ASSERT_GT(covered.DistanceTo(middle - left), 0)
                    << "the shape on the right of " << middle.x << ", " << middle.y;
            }
        }
        float sampledArea = 0;
        for (float y = box.min.y; y < box.max.y; y += Sample) {
            for (float x = box.min.x; x < box.max.x; x += Sample) {
                // Tests the middle of a small cell and counts the whole cell, 0.0004, if that
                // point is covered.
                sampledArea += covered.DistanceTo({x + Sample / 2, y + Sample / 2}) == 0 ? Sample * Sample : 0;
            }
        }
        // Cells on the border count wholly or not at all, so the sum is an estimate and 3% is
        // allowed. A part that was left out, or an opening that was filled, would differ by more.
        EXPECT_NEAR(tracedArea, sampledArea, 0.03f * sampledArea);
    }
}

/// Each pixel tells where it lies, counted from the bottom left: x in red and blue, y in green and alpha.
Bitmap Numbered(int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Row 0 of a bitmap is at the top, so y is turned over to count from the bottom.
            std::uint8_t* pixel = picture.Pixel(x, height - 1 - y);
            // A channel holds 0 to 255, so a position is split over two. For x = 341, red is 85
            // and blue is 1, and `Origin` gets 85 + 256 * 1 back.
            pixel[0] = static_cast<std::uint8_t>(x % 256);
            pixel[1] = static_cast<std::uint8_t>(y % 256);
            pixel[2] = static_cast<std::uint8_t>(x / 256);
            pixel[3] = static_cast<std::uint8_t>(y / 256);
        }
    }
    return picture;
}

/// Where its bottom left pixel came from.
std::pair<int, int> Origin(const Bitmap& tile) {
    const std::uint8_t* pixel = tile.Pixel(0, tile.height - 1);
    return {pixel[0] + 256 * pixel[2], pixel[1] + 256 * pixel[3]};
}

TEST(PaintingCutter, SplitsRowByRowFromTheBottomAndALastShortRowHasWiderTiles) {
    using Game::Painting::PaintingCutter::Split;
    const std::vector<Bitmap> tiles = Split(Numbered(512, 512), 5, 2, 3);
    ASSERT_EQ(tiles.size(), 5u);
    // Five tiles in two rows of up to three. The bottom row starts its tiles at 512 / 3 and 1024 /
    // 3, rounded down to 170 and 341, so the third does not start at 2 * 170 = 340. Two tiles are
    // left for the top row, which share its width as 256 each.
    const std::pair<int, int> origins[] = {{0, 0}, {170, 0}, {341, 0}, {0, 256}, {256, 256}};
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        SCOPED_TRACE(index);
        const bool isBottom = index < 3;
        EXPECT_EQ(tiles[index].width, isBottom ? 170 : 256);
        EXPECT_EQ(tiles[index].height, 256);
        EXPECT_EQ(Origin(tiles[index]), origins[index]);
    }

    // No rows or no columns gives no tiles, instead of a division by zero.
    EXPECT_THAT(Split(Numbered(8, 8), 4, 0, 2), IsEmpty());
    EXPECT_THAT(Split(Numbered(8, 8), 4, 2, 0), IsEmpty());
    EXPECT_EQ(Split(Numbered(8, 8), 3, 2, 2).size(), 3u);
}

TEST(PaintingCutter, CutsTheBlockAboveAndRightOfItsStartAndRefusesOneThatReachesOutside) {
    using Game::Painting::PaintingCutter::Cut;
    const Bitmap picture = Numbered(64, 32);
    const Bitmap tile = Cut(picture, 10, 4, {20, 8});
    EXPECT_EQ(tile.width, 20);
    EXPECT_EQ(tile.height, 8);
    EXPECT_EQ(Origin(tile), std::pair(10, 4));
    // 50 + 20 is 70, beyond the width of 64. The block is refused, not trimmed to fit.
    EXPECT_THROW(Cut(picture, 50, 0, {20, 8}), std::exception);
    EXPECT_THROW(Cut(picture, -1, 0, {2, 2}), std::exception);
}

}  // namespace
