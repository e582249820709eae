#include "Platform/Media.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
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
    const auto above = (std::ranges::find_if(pixels.bytes, isInk) - pixels.bytes.begin()) / rowBytes;
    pixels.bytes.erase(pixels.bytes.begin(), pixels.bytes.begin() + above * rowBytes);
    const auto below =
        (std::find_if(pixels.bytes.rbegin(), pixels.bytes.rend(), isInk) - pixels.bytes.rbegin()) / rowBytes;
    pixels.height -= static_cast<int>(above + below);
    pixels.bytes.resize(pixels.height * rowBytes);
    glyph.top -= static_cast<int>(above);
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
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.bytes.data()), bitmap.width, bitmap.height,
                                           32, bitmap.width * Bitmap::BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        FailOn(file);
    }
}

struct Typeface::Sizes {
    std::filesystem::path file;
    std::map<std::pair<int, int>, TTF_Font*> opened;

    TTF_Font* Get(int sizePixels, int outlinePixels = 0) {
        TTF_Font*& font = opened[{sizePixels, outlinePixels}];
        if (!font) {
            font = TTF_OpenFont(file.c_str(), sizePixels);
            if (!font) {
                FailOn(file);
            }
            TTF_SetFontHinting(font, TTF_HINTING_NONE);
            TTF_SetFontOutline(font, outlinePixels);
        }
        return font;
    }
};

Typeface::Typeface(std::filesystem::path file) : sizes(std::make_unique<Sizes>(Sizes{std::move(file)})) {
    TTF_Init();
}

Typeface::~Typeface() {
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
    return static_cast<float>(advance) / MeasuringSizePixels;
}

Typeface::Glyph Typeface::Rasterize(char32_t character, int sizePixels, int outlinePixels) const {
    const Surface surface(
        TTF_RenderGlyph32_Blended(sizes->Get(sizePixels, outlinePixels), character, {255, 255, 255, 255}),
        &SDL_FreeSurface);
    if (!surface || surface->w == 0) {
        return {};
    }
    TTF_Font* plain = sizes->Get(sizePixels);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(plain, character, &left, nullptr, nullptr, &top, nullptr);
    // The surface is one line of text, grown to hold any overhang and the outline.
    Glyph glyph{ToBitmap(*surface), std::min(left, 0) - outlinePixels,
                std::max(top, TTF_FontAscent(plain)) + outlinePixels};
    TrimRows(glyph);
    return glyph;
}

}  // namespace Platform
