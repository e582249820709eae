#pragma once

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/Visual.h"

#include <span>

namespace Engine {

/// Turns what visuals draw into as few draw calls as their order allows. Where the renderer still holds the last
/// frame, only the parts of the screen where something changed are drawn again.
class Painter {
public:
    static constexpr Rect WholePicture{{0, 0}, {1, 1}};

    explicit Painter(Platform::Renderer& target) : renderer(target), atlas(target) {}
    Painter(const Painter&) = delete;
    ~Painter();

    /// Draws the world through the main camera, and returns the number of draw calls that it took.
    int DrawFrame(Platform::PixelSize resolution);
    /// The parts of the screen that the last frame drew again, apart from each other; none if nothing changed.
    const std::vector<Platform::PixelRect>& Redrawn() const { return redrawn; }
    /// The next frame draws the whole screen, whatever the renderer holds, and every picture as it is.
    void RedrawAll() {
        previous = {};
        cover.visual = nullptr;
    }

    /// The rectangle of the object being drawn.
    const Rect& Area() const { return current->rect; }
    /// From now on the visual draws in this space, not its object's.
    void SetTransform(const Affine& toWorld) { toPixels = worldToPixels * toWorld; }

    /// Stretches `part` of the picture, in fractions from its bottom left, over `rect`.
    void Quad(const Sprite& sprite, const Rect& rect, Color color, const Rect& part = WholePicture);
    /// Stretches the picture's middle and keeps its borders, at `borderScale` times their size.
    void Sliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);
    /// Triangles within `rect`. `places` gives each point's place in the picture, in fractions from its bottom left,
    /// and `stretch` how large one unit of the picture is drawn.
    void Mesh(const Sprite& sprite, const Rect& rect, Vec2 stretch, Color color, std::span<const Vec2> points,
              std::span<const Vec2> places, std::span<const int> triangles);
    /// An emoji keeps its own colours, and takes only the opacity of `color`.
    void Glyph(char32_t character, Vec2 pen, float size, Color color, bool outline);
    /// Triangles within `rect` in the colours of their corners, without a picture.
    void Shape(const Rect& rect, std::span<const Vec2> points, std::span<const Color> colors,
               std::span<const int> triangles);
    /// How long one pixel is, in the units that the visual draws in.
    float UnitsPerPixel() const { return 1 / toPixels.xAxis.Length(); }
    /// Whether the picture, once drawn, has shown itself solid throughout.
    bool IsOpaque(const Sprite& sprite) const { return atlas.IsOpaque(sprite); }

private:
    Atlas::Region RegionOf(const Sprite& sprite, Vec2 stretch);
    void UseTexture(Platform::TextureId wanted);
    void AddQuad(const Atlas::Region& region, const Rect& rect, Color color);
    void AddVertex(Vec2 point, Vec2 uv, Color color);
    bool IsOutOfSight(const Rect& rect) const;
    bool HidesScreen(const Placed& placed, const Rect& screen) const;

    /// What one visual drew with one texture.
    struct Piece {
        Platform::TextureId texture;
        std::optional<Platform::PixelRect> clip;
        std::size_t firstVertex, endVertex;
        std::size_t firstIndex, endIndex;  ///< Its indices count from the frame's first vertex.
    };
    /// One visual's share of a frame.
    struct Share {
        const Visual* visual;
        std::size_t firstPiece, endPiece;
        Platform::PixelRect bounds;  ///< Every pixel that it may have touched.
    };
    /// Everything that a frame drew, in order.
    struct Record {
        std::vector<Platform::Vertex> vertices;
        std::vector<int> indices;
        std::vector<Piece> pieces;
        std::vector<Share> shares;
        std::uint64_t frame = 0;
        Platform::PixelSize resolution;
        int atlasGeneration = 0;
        bool isCovered = false;  ///< Its first share is a solid picture over the whole screen.
    };

    /// A solid picture over the whole screen, as it was last drawn into a canvas of the frame's size.
    struct Cover {
        Platform::TextureId canvas = Platform::NoTexture;
        Platform::PixelSize size;
        const Visual* visual = nullptr;
        Platform::TextureId texture = Platform::NoTexture;
        std::vector<Platform::Vertex> vertices;
        std::vector<int> indices;  ///< From its first vertex.
        int atlasGeneration = -1;
    };

    /// Triangles as drawn: their corners, and indices that count from `base`.
    struct Triangles {
        std::span<const Platform::Vertex> vertices;
        std::span<const int> indices;
        int base = 0;

        bool operator==(const Triangles& other) const;
    };

    static Triangles TrianglesOf(const Record& record, const Piece& piece);
    void EndShare();
    /// Whether the cover's canvas shows it as this frame draws it, drawing the canvas again if it is worth it.
    bool IsCoverKept();
    bool IsSameDrawing(const Share& before, const Share& now) const;
    /// The parts of the screen where this frame's pixels may differ from the last one's, apart from each other.
    std::vector<Platform::PixelRect> Changes(Platform::PixelRect screen) const;
    int Submit(Platform::PixelRect area, bool isWholeScreen, bool isCoverKept);

    Platform::Renderer& renderer;
    Atlas atlas;
    const Placed* current = nullptr;
    Affine worldToPixels;
    Affine toPixels;
    Rect visiblePixels;
    std::optional<Platform::PixelRect> clip;

    Record frame;
    Record previous;
    Cover cover;
    std::vector<Platform::PixelRect> redrawn;
    std::vector<int> batchIndices;
};

}  // namespace Engine
