/*
 * Attaches the trackers to the scenes they belong to. Register hands Scenes::Place one callback
 * for START, which adds the advertising revenue and Firebase components, and one for MENU, which
 * adds the trackers of play, purchases, resources and panels. Each callback puts its components on
 * the root object it is given.
 */
#include "Game/Trackers/Trackers.h"

#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Trackers/AdTracker.h"
#include "Game/Trackers/AnalyticsServices.h"
#include "Game/Trackers/IAPTracker.h"
#include "Game/Trackers/LevelFinishTracker.h"
#include "Game/Trackers/PlayTrackers.h"
#include "Game/Trackers/ResourceTracker.h"

// The callbacks capture nothing, so they stay valid after this returns.
void Trackers::Register() {
    Scenes::Place(SceneKey::START, "Revenue", [](Object& root) {
        root.Add<AdRevenueTracker>();
        root.Add<ZVFirebaseInitializeListenner>();
    });
    Scenes::Place(SceneKey::MENU, "Trackers", [](Object& root) {
        root.Add<AdTracker>();
        root.Add<Tracking::AdAlertTracker>();
        root.Add<IAPTracker>();
        root.Add<Tracking::ButtonClickTracker>();
        root.Add<Tracking::PlayTimeTracker>();
        root.Add<Tracking::PlayBoosterTracker>();
        root.Add<Tracking::ReplayCoinOfferTracker>();
        root.Add<Tracking::HomeClickTracker>();
        root.Add<ResourceTracker>();
        root.Add<LevelFinishTracker>();
        root.Add<PanelTracker>();
    });
}
