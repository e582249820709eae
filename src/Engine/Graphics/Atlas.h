#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Platform/Display.h"

#include <map>
#include <unordered_map>

namespace Engine {

/// Packs pictures and glyphs into shared textures as they are first drawn, each at about the size it is drawn at.
class Atlas {
public:
    struct Region {
        Platform::TextureId texture = 0;
        Rect uv;  ///< `min` is the picture's bottom left corner.
    };
    struct Glyph {
        Region region;
        Rect box;               ///< Around the pen, in fractions of the font size. Empty for a blank.
        bool isColour = false;  ///< Drawn in its own colours, not in the text's.
    };

    explicit Atlas(Platform::Renderer& target);
    ~Atlas();

    Region Get(const Sprite& sprite, float pixelsPerUnit);
    /// Whether every pixel of a picture that has been drawn is solid. False for one not yet drawn.
    bool IsOpaque(const Sprite& sprite) const;
    const Glyph& Get(char32_t character, float sizePixels, bool outline);
    /// Between frames: starts afresh once too much has piled up.
    void Trim();
    /// Counts the times the atlas started afresh, after which a region may hold another picture.
    int Generation() const { return generation; }

private:
    struct Page;
    struct Picture {
        Sprite sprite;  ///< Keeps the key alive.
        float texelsPerUnit = 0;
        bool isOpaque = false;
        std::map<int, Region> byHalvings;
    };

    Region Place(const Platform::Bitmap& pixels);

    Platform::Renderer& renderer;
    std::vector<std::unique_ptr<Page>> pages;
    std::unordered_map<const Sprite::Source*, Picture> pictures;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    int generation = 0;
};

}  // namespace Engine
