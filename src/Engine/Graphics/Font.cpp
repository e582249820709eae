#include "Engine/Graphics/Font.h"

#include "Engine/Assets/Files.h"
#include "Engine/Core/Math.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>

namespace Engine {
namespace {
constexpr char32_t Replacement = 0xfffd;
constexpr char32_t LastCharacter = 0x10ffff;

/// Marks that steer how the characters around them are shown, such as the one that asks for an emoji in colour or the
/// joiner between the emoji of a family, and that take no room of their own.
bool IsUnseen(char32_t character) {
    constexpr std::pair<char32_t, char32_t> Unseen[]{
        {0x00ad, 0x00ad}, {0x034f, 0x034f}, {0x061c, 0x061c}, {0x180b, 0x180f}, {0x200b, 0x200f},
        {0x202a, 0x202e}, {0x2060, 0x206f}, {0xfe00, 0xfe0f}, {0xfeff, 0xfeff}, {0xe0000, 0xe0fff}};
    return std::ranges::any_of(
        Unseen, [&](const auto& range) { return character >= range.first && character <= range.second; });
}

const Platform::Typeface& TypefaceFor(char32_t character) {
    static const Platform::Typeface main(AssetPath("fonts/main.otf"));
    static const Platform::Typeface fallback(AssetPath("fonts/fallback.ttf"));
    static const Platform::Typeface emoji(AssetPath("fonts/emoji.ttf"));
    // Of one weight, lighter than the game's own letters.
    static const Platform::Typeface cjk(AssetPath("fonts/cjk.ttc"), true);
    // A character is drawn from the first that has it: the game's own letters, the rest of Latin with Greek and
    // Cyrillic, emoji (before the Chinese, Japanese and Korean font, so that a heart that both have is in colour), and
    // those scripts. Each is opened when a character first needs it. What none of them has is drawn as the fallback's
    // missing glyph.
    static const std::array chain{&main, &fallback, &emoji, &cjk};
    static std::unordered_map<char32_t, const Platform::Typeface*> chosen;
    const auto [entry, isNew] = chosen.try_emplace(character, &fallback);
    if (isNew) {
        const auto found = std::ranges::find_if(chain, [&](const auto* font) { return font->Has(character); });
        entry->second = found == chain.end() ? &fallback : *found;
    }
    return *entry->second;
}

}  // namespace

float Font::Advance(char32_t character) {
    static std::unordered_map<char32_t, float> advances;
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        entry->second = IsUnseen(character) ? 0 : TypefaceFor(character).Advance(character);
    }
    return entry->second;
}

Platform::Typeface::Glyph Font::Rasterize(char32_t character, int sizePixels, bool outline) {
    if (IsUnseen(character)) {
        return {};
    }
    return TypefaceFor(character).Rasterize(character, sizePixels,
                                            outline ? std::max(1, RoundToInt(sizePixels * OutlineWidth)) : 0);
}

Rect Font::Ink(char32_t character, bool outline) {
    // Large enough that a pixel more or less at the edge is a small part of a character.
    constexpr int MeasuredPixels = 96;
    // The faintest edge that a player tells from the ground.
    constexpr std::uint8_t FaintestInk = 64;
    static std::unordered_map<char32_t, Rect> inks[2];
    const auto [entry, isNew] = inks[outline].try_emplace(character);
    if (isNew) {
        // The bitmap is the character's whole cell: its inked pixels are found within it.
        const auto [pixels, left, top, isColour] = Rasterize(character, MeasuredPixels, outline);
        std::optional<Rect> inked;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                if (pixels.Pixel(x, y)[3] >= FaintestInk) {
                    // Rows run downwards from `top`, which is above the baseline.
                    const Vec2 corner{static_cast<float>(left + x), static_cast<float>(top - y - 1)};
                    const Rect pixel{corner, corner + Vec2::All(1)};
                    inked = inked ? inked->Union(pixel) : pixel;
                }
            }
        }
        if (inked) {
            entry->second = {inked->min / MeasuredPixels, inked->max / MeasuredPixels};
        }
    }
    return entry->second;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int missing = std::max(length - 1, 0);
        for (; missing > 0 && at < text.size() && (text[at] & 0xc0) == 0x80; --missing) {
            character = character << 6 | (text[at++] & 0x3f);
        }
        const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
        const bool isValid = length != 1 && length <= 4 && missing == 0 && character <= LastCharacter && !isSurrogate;
        decoded += isValid ? character : Replacement;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        encoded += static_cast<char>((following ? 0xff80 >> following : 0) | character >> (6 * following));
        for (int index = following - 1; index >= 0; --index) {
            encoded += static_cast<char>(0x80 | (character >> (6 * index) & 0x3f));
        }
    }
    return encoded;
}

}  // namespace Engine
