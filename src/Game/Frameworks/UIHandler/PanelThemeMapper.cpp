/*
 * Resolves a screen's address for a season in two lookups, first the screen and then its variant.
 * A miss in either gives back the screen's own ID.
 */
#include "Game/Frameworks/UIHandler/PanelThemeMapper.h"

namespace UI {

const std::string& PanelThemeMapper::ThemeMap::Get(ETheme theme) const {
    const auto found = std::ranges::find(alternatives, theme, &Alternative::theme);
    return found == alternatives.end() ? ID : found->id;
}

std::string PanelThemeMapper::GetTheme(const std::string& panelID, ETheme theme) const {
    const auto found = std::ranges::find(themeMaps, panelID, &ThemeMap::ID);
    return found == themeMaps.end() ? panelID : found->Get(theme);
}

}  // namespace UI
