#pragma once

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/Visual.h"

#include <span>

namespace Engine {

/// Turns what visuals draw into as few draw calls as their order allows.
class Painter {
public:
    static constexpr Rect WholePicture{{0, 0}, {1, 1}};

    explicit Painter(Platform::Renderer& target) : renderer(target), atlas(target) {}

    /// Draws the world through the main camera, and returns the number of draw calls that it took.
    int DrawFrame(Platform::PixelSize resolution);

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
    void Glyph(char32_t character, Vec2 pen, float size, Color color, bool outline);
    /// Whether the picture, once drawn, has shown itself solid throughout.
    bool IsOpaque(const Sprite& sprite) const { return atlas.IsOpaque(sprite); }

private:
    Atlas::Region RegionOf(const Sprite& sprite, Vec2 stretch);
    void UseTexture(Platform::TextureId wanted);
    void AddQuad(const Atlas::Region& region, const Rect& rect, Color color);
    void AddVertex(Vec2 point, Vec2 uv, Color color);
    bool IsOutOfSight(const Rect& rect) const;
    bool HidesScreen(const Placed& placed, const Rect& screen) const;
    void Flush();

    Platform::Renderer& renderer;
    Atlas atlas;
    const Placed* current = nullptr;
    Affine worldToPixels;
    Affine toPixels;
    Rect visiblePixels;

    Platform::TextureId texture = 0;
    std::optional<Platform::PixelRect> clip;
    std::vector<Platform::Vertex> vertices;
    std::vector<int> indices;
    int drawCalls = 0;
};

}  // namespace Engine
