#pragma once

#include "Game/Prelude.h"

namespace UI {

enum class ETheme { NotSet, Default, ThanksGiving, BlackFriday, Christmas, NewYear, Valentine, Halloween };

/// Which screens have seasonal variants, and at which addresses.
class PanelThemeMapper {
public:
    struct Alternative {
        ETheme theme;
        std::string id;
    };
    struct ThemeMap {
        std::string ID;
        std::vector<Alternative> alternatives;

        const std::string& Get(ETheme theme) const;
    };

    std::vector<ThemeMap> themeMaps;

    /// The variant's address, or `panelID` when there is none.
    std::string GetTheme(const std::string& panelID, ETheme theme) const;
};

}  // namespace UI
