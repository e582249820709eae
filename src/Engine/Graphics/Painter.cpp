#include "Engine/Graphics/Painter.h"

#include "Engine/Graphics/Camera.h"

namespace Engine {

int Painter::DrawFrame(Platform::PixelSize resolution) {
    atlas.Trim();
    Sprite::DropUnusedPreparations();
    drawCalls = 0;
    const Rect view = Camera::MainView();
    const Rect screen{{}, {static_cast<float>(resolution.width), static_cast<float>(resolution.height)}};
    const Vec2 scale = screen.max / view.Size();
    worldToPixels = Affine::Of({-view.min.x * scale.x, view.max.y * scale.y}, 0, {scale.x, -scale.y});

    const std::vector<Placed> visuals = CollectVisuals();
    // What lies under a solid picture over the whole screen would only be painted over.
    const auto hidden = std::ranges::find_if(visuals.rbegin(), visuals.rend(),
                                             [&](const Placed& placed) { return HidesScreen(placed, screen); });
    for (const Placed& placed :
         std::span(hidden == visuals.rend() ? visuals.begin() : hidden.base() - 1, visuals.end())) {
        visiblePixels = placed.clip ? worldToPixels.Bounds(*placed.clip).Intersection(screen) : screen;
        if (placed.alpha <= 0 || visiblePixels.IsEmpty()) {
            continue;
        }
        std::optional<Platform::PixelRect> wanted;
        if (placed.clip) {
            const Vec2 size = visiblePixels.Size();
            wanted = {RoundToInt(visiblePixels.min.x), RoundToInt(visiblePixels.min.y), RoundToInt(size.x),
                      RoundToInt(size.y)};
        }
        if (wanted != clip) {
            Flush();
            clip = wanted;
        }
        current = &placed;
        SetTransform(placed.toWorld);
        Guarded([&] { placed.visual->Draw(*this); });
    }
    Flush();
    return drawCalls;
}

void Painter::Quad(const Sprite& sprite, const Rect& rect, Color color, const Rect& part) {
    if (!sprite || color.a <= 0 || IsOutOfSight(rect)) {
        return;
    }
    const Atlas::Region region = RegionOf(sprite, rect.Size() / (sprite.Size() * part.Size()));
    AddQuad({region.texture, {region.uv.At(part.min), region.uv.At(part.max)}}, rect, color);
}

void Painter::Sliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
    if (!sprite || color.a <= 0 || IsOutOfSight(rect)) {
        return;
    }
    const Vec2 near{sprite.Slice().left, sprite.Slice().bottom};
    const Vec2 far{sprite.Slice().right, sprite.Slice().top};
    // Borders that do not fit shrink together, so that corners stay round.
    const Vec2 borders = near + far;
    const float scale = std::min({borderScale, borders.x > 0 ? rect.Size().x / borders.x : borderScale,
                                  borders.y > 0 ? rect.Size().y / borders.y : borderScale});
    const Atlas::Region region = RegionOf(sprite, Vec2::All(scale));
    const std::array stops{rect.min, rect.min + near * scale, rect.max - far * scale, rect.max};
    const std::array uvs{region.uv.min, region.uv.At(near / sprite.Size()),
                         region.uv.At(Vec2::All(1) - far / sprite.Size()), region.uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            if (!cell(stops).IsEmpty()) {
                AddQuad({region.texture, cell(uvs)}, cell(stops), color);
            }
        }
    }
}

void Painter::Mesh(const Sprite& sprite, const Rect& rect, Vec2 stretch, Color color, std::span<const Vec2> points,
                   std::span<const Vec2> places, std::span<const int> triangles) {
    if (!sprite || color.a <= 0 || IsOutOfSight(rect)) {
        return;
    }
    const Atlas::Region region = RegionOf(sprite, stretch);
    UseTexture(region.texture);
    for (const int index : triangles) {
        indices.push_back(static_cast<int>(vertices.size()) + index);
    }
    for (std::size_t index = 0; index < points.size(); ++index) {
        AddVertex(points[index], region.uv.At(places[index]), color);
    }
}

void Painter::Glyph(char32_t character, Vec2 pen, float size, Color color, bool outline) {
    if (IsOutOfSight(Rect::Around(pen, Vec2::All(2 * size)))) {
        return;
    }
    const Atlas::Glyph& glyph = atlas.Get(character, size * toPixels.yAxis.Length(), outline);
    if (!glyph.box.IsEmpty()) {
        AddQuad(glyph.region, {pen + glyph.box.min * size, pen + glyph.box.max * size}, color);
    }
}

Atlas::Region Painter::RegionOf(const Sprite& sprite, Vec2 stretch) {
    return atlas.Get(sprite, std::max(stretch.x * toPixels.xAxis.Length(), stretch.y * toPixels.yAxis.Length()));
}

void Painter::UseTexture(Platform::TextureId wanted) {
    if (wanted != texture) {
        Flush();
        texture = wanted;
    }
}

void Painter::AddQuad(const Atlas::Region& region, const Rect& rect, Color color) {
    UseTexture(region.texture);
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        indices.push_back(static_cast<int>(vertices.size()) + corner);
    }
    for (const Vec2 corner : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopRight, Anchor::TopLeft}) {
        AddVertex(rect.At(corner), region.uv.At(corner), color);
    }
}

void Painter::AddVertex(Vec2 point, Vec2 uv, Color color) {
    const Vec2 pixel = toPixels * point;
    const float alpha = Clamp01(color.a * current->alpha);
    const auto byte = [alpha](float channel) {
        return static_cast<std::uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f);
    };
    vertices.push_back({pixel.x, pixel.y, byte(color.r), byte(color.g), byte(color.b), byte(1), uv.x, uv.y});
}

bool Painter::HidesScreen(const Placed& placed, const Rect& screen) const {
    const Affine toScreen = worldToPixels * placed.toWorld;
    const bool isUpright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
    const Rect covered = toScreen.Bounds(placed.rect);
    return !placed.clip && placed.alpha >= 1 && isUpright && covered.min.x <= screen.min.x &&
           covered.min.y <= screen.min.y && covered.max.x >= screen.max.x && covered.max.y >= screen.max.y &&
           placed.visual->IsOpaque(*this);
}

bool Painter::IsOutOfSight(const Rect& rect) const {
    return rect.IsEmpty() || toPixels.Bounds(rect).Intersection(visiblePixels).IsEmpty();
}

void Painter::Flush() {
    if (!indices.empty()) {
        renderer.Draw(texture, vertices, indices, clip);
        ++drawCalls;
    }
    vertices.clear();
    indices.clear();
}

}  // namespace Engine
