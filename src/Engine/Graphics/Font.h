#pragma once

#include "Engine/Core/Math.h"
#include "Platform/Media.h"

#include <string>
#include <string_view>

namespace Engine {

/// The game's one font, with fallbacks for the characters that it lacks: every label's glyphs come from here. Measures
/// are fractions of the font size.
namespace Font {
inline constexpr float CapHeight = 0.73f;
inline constexpr float LineHeight = 1.2f;
inline constexpr float OutlineWidth = 0.1f;

float Advance(char32_t character);
Platform::Typeface::Glyph Rasterize(char32_t character, int sizePixels, bool outline);
/// What the character inks around the pen, with its outline if asked; empty for a blank.
Rect Ink(char32_t character, bool outline);
}  // namespace Font

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace Engine
