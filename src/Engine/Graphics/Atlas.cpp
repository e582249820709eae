/*
 * Copies pictures and glyphs into texture pages on first request and answers later requests from
 * two caches. A picture is halved until it suits the drawn scale, and a glyph is rasterized at one
 * of a few fixed sizes; both then go through `Place`, which adds a border, finds room and uploads.
 * Cached regions name textures that the pages own, so `Trim` drops pages and caches together, and
 * no region handed out before it may be drawn afterwards.
 */
#include "Engine/Graphics/Atlas.h"

#include "Engine/Graphics/Font.h"

#include <stb/stb_rect_pack.h>

#include <cstring>

namespace Engine {
namespace {
using Platform::Bitmap;

constexpr Platform::PixelSize PageSize{4096, 2048};
constexpr std::size_t MaxPages = 2;
constexpr int MaxHalvings = 4;
/// Bilinear filtering stays smooth up to about this many texels per pixel.
constexpr float MaxTexelsPerPixel = 1.9f;
constexpr std::array GlyphSizes{20, 30, 40, 60, 80, 120, 180};

Bitmap Halved(const Bitmap& full) {
    Bitmap half((full.width + 1) / 2, (full.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = full.Pixel(0, 2 * y);
        // An odd last row or column is averaged with itself: 5 pixels become 3, the third from the
        // fifth alone.
        const std::uint8_t* lower = full.Pixel(0, std::min(2 * y + 1, full.height - 1));
        std::uint8_t* out = half.Pixel(0, y);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x * Bitmap::BytesPerPixel;
            const int right = std::min(2 * x + 1, full.width - 1) * Bitmap::BytesPerPixel;
            for (int channel = 0; channel < Bitmap::BytesPerPixel; ++channel) {
                *out++ = static_cast<std::uint8_t>((upper[left + channel] + upper[right + channel] +
                                                    lower[left + channel] + lower[right + channel] + 2) /
                                                   4);
            }
        }
    }
    return half;
}

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour on the page.
Bitmap Extruded(const Bitmap& inner) {
    Bitmap outer(inner.width + 2, inner.height + 2);
    for (int y = 0; y < outer.height; ++y) {
        const int row = std::clamp(y - 1, 0, inner.height - 1);
        std::memcpy(outer.Pixel(0, y), inner.Pixel(0, row), Bitmap::BytesPerPixel);
        std::memcpy(outer.Pixel(1, y), inner.Pixel(0, row),
                    static_cast<std::size_t>(inner.width) * Bitmap::BytesPerPixel);
        std::memcpy(outer.Pixel(outer.width - 1, y), inner.Pixel(inner.width - 1, row), Bitmap::BytesPerPixel);
    }
    return outer;
}

bool IsSolid(const Bitmap& pixels) {
    for (std::size_t alpha = Bitmap::BytesPerPixel - 1; alpha < pixels.bytes.size(); alpha += Bitmap::BytesPerPixel) {
        if (pixels.bytes[alpha] != 0xff) {
            return false;
        }
    }
    return !pixels.bytes.empty();
}

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

struct Atlas::Page {
    Page(Platform::Renderer& owner, Platform::PixelSize pixels)
        : renderer(owner), size(pixels), texture(owner.CreateTexture(pixels)), nodes(pixels.width) {
        // The packer keeps pointers into `nodes` and into itself, so a page must stay at one
        // address; the atlas holds its pages by pointer, which lets the list grow.
        stbrp_init_target(&packer, size.width, size.height, nodes.data(), size.width);
    }
    ~Page() { renderer.DestroyTexture(texture); }

    Platform::Renderer& renderer;
    Platform::PixelSize size;
    Platform::TextureId texture;
    std::vector<stbrp_node> nodes;
    stbrp_context packer{};
};

Atlas::Atlas(Platform::Renderer& target) : renderer(target) {}

Atlas::~Atlas() = default;

Atlas::Region Atlas::Get(const Sprite& sprite, float pixelsPerUnit) {
    Picture& picture = pictures[sprite.source.get()];
    // Filled for a new picture only, so that the first reduction below reuses the pixels; another
    // size later asks the sprite for them again.
    std::optional<Bitmap> pixels;
    if (!picture.sprite) {
        pixels = sprite.Pixels();
        picture = {sprite, static_cast<float>(pixels->width) / sprite.Size().x, IsSolid(*pixels)};
    }
    int halvings = 0;
    // At 400 texels per unit drawn at 100 pixels per unit, 400 exceeds 190 and 380 but not 760, so
    // two halvings leave 100 texels per unit. Four halvings are the limit.
    while (halvings < MaxHalvings && picture.texelsPerUnit > MaxTexelsPerPixel * pixelsPerUnit * (1 << halvings)) {
        ++halvings;
    }
    if (!picture.byHalvings.contains(halvings)) {
        Bitmap reduced = pixels ? std::move(*pixels) : sprite.Pixels();
        for (int step = 0; step < halvings; ++step) {
            reduced = Halved(reduced);
        }
        picture.byHalvings[halvings] = Place(reduced);
    }
    return picture.byHalvings[halvings];
}

bool Atlas::IsOpaque(const Sprite& sprite) const {
    const auto found = pictures.find(sprite.source.get());
    return found != pictures.end() && found->second.isOpaque;
}

const Atlas::Glyph& Atlas::Get(char32_t character, float sizePixels, bool outline) {
    // Rounds up to a listed size: 45 gives 60. The search stops before the last entry, so anything
    // above 120 gives 180.
    const int size = *std::lower_bound(GlyphSizes.begin(), GlyphSizes.end() - 1, sizePixels);
    const auto [entry, isNew] = glyphs.try_emplace(std::uint64_t{character} << 32 | size << 1 | outline);
    if (isNew) {
        const auto [pixels, left, top, isColour] = Font::Rasterize(character, size, outline);
        // A blank stays in the cache as an empty glyph and takes no room on a page.
        if (!pixels.bytes.empty()) {
            entry->second = {Place(pixels),
                             {ToVec2(left, top - pixels.height) / size, ToVec2(left + pixels.width, top) / size},
                             isColour};
        }
    }
    return entry->second;
}

void Atlas::Trim() {
    if (pages.size() > MaxPages) {
        pages.clear();
        pictures.clear();
        glyphs.clear();
        ++generation;
    }
}

Atlas::Region Atlas::Place(const Bitmap& pixels) {
    const Bitmap padded = Extruded(pixels);
    stbrp_rect slot{.w = padded.width, .h = padded.height};
    // The test itself packs: the first page with room takes the picture, and `slot` receives its
    // place.
    auto page =
        std::ranges::find_if(pages, [&](const auto& each) { return stbrp_pack_rects(&each->packer, &slot, 1) != 0; });
    if (page == pages.end()) {
        // A picture larger than a usual page stretches its new page to fit: 5000 padded pixels
        // across make it 5000 wide.
        const Platform::PixelSize size{std::max(PageSize.width, padded.width),
                                       std::max(PageSize.height, padded.height)};
        page = pages.insert(page, std::make_unique<Page>(renderer, size));
        stbrp_pack_rects(&(*page)->packer, &slot, 1);
    }
    renderer.Upload((*page)->texture, slot.x, slot.y, padded);
    const Vec2 size = ToVec2((*page)->size.width, (*page)->size.height);
    // Leaves out the one-pixel border. Rows run downwards, so the bottom left corner has the
    // larger v: a 10 by 20 picture in a slot at 0, 0 runs from pixel 1, 21 to 11, 1.
    return {
        (*page)->texture,
        {ToVec2(slot.x + 1, slot.y + 1 + pixels.height) / size, ToVec2(slot.x + 1 + pixels.width, slot.y + 1) / size}};
}

}  // namespace Engine
