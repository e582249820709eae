/*
 * Hooks the advertising views into the game: a template and a screen that are built on demand, and
 * two objects placed in scenes. The pause listener goes into the START scene and carries itself
 * across scenes from there.
 */
#include "Game/Ads/Ads.h"

#include "Game/Ads/AdBreakPanel.h"
#include "Game/Ads/ApplicationPauseListenner.h"
#include "Game/Ads/BannerPlace.h"
#include "Game/Ads/ForceAdNoticePanel.h"
#include "Game/Ads/ScreenKeys.h"
#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"

void Ads::Register() {
    Assets::RegisterTemplate(AdBreakPanel::Address, [](Object& root) { root.Add<AdBreakPanel>().Layout(); });
    UI::RegisterScreen<ForceAdNoticePanel>(UI::Key::ForceAdNoticePanel);
    Scenes::Place(SceneKey::START, "AppPause", [](Object& root) { root.Add<AD::ApplicationPauseListenner>(); });
    Scenes::Place(SceneKey::MENU, "BannerPlace", [](Object& root) { root.Add<BannerPlace>().Layout(); });
}
