#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Platform {

/// Rows of RGBA bytes from the top, with premultiplied alpha.
struct Bitmap {
    static constexpr int BytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    /// Transparent.
    Bitmap(int w, int h) : width(w), height(h), bytes(static_cast<std::size_t>(w) * h * BytesPerPixel) {}

    std::uint8_t* Pixel(int x, int y) { return &bytes[(static_cast<std::size_t>(y) * width + x) * BytesPerPixel]; }
    const std::uint8_t* Pixel(int x, int y) const { return const_cast<Bitmap*>(this)->Pixel(x, y); }
};

Bitmap LoadPng(const std::filesystem::path& file);
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

/// A font file, of outlines or of coloured pictures at one size, which are scaled to the size asked. Measures are
/// fractions of the font size.
class Typeface {
public:
    struct Glyph {
        Bitmap pixels;          ///< White, unless `isColour`.
        int left = 0;           ///< Pixels from the pen to the bitmap's left edge.
        int top = 0;            ///< Pixels from the baseline up to the bitmap's top edge.
        bool isColour = false;  ///< The character's own colours, drawn as they are.
    };

    /// Emboldened, its strokes are drawn heavier than the file's own, to stand beside a heavier font.
    explicit Typeface(std::filesystem::path file, bool isEmboldened = false);
    ~Typeface();

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    /// With an outline, only the stroke of that width around the character; none around a picture, whose colours
    /// carry their own edge.
    Glyph Rasterize(char32_t character, int sizePixels, int outlinePixels) const;

private:
    struct Sizes;
    std::unique_ptr<Sizes> sizes;
};

}  // namespace Platform
