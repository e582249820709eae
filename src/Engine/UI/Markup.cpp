/*
 * Turns label text into a flat list of symbols. Markup is consumed from the front: a recognised
 * tag changes the colour stack or adds a symbol, and the text up to the next opening bracket goes
 * through the plain-text path and takes the colour on top of the stack. A tag that is not
 * recognised stays as text.
 */
#include "Engine/UI/Markup.h"

#include "Engine/Graphics/Font.h"

#include <charconv>

namespace Engine {
namespace {
constexpr std::string_view ColorTag = "color=#";
constexpr std::string_view SpriteTag = "sprite=";

/// False when `tag` means nothing.
bool ApplyTag(std::string_view tag, std::vector<std::optional<Color>>& colors, std::vector<Symbol>& symbols) {
    if (tag == "br") {
        symbols.push_back({'\n'});
    } else if (tag == "/color" && colors.size() > 1) {
        // The bottom entry is never popped, so colors.back() stays valid; a stray closing tag is
        // shown as text instead.
        colors.pop_back();
    } else if (tag.starts_with(SpriteTag) && Sprite::Exists(std::string(tag.substr(SpriteTag.size())))) {
        symbols.push_back({.icon = std::string(tag.substr(SpriteTag.size()))});
    } else if (std::uint32_t rgb = 0;
               tag.starts_with(ColorTag) && tag.size() == ColorTag.size() + 6 &&
               std::from_chars(tag.data() + ColorTag.size(), tag.data() + tag.size(), rgb, 16).ptr ==
                   tag.data() + tag.size()) {
        // Reached only if all six digits were read: 12xy56 stops at the x and stays text.
        colors.emplace_back(Color::Hex(rgb));
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<Symbol> ParsePlainText(std::string_view text) {
    std::vector<Symbol> symbols;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character >= ' ' || character == '\n') {
            symbols.push_back({character});
        }
    }
    return symbols;
}

std::vector<Symbol> ParseMarkup(std::string_view markup) {
    std::vector<Symbol> symbols;
    std::vector<std::optional<Color>> colors{std::nullopt};
    while (!markup.empty()) {
        const std::size_t close = markup.front() == '<' ? markup.find('>') : markup.npos;
        if (close != markup.npos && ApplyTag(markup.substr(1, close - 1), colors, symbols)) {
            markup.remove_prefix(close + 1);
            continue;
        }
        // Searching from index 1 takes at least one character, so the loop ends even on a lone
        // bracket, and the next bracket gets its own try as a tag.
        const std::string_view plain = markup.substr(0, markup.find('<', 1));
        for (const Symbol& symbol : ParsePlainText(plain)) {
            symbols.push_back({symbol.character, {}, colors.back()});
        }
        markup.remove_prefix(plain.size());
    }
    return symbols;
}

}  // namespace Engine
