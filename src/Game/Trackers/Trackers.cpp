#include "Game/Trackers/Trackers.h"

#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Trackers/AdTracker.h"
#include "Game/Trackers/AnalyticsServices.h"
#include "Game/Trackers/IAPTracker.h"
#include "Game/Trackers/LevelFinishTracker.h"

void Trackers::Register() {
    Scenes::Place(SceneKey::START, "Revenue", [](Object& root) {
        root.Add<AdRevenueTracker>();
        root.Add<ZVFirebaseInitializeListenner>();
    });
    Scenes::Place(SceneKey::MENU, "Trackers", [](Object& root) {
        root.Add<AdTracker>();
        root.Add<Tracking::AdAlertTracker>();
        root.Add<IAPTracker>();
        root.Add<LevelFinishTracker>();
    });
}
