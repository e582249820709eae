#pragma once

#include "Engine/Graphics/Sprite.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// One character or inline picture of a label.
struct Symbol {
    char32_t character = 0;
    Sprite icon;
    std::optional<Color> color;
};

std::vector<Symbol> ParsePlainText(std::string_view text);
/// Understands <color=#rrggbb> ... </color>, <sprite=icons/coin> and <br>. Anything else is shown as it stands.
std::vector<Symbol> ParseMarkup(std::string_view markup);

}  // namespace Engine
