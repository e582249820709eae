/*
 * Tests drawing from two sides. Some tests capture a real frame of a small scene and read its
 * colours at world points; others give the painter a renderer that only counts, to see how much it
 * asks to have drawn. The rest check labels, glyphs, pictures and sounds by their measurements or
 * their raw data. Tests that capture in a loop destroy their object and run frames before the next
 * pass, so that one case does not show in the picture of another.
 */
#include "Engine/Assets/Files.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "support/Stage.h"

namespace {
using Graphics = Stage;

Engine::SpriteRenderer& AddSquare(Object& parent, std::uint32_t rgb, float side, int order) {
    auto& square = parent.AddChild("Square").Add<Engine::SpriteRenderer>(Engine::Sprite::White(), order);
    square.size = Vec2::All(side);
    square.color = Color::Hex(rgb);
    return square;
}

std::uint32_t ColourAt(const Platform::Bitmap& frame, Vec2 world) {
    const Vec2 pixel = Drive::Driver::ToPixels(world);
    const std::uint8_t* bytes = frame.Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    // Packs red, green and blue as `Color::Hex` takes them, so a result compares directly with the
    // number given to `AddSquare`: the bytes 0, 255, 0 give 0x00ff00.
    return bytes[0] << 16 | bytes[1] << 8 | bytes[2];
}

TEST_F(Graphics, AGroupIsSortedAsOneAndAMaskShowsWhatLiesBehindIt) {
    AddSquare(Scenes::Active(), 0x0000ff, 1, 2).Root().At({1, 1});
    Object& group = NewObject();
    group.sortingGroup = 1;
    // The order 50 counts only within the group, which as a whole stands at 1. So the blue square
    // of order 2 shows at (1, 1), although this one reaches to 1.5 on each side.
    AddSquare(group, 0x00ff00, 3, 50).masked = true;
    for (const float x : {-0.8f, 0.0f}) {
        group.AddChild("Hole").At({x, 0}).Add<Engine::SpriteMask>(0.3f);
    }
    AddSquare(Scenes::Active(), 0xff0000, 5, 0);

    const Platform::Bitmap frame = Engine::Runtime::Current().Capture();
    EXPECT_EQ(ColourAt(frame, {1, 1}), 0x0000ffu);
    // This point is 0.4 from the centre of either hole, and so outside both. The next lies 0.25
    // from a centre, inside the hole, where the red square shows through.
    EXPECT_EQ(ColourAt(frame, {-0.4f, 0}), 0x00ff00u);
    EXPECT_EQ(ColourAt(frame, {-0.8f, 0.25f}), 0xff0000u);
    EXPECT_EQ(ColourAt(frame, {0, 0}), 0xff0000u);
}

/// Counts what it is asked to draw, and draws nothing.
class Counter final : public Platform::Renderer {
public:
    // Textures and canvases share one count that starts at 1, so no two of them get the same id.
    Platform::TextureId CreateTexture(Platform::PixelSize) override { return ++textures; }
    void DestroyTexture(Platform::TextureId) override {}
    void Upload(Platform::TextureId, int, int, const Platform::Bitmap&) override {}
    void Draw(Platform::TextureId, std::span<const Platform::Vertex> vertices, std::span<const int>,
              std::optional<Platform::PixelRect>) override {
        // What goes into a canvas is left out, so the sum holds only what is drawn to the frame
        // itself.
        drawn += isInCanvas ? 0 : static_cast<int>(vertices.size());
    }
    Platform::Bitmap ReadFrame() override { return {}; }
    void Clear(Platform::PixelRect) override {}
    Platform::TextureId CreateCanvas(Platform::PixelSize) override { return ++textures; }
    void DrawInto(Platform::TextureId canvas) override { isInCanvas = canvas != Platform::NoTexture; }
    std::uint64_t Frame() const override { return frames; }
    // Holds just the frame before the current one: when `frames` is 5, that is 4. Without the test
    // for 0, the very first frame would find a frame 0 that was never drawn.
    bool Holds(std::uint64_t frame) const override { return keepsFrames && frame != 0 && frame + 1 == frames; }

    int textures = 0;
    int drawn = 0;  ///< Vertices, in the frame.
    bool isInCanvas = false;
    std::uint64_t frames = 0;  ///< Counted by whoever draws.
    bool keepsFrames = false;
};

/// Where a world point falls on a 540 x 960 frame.
Vec2 PixelOf(Vec2 world) {
    const Engine::Rect view = Engine::Camera::MainView();
    // The world's y grows upwards and the frame's downwards, so y is measured from the top of the
    // view: `view.max.y` gives 0 and `view.min.y` gives 960.
    return {(world.x - view.min.x) * 540 / view.Size().x, (view.max.y - world.y) * 960 / view.Size().y};
}

// Points on an edge count as covered, so a point meant to be outside has to lie clear of the
// redrawn part.
bool Covers(const std::vector<Platform::PixelRect>& parts, Vec2 world) {
    const Vec2 pixel = PixelOf(world);
    return std::ranges::any_of(parts, [&](const Platform::PixelRect& part) {
        return pixel.x >= static_cast<float>(part.x) && pixel.x <= static_cast<float>(part.x + part.width) &&
               pixel.y >= static_cast<float>(part.y) && pixel.y <= static_cast<float>(part.y + part.height);
    });
}

/// Starts a shape and gives it no corners.
class EmptyShape final : public Engine::Visual {
public:
    void Draw(Engine::Painter& painter) override { painter.Shape(painter.Area(), {}, {}, {}); }
};

TEST_F(Graphics, WhereTheFrameIsKeptOnlyWhatChangedIsDrawnAgain) {
    // Stays in the scene throughout, so that a shape without corners takes part in each comparison
    // of frames.
    NewObject("Empty").Sized({1, 1}).Add<EmptyShape>();
    auto& left = AddSquare(Scenes::Active(), 0xff0000, 1, 0);
    left.Root().At({-1.5f, 0});
    auto& right = AddSquare(Scenes::Active(), 0x0000ff, 1, 1);
    right.Root().At({1.2f, 0});
    // This square spans x from 1.2 to 2.2 and the one before it from 0.7 to 1.7. Of the points
    // checked below, 1.5 therefore lies in both and 2.0 in this one alone.
    auto& over = AddSquare(Scenes::Active(), 0x00ff00, 1, 2);
    over.Root().At({1.7f, 0});
    Counter counter;
    counter.keepsFrames = true;
    Engine::Painter painter(counter);
    const auto draw = [&] {
        // The number has to rise before the painter runs, since `Holds` measures from it which
        // frame is the last one.
        ++counter.frames;
        counter.drawn = 0;
        painter.DrawFrame({540, 960});
        return painter.Redrawn();
    };
    const std::vector<Platform::PixelRect> whole{{0, 0, 540, 960}};
    EXPECT_EQ(draw(), whole);
    // Nothing has changed since a frame that the renderer still holds, so not a single vertex is
    // sent.
    EXPECT_TRUE(draw().empty());
    EXPECT_EQ(counter.drawn, 0);

    left.Root().At({-1.5f, 1});
    std::vector<Platform::PixelRect> parts = draw();
    // The place that the square has left must be drawn again as well as the one it has reached, or
    // its old picture would stay behind.
    EXPECT_TRUE(Covers(parts, {-1.5f, 0}) && Covers(parts, {-1.5f, 1}));
    EXPECT_FALSE(Covers(parts, {1.2f, 0}));

    // The two that overlap change places: where they overlap is drawn again, and only there.
    right.order = 3;
    parts = draw();
    EXPECT_TRUE(Covers(parts, {1.5f, 0}));
    EXPECT_FALSE(Covers(parts, {-1.5f, 1}));
    EXPECT_FALSE(parts.empty());

    over.Root().SetActive(false);
    parts = draw();
    // Only the hidden square covered this point, so the background has to be drawn over it.
    EXPECT_TRUE(Covers(parts, {2.0f, 0}));
    EXPECT_FALSE(Covers(parts, {-1.5f, 1}));

    // With the last frame no longer held there is nothing to build on, and the whole frame is
    // drawn although the scene is the same.
    counter.keepsFrames = false;
    EXPECT_EQ(draw(), whole);
}

TEST_F(Graphics, ASolidPictureOverTheWholeScreenHidesWhatIsBehindItAndNothingElse) {
    AddSquare(Scenes::Active(), 0xff0000, 1, 0).Root().At({-1, 0});
    auto& cover =
        NewObject("Cover").Sized({100, 100}).Add<Engine::Image>(Engine::Sprite::White(), Engine::Image::Fit::Stretch);
    cover.order = 1;
    cover.color = Color::Hex(0xffffff);
    AddSquare(Scenes::Active(), 0x0000ff, 1, 2).Root().At({1, 0});
    const auto verticesDrawn = [] {
        Counter counter;
        Engine::Painter painter(counter);
        painter.DrawFrame({540, 960});
        // Only the second frame is counted, which keeps out whatever a new painter does just once.
        // This counter holds no frames, so the second is drawn in full too.
        counter.drawn = 0;
        painter.DrawFrame({540, 960});
        return counter.drawn;
    };
    // Two squares of four vertices each: the cover and the blue one in front of it. The red one
    // behind is not sent at all.
    EXPECT_EQ(verticesDrawn(), 8);

    const auto colours = [] {
        const Platform::Bitmap frame = Engine::Runtime::Current().Capture();
        return std::pair{ColourAt(frame, {-1, 0}), ColourAt(frame, {1, 0})};
    };
    EXPECT_EQ(colours(), std::pair(0xffffffu, 0x0000ffu));
    cover.color.a = 0.5f;
    // Through a half transparent cover the red square can be seen, so all three are drawn, 3 * 4 =
    // 12, and the colour at x -1 is a mixture.
    EXPECT_EQ(verticesDrawn(), 12);
    EXPECT_EQ(colours().second, 0x0000ffu);
    EXPECT_NE(colours().first, 0xffffffu);
    cover.color.a = 1;
    cover.Root().Sized({1, 1});
    // Solid again, but only 1 wide, the cover leaves the red square in view, so nothing may be
    // dropped.
    EXPECT_EQ(verticesDrawn(), 12);
}

TEST_F(Graphics, AHoledPictureShorterThanItsBordersShrinksThemAndIsDrawnWhole) {
    constexpr float Units = Engine::SpriteRenderer::ArtUnitsPerWorldUnit;
    const Engine::Sprite bar("blocks/Bar_red");
    ASSERT_TRUE(bar.IsSliced());
    // The slice is given in art units and the scene in world units, hence the division.
    const float borders = (bar.Slice().left + bar.Slice().right) / Units;
    const float height = bar.Size().y / Units;
    AddSquare(Scenes::Active(), 0x0000ff, 6, 0);
    // The first width leaves room for a middle part, the second leaves none, and at the third the
    // two borders have only seven tenths of the space they need.
    for (const float width : {borders * 1.2f, borders, borders * 0.7f}) {
        Object& group = NewObject();
        group.sortingGroup = 1;
        auto& picture = group.AddChild("Bar").Add<Engine::SpriteRenderer>(bar, 1);
        picture.size = {width, height};
        picture.masked = true;
        group.AddChild("Hole").At({-width / 2 + 0.1f, 0}).Add<Engine::SpriteMask>(0.05f);

        const Platform::Bitmap frame = Engine::Runtime::Current().Capture();
        // The blue square behind would show at any point where the picture has a gap. The last
        // point stays 0.2 away from the right end, or a fifth of the width if that is less: 0.1
        // for a picture 0.5 wide.
        for (const float x : {-width / 4, 0.0f, width / 2 - std::min(0.2f, width / 5)}) {
            EXPECT_NE(ColourAt(frame, {x, 0}), 0x0000ffu) << "drawn " << width << " wide, at x " << x;
        }
        group.Destroy();
        driver.Frames();
    }
}

TEST_F(Graphics, ALabelWrapsAndShrinksToFitAndKnowsWhenItCannot) {
    auto& label = NewObject().Sized({300, 120}).Add<Engine::Label>();
    label.SetText("Every block has fallen at last");
    EXPECT_FALSE(label.Overflows());
    EXPECT_GT(label.TextSize().y, label.fontSize);
    // Without a space there is nowhere to wrap between words, so the label can only shrink, and
    // that is not enough for forty wide letters.
    label.SetText(std::string(40, 'W'));
    EXPECT_TRUE(label.Overflows());
}

// What the table of screens compares with the pictures beside a text: where its characters are inked, which is not
// its box when the text is aligned to a side, narrower than the box, overflowing or outlined.
TEST_F(Graphics, ALabelKnowsWhereItsCharactersAreDrawn) {
    AddSquare(Scenes::Active(), 0xffffff, 20, 0);
    struct Case {
        std::string text;
        Engine::Label::Align align;
        bool outlined;
    };
    for (const auto& [text, align, outlined] :
         {Case{"Bolt", Engine::Label::Align::Left, false}, Case{"200000", Engine::Label::Align::Right, false},
          Case{"gyp Qj", Engine::Label::Align::Centre, true},
          Case{"Every block fell", Engine::Label::Align::Left, true}, Case{"名前 😀", Engine::Label::Align::Left, true},
          Case{std::string(15, 'W'), Engine::Label::Align::Centre, false}}) {
        Object& object = NewObject().Sized({4, 1.5f}).At({0.5f, -0.3f});
        auto& label = object.Add<Engine::Label>();
        label.fontSize = 0.6f;
        label.minFontSize = 0.3f;
        label.align = align;
        label.color = Color::Hex(0x000000);
        label.outline = outlined ? std::optional(Color::Hex(0xff0000)) : std::nullopt;
        label.SetText(text);
        // The fifteen W's alone are too wide even at the smallest size. They test that the bounds
        // follow the ink beyond the box.
        EXPECT_EQ(label.Overflows(), text.starts_with("WW")) << text;

        const Platform::Bitmap frame = Engine::Runtime::Current().Capture();
        // Starts inside out, so that the first inked pixel replaces both corners and the rectangle
        // then grows from there.
        Engine::Rect inked{Vec2::All(1e9f), Vec2::All(-1e9f)};
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const std::uint8_t* bytes = frame.Pixel(x, y);
                // White adds up to 765, the red outline to 255 and black to 0. The limit of 600
                // takes in letters and outline, and leaves out only the faintest edges.
                if (bytes[0] + bytes[1] + bytes[2] < 3 * 200) {
                    const Vec2 corner{static_cast<float>(x), static_cast<float>(y)};
                    // A pixel covers a whole unit, so (10, 20) reaches to (11, 21); without the
                    // added 1 the far edges would fall short.
                    inked = inked.Union({corner, corner + Vec2::All(1)});
                }
            }
        }
        const Engine::Rect world = object.WorldMatrix().Bounds(label.DrawnBounds());
        // The top left corner in the world is the one with the smallest pixel x and y, as pixels
        // count downwards, so it is compared with `inked.min`.
        const Vec2 topLeft = Drive::Driver::ToPixels(world.At(Anchor::TopLeft));
        const Vec2 bottomRight = Drive::Driver::ToPixels(world.At(Anchor::BottomRight));
        for (const auto& [drawn, measured] : {std::pair{topLeft, inked.min}, std::pair{bottomRight, inked.max}}) {
            EXPECT_NEAR(drawn.x, measured.x, 2) << text;
            EXPECT_NEAR(drawn.y, measured.y, 2) << text;
        }
        object.Destroy();
        driver.Frames();
    }
}

// A character that the game's font lacks is drawn from the first font that has it, and only one that no font has is
// drawn as the missing glyph.
TEST_F(Graphics, EveryScriptAndEmojiDrawAsLetters) {
    constexpr int SizePixels = 60;
    // Unicode assigns no character to this code point, so it stands for what no font has. Its
    // picture is what the real characters must differ from.
    const auto missing = Engine::Font::Rasterize(U'\u0378', SizePixels, false);
    ASSERT_FALSE(missing.pixels.bytes.empty());
    for (const char32_t character : {U'Ж', U'Ω', U'中', U'あ', U'カ', U'한', U'😀'}) {
        const auto glyph = Engine::Font::Rasterize(character, SizePixels, false);
        EXPECT_NE(glyph.pixels.bytes, missing.pixels.bytes) << static_cast<int>(character);
        // At a size of 60 the height must lie between 20 and 90 pixels, so a glyph taken from
        // another font has to be scaled to the text as well.
        EXPECT_GT(glyph.pixels.height, SizePixels / 3) << static_cast<int>(character);
        EXPECT_LT(glyph.pixels.height, SizePixels * 3 / 2) << static_cast<int>(character);
        EXPECT_EQ(glyph.isColour, character == U'😀');
    }
    // An emoji is drawn at the text's size, without an outline to muddy its colours.
    EXPECT_TRUE(Engine::Font::Rasterize(U'😀', SizePixels, true).pixels.bytes.empty());
    // The marks that ask for an emoji in colour, or join emoji, take no room and draw nothing.
    for (const char32_t mark : {U'\ufe0f', U'\u200d'}) {
        EXPECT_EQ(Engine::Font::Advance(mark), 0);
        EXPECT_TRUE(Engine::Font::Rasterize(mark, SizePixels, false).pixels.bytes.empty());
    }
}

TEST_F(Graphics, AnEmojiKeepsItsColoursInTextOfAnyColour) {
    AddSquare(Scenes::Active(), 0xffffff, 20, 0);
    auto& label = NewObject().Sized({4, 1.5f}).Add<Engine::Label>();
    label.fontSize = 1;
    label.color = Color::Hex(0x3b2347);
    label.SetText("😀");
    driver.Frames();
    const Platform::Bitmap frame = Engine::Runtime::Current().Capture();
    int yellow = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const std::uint8_t* bytes = frame.Pixel(x, y);
            // Neither the ground nor the label's own colour can pass for yellow: white has a blue
            // of 255, and 0x3b2347 has a red of only 59.
            yellow += bytes[0] > 200 && bytes[1] > 150 && bytes[2] < 100;
        }
    }
    EXPECT_GT(yellow, 100);
}

TEST_F(Graphics, MarkupThatMeansNothingIsShownAsItStands) {
    auto& label = NewObject().Add<Engine::Label>();
    // Only the first row holds valid markup, which leaves just its letters. A closing tag with
    // nothing open, a colour with too few digits and a sprite path that leads upwards stay as
    // text. In the last row a stray byte and a sequence cut short each become one replacement
    // character.
    for (const auto& [markup, shown] :
         std::map<std::string, std::string>{{"<color=#ff0000>a</color><sprite=icons/coin>b", "ab"},
                                            {"a < b > c", "a < b > c"},
                                            {"</color><color=#12>", "</color><color=#12>"},
                                            {"<sprite=../x><", "<sprite=../x><"},
                                            {"\xff\xe2\x82", "\uFFFD\uFFFD"}}) {
        label.SetRichText(markup);
        EXPECT_EQ(label.Text(), shown);
    }
}

// A built screen reads its pictures ahead. Taken at once, or read again after the engine let go of it unused, a
// picture has the file's pixels.
TEST_F(Graphics, APictureReadAheadIsTheSameAsOneReadWhenDrawn) {
    const std::array<std::string, 2> names{"shop/coins-barrow", "shop/coins-chest"};
    Engine::Runtime::Current().Capture();
    Object& screen = Scenes::Build(NewObject(), "Screen", [&](Object& root) {
        for (const std::string& name : names) {
            root.AddChild(name).Add<Engine::Image>(name);
        }
    });
    const auto pixelsOf = [&](int index) { return screen.Children()[index]->Require<Engine::Image>().sprite.Pixels(); };
    const auto expected = [&](int index) {
        return Platform::LoadPng(Engine::AssetPath("art") / (names[index] + ".png"));
    };
    // Asked for right after the build, with no frame in between, while the second picture is asked
    // for only after six seconds and another capture.
    EXPECT_EQ(pixelsOf(0).bytes, expected(0).bytes);
    driver.Wait(6);
    Engine::Runtime::Current().Capture();
    EXPECT_EQ(pixelsOf(1).bytes, expected(1).bytes);
}

TEST_F(Graphics, NoSoundClipsAndTheLoopsHaveNoSeam) {
    // Fits WAV files with the plain header, in which the samples follow at once; a further chunk
    // before them would be read as sound.
    constexpr std::size_t HeaderBytes = 44;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(Engine::AssetPath("sounds"))) {
        if (file.extension() != ".wav") {
            continue;
        }
        const std::string bytes = Engine::ReadFile(file).substr(HeaderBytes);
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        // A 16-bit sample ends at 32767, so a peak below 32000 has not been cut off there.
        EXPECT_LT(*std::ranges::max_element(samples), 32000) << file;
        // A loop jumps from its last sample to its first, and a wide step between them is heard as
        // a click. The check covers each WAV file, whether or not it is looped.
        EXPECT_NEAR(samples.front(), samples.back(), 1500) << file;
    }
}

}  // namespace
