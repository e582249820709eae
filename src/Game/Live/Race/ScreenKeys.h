#pragma once

/// The template addresses of the race screens; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto SmartRaceProgressPanel = "UI/SmartRaceProgressPanel.prefab";
inline constexpr auto SmartRaceStartBanner = "UI/SmartRaceStartBanner.prefab";
inline constexpr auto SmartRaceStartPanel = "UI/SmartRaceStartPanel.prefab";

}  // namespace UI::Key
