/*
 * Shows the background picture and keeps it in step with the player's inventory. `Layout` creates
 * the image that `Show` writes to, so it has to run first. Each enable starts `FollowInventory`,
 * which shows the equipped background, then listens for later equips and for the end of a game;
 * `OnDisable` takes those listeners away again.
 */
#include "Game/Puzzle/Board/GameBackGround.h"

#include "Engine/UI/Canvas.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Developer/DisplayAids.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Look/Theme.h"
#include "Game/Puzzle/Board/Skins.h"

void GameBackGround::Layout() {
    Root().Add<Engine::Canvas>(Look::Order::Backdrop);
    picture = Root().AddChild("Picture").Stretch().Add<Engine::Image>("kit/backdrop", Engine::Image::Fit::Cover);
    picture->Root().Add<DevelopmentOptions::BackGroundDevelopmentOption>();
}

Task<> GameBackGround::FollowInventory() {
    if (!Service::PlayerDataService::IsReady()) {
        // The save is read only once its service is ready.
        co_await WaitUntil(Service::PlayerDataService::IsReady, WhileEnabled());
    }
    const auto showEquipped = [this] { Show(Skins::Equipped(EItemGroupType::BackGround)); };
    showEquipped();
    Messenger::AddListener<EventKey::OnGameDestroy>(this, showEquipped);
    PlayerSave().inventoryData.onEquip.Add(this,
                                           [this](EItemGroupType group, const DataManagement::InventoryItem& item) {
                                               // Items of other groups are equipped through the
                                               // same event.
                                               if (group == EItemGroupType::BackGround) {
                                                   Show(Skins::TextureOf(item.id));
                                               }
                                           });
}

// An empty sprite is ignored, so the previous picture stays.
void GameBackGround::Show(const Engine::Sprite& background) {
    if (background) {
        picture->sprite = background;
    }
}

void GameBackGround::OnDisable() {
    Messenger::RemoveListeners(this);
    if (Service::PlayerDataService::IsReady()) {
        PlayerSave().inventoryData.onEquip.RemoveAll(this);
    }
}
