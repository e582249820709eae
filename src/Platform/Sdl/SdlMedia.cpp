/*
 * Loads and saves PNG pictures and draws single characters of a font file, through SDL, SDL_image,
 * SDL_ttf and FreeType. Loaded pictures and drawn characters pass through the same conversion to
 * tightly packed, premultiplied RGBA. A typeface opens its fonts on first use and keeps them until
 * it is destroyed. Fonts of outlines are drawn at the size asked for; those that hold pictures are
 * drawn in their one size and resampled.
 */
#include "Platform/Media.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>

namespace Platform {
namespace {
/// Glyphs are measured this large, where rounding to pixels no longer shows.
constexpr int MeasuringSizePixels = 512;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void FailOn(const std::filesystem::path& file) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
}

/// `colour * alpha / 255`, rounded, on the two channels that lie in bits 0-7 and 16-23 of `pair`.
std::uint32_t Premultiplied(std::uint32_t pair, std::uint32_t alpha) {
    // With an alpha of at most 255 a channel reaches 255 * 255 + 128 + 254 = 65407, which fits in
    // 16 bits, so the lower one never carries into the upper. Adding the high byte back turns the
    // division by 256 into one by 255: 200 at alpha 128 gives 25728, then 25828, then 100.
    constexpr std::uint32_t Lanes = 0x00ff00ff;
    const std::uint32_t scaled = (pair & Lanes) * alpha + 0x00800080;
    return (scaled + (scaled >> 8 & Lanes)) >> 8 & Lanes;
}

Bitmap ToBitmap(SDL_Surface& surface) {
    static_assert(std::endian::native == std::endian::little, "RGBA32 is read as one little-endian word a pixel");
    Surface converted(nullptr, &SDL_FreeSurface);
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) {
            throw std::runtime_error(SDL_GetError());
        }
    }
    const SDL_Surface& rgba = converted ? *converted : surface;
    Bitmap bitmap(rgba.w, rgba.h);
    const auto rowBytes = static_cast<std::size_t>(bitmap.width) * Bitmap::BytesPerPixel;
    std::vector<std::uint32_t> row(bitmap.width);
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(row.data(), static_cast<const std::uint8_t*>(rgba.pixels) + y * rgba.pitch, rowBytes);
        for (std::uint32_t& pixel : row) {
            const std::uint32_t alpha = pixel >> 24;
            // The first call yields red and blue. The shift brings green down to the low channel
            // with alpha above it; the mask drops that alpha, and the unscaled one is put back.
            pixel = Premultiplied(pixel, alpha) | (Premultiplied(pixel >> 8, alpha) & 0xff) << 8 | alpha << 24;
        }
        std::memcpy(bitmap.Pixel(0, y), row.data(), rowBytes);
    }
    return bitmap;
}

/// Drops the empty rows above and below the character.
void TrimRows(Typeface::Glyph& glyph) {
    Bitmap& pixels = glyph.pixels;
    const auto rowBytes = static_cast<std::ptrdiff_t>(pixels.width) * Bitmap::BytesPerPixel;
    const auto isInk = [](std::uint8_t byte) { return byte != 0; };
    // Counts whole rows before the first inked byte: at 40 bytes a row, ink at byte 95 gives 95 /
    // 40 = 2. The width must not be 0. A blank bitmap loses all its rows here and leaves 0 for the
    // count below.
    const auto above = (std::ranges::find_if(pixels.bytes, isInk) - pixels.bytes.begin()) / rowBytes;
    pixels.bytes.erase(pixels.bytes.begin(), pixels.bytes.begin() + above * rowBytes);
    const auto below =
        (std::find_if(pixels.bytes.rbegin(), pixels.bytes.rend(), isInk) - pixels.bytes.rbegin()) / rowBytes;
    pixels.height -= static_cast<int>(above + below);
    pixels.bytes.resize(pixels.height * rowBytes);
    glyph.top -= static_cast<int>(above);
}

/// The source pixels that make up each of `to` pixels along one side of `from`, with their weights. Each weighs the
/// source under it with a tent as wide as the larger of a source and a target pixel, so that shrinking averages and
/// growing blends.
std::vector<std::vector<std::pair<int, float>>> ResamplingTaps(int from, int to) {
    const float step = static_cast<float>(from) / static_cast<float>(to);
    const float reach = std::max(step, 1.0f);
    std::vector<std::vector<std::pair<int, float>>> taps(to);
    for (int target = 0; target < to; ++target) {
        // From 4 to 2, target 0 has its centre at 0.5 and a reach of 2, so sources -1 to 2 weigh
        // 0.25, 0.75, 0.75 and 0.25. Divided by their total of 2, they sum to 1 and keep an even
        // area even.
        const float centre = (static_cast<float>(target) + 0.5f) * step - 0.5f;
        float total = 0;
        for (auto source = static_cast<int>(std::ceil(centre - reach)); source <= centre + reach; ++source) {
            const float weight = 1 - std::abs(static_cast<float>(source) - centre) / reach;
            if (weight > 0) {
                // A source beyond the edge counts as the edge pixel, so an index may appear twice.
                taps[target].emplace_back(std::clamp(source, 0, from - 1), weight);
                total += weight;
            }
        }
        for (auto& [source, weight] : taps[target]) {
            weight /= total;
        }
    }
    return taps;
}

/// Premultiplied pixels can be averaged as they are.
Bitmap Resampled(const Bitmap& source, int width, int height) {
    const auto across = ResamplingTaps(source.width, width);
    const auto down = ResamplingTaps(source.height, height);
    // After the first pass the picture has its new width but its old height. Floats put off
    // rounding until the second pass.
    std::vector<float> rows(static_cast<std::size_t>(source.height) * width * Bitmap::BytesPerPixel);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < width; ++x) {
            float* out = &rows[(static_cast<std::size_t>(y) * width + x) * Bitmap::BytesPerPixel];
            for (const auto& [from, weight] : across[x]) {
                for (int channel = 0; channel < Bitmap::BytesPerPixel; ++channel) {
                    out[channel] += weight * source.Pixel(from, y)[channel];
                }
            }
        }
    }
    Bitmap resampled(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < Bitmap::BytesPerPixel; ++channel) {
                float sum = 0;
                for (const auto& [from, weight] : down[y]) {
                    sum +=
                        weight * rows[(static_cast<std::size_t>(from) * width + x) * Bitmap::BytesPerPixel + channel];
                }
                resampled.Pixel(x, y)[channel] = static_cast<std::uint8_t>(std::clamp(std::lround(sum), 0L, 255L));
            }
        }
    }
    return resampled;
}

/// What FreeType tells of a font file that SDL_ttf does not.
struct FileKind {
    /// The size of the one set of pictures in a font that has no outlines; 0 for a font of outlines.
    int pictureSizePixels = 0;
    bool isColour = false;
};

// Throws nothing: a file that FreeType cannot open counts as a font of outlines without colour.
FileKind KindOf(const std::filesystem::path& file) {
    FileKind kind;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        return kind;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) == 0) {
        if (!FT_IS_SCALABLE(face) && face->num_fixed_sizes > 0) {
            // FreeType gives this size in 64ths of a pixel. It is rounded to the nearest: 800 is
            // 12.5 and becomes 832 >> 6 = 13.
            kind.pictureSizePixels = static_cast<int>((face->available_sizes[0].y_ppem + 32) >> 6);
        }
        kind.isColour = FT_HAS_COLOR(face);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return kind;
}

}  // namespace

Bitmap LoadPng(const std::filesystem::path& file) {
    // Pictures are read on several threads; the reader's own set-up is not safe to race.
    static const int isReady = IMG_Init(IMG_INIT_PNG);
    (void)isReady;
    const Surface loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
    if (!loaded) {
        FailOn(file);
    }
    return ToBitmap(*loaded);
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // The surface borrows the bitmap's bytes and neither copies nor frees them, so it must not
    // outlive the bitmap.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.bytes.data()), bitmap.width, bitmap.height,
                                           32, bitmap.width * Bitmap::BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        FailOn(file);
    }
}

// Each size and outline has a font of its own, because SDL_ttf keeps both as state of the font.
// The const methods of Typeface add to this cache too, without a lock, so calls on one typeface
// must not overlap.
struct Typeface::Sizes {
    std::filesystem::path file;
    bool isEmboldened = false;
    std::map<std::pair<int, int>, TTF_Font*> opened;
    /// Read when the file is first opened.
    std::optional<FileKind> kind;

    TTF_Font* Get(int sizePixels, int outlinePixels = 0) {
        TTF_Font*& font = opened[{PixelsOf(sizePixels), outlinePixels}];
        if (!font) {
            font = TTF_OpenFont(file.c_str(), sizePixels);
            if (!font) {
                FailOn(file);
            }
            // Hinting would fit the outlines to the pixel grid of one size, and an advance
            // measured at 512 would not scale to others.
            TTF_SetFontHinting(font, TTF_HINTING_NONE);
            TTF_SetFontStyle(font, isEmboldened ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
            TTF_SetFontOutline(font, outlinePixels);
        }
        return font;
    }
    const FileKind& Kind() {
        if (!kind) {
            kind = KindOf(file);
        }
        return *kind;
    }
    /// The size at which the glyphs of one asked for at `sizePixels` come: pictures come in their one size.
    int PixelsOf(int sizePixels) { return Kind().pictureSizePixels ? Kind().pictureSizePixels : sizePixels; }
};

Typeface::Typeface(std::filesystem::path file, bool isEmboldened)
    : sizes(std::make_unique<Sizes>(Sizes{std::move(file), isEmboldened})) {
    // SDL_ttf counts these calls, and the destructor's TTF_Quit pairs with this one. The file is
    // not opened yet, so a bad path shows only on first use.
    TTF_Init();
}

Typeface::~Typeface() {
    // Fonts must be closed before TTF_Quit, which may shut down the FreeType library they use.
    for (const auto& [size, font] : sizes->opened) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

bool Typeface::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(sizes->Get(MeasuringSizePixels), character) != 0;
}

float Typeface::Advance(char32_t character) const {
    int advance = 0;
    TTF_GlyphMetrics32(sizes->Get(MeasuringSizePixels), character, nullptr, nullptr, nullptr, nullptr, &advance);
    // The result is a share of the font size: 256 pixels at 512 give 0.5. A font of pictures is
    // measured in its own size, so that divides instead.
    return static_cast<float>(advance) / static_cast<float>(sizes->PixelsOf(MeasuringSizePixels));
}

Typeface::Glyph Typeface::Rasterize(char32_t character, int sizePixels, int outlinePixels) const {
    const int drawnPixels = sizes->PixelsOf(sizePixels);
    const bool isPicture = sizes->Kind().pictureSizePixels != 0;
    // Pictures have no contour that could be widened into an outline.
    if (isPicture && outlinePixels > 0) {
        return {};
    }
    const Surface surface(
        TTF_RenderGlyph32_Blended(sizes->Get(sizePixels, outlinePixels), character, {255, 255, 255, 255}),
        &SDL_FreeSurface);
    if (!surface || surface->w == 0) {
        return {};
    }
    // The bearings are measured without the outline, which is added by hand below. With an outline
    // of 2, a left bearing of -3 gives -5, but one of 4 gives -2, since the surface then starts at
    // the pen and includes the gap.
    TTF_Font* plain = sizes->Get(sizePixels);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(plain, character, &left, nullptr, nullptr, &top, nullptr);
    // The surface is one line of text, grown to hold any overhang and the outline.
    Glyph glyph{ToBitmap(*surface), std::min(left, 0) - outlinePixels,
                std::max(top, TTF_FontAscent(plain)) + outlinePixels, sizes->Kind().isColour};
    // A picture of 136 by 128, drawn at 128 and asked for at 32, shrinks by 0.25 to 34 by 32, and
    // its offsets shrink alike. The minimum of 1 keeps the row size that TrimRows divides by above
    // 0.
    if (drawnPixels != sizePixels) {
        const float scale = static_cast<float>(sizePixels) / static_cast<float>(drawnPixels);
        const auto scaled = [scale](int pixels) {
            return static_cast<int>(std::lround(static_cast<float>(pixels) * scale));
        };
        glyph.pixels =
            Resampled(glyph.pixels, std::max(1, scaled(glyph.pixels.width)), std::max(1, scaled(glyph.pixels.height)));
        glyph.left = scaled(glyph.left);
        glyph.top = scaled(glyph.top);
    }
    TrimRows(glyph);
    return glyph;
}

}  // namespace Platform
