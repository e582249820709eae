/*
 * Checks a price against the player's balance and takes it, with every refusal ahead of the
 * deduction, so a false result leaves the balance untouched.
 */
#include "Game/Economy/PurchaseHandler.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/LifeService.h"
#include "Game/Frameworks/Sound/Sound.h"
#include "Game/Frameworks/Utilities/Enum.h"

namespace Game {

using DataManagement::EResource;

bool PurchaseHandler::IsValid(EResource resource, int price) {
    return price >= 0 && PlayerSave().resourceData.Get(resource) >= price;
}

bool PurchaseHandler::Purchase(EResource resource, int price) {
    if (price < 0) {
        Log::Info("A price of {} {} is refused: paying never adds to the balance", price, EnumName(resource));
        return false;
    }
    if (!IsValid(resource, price)) {
        return false;
    }
    // A life payment under unlimited lives still succeeds and plays the sound, but deducts
    // nothing.
    if (resource != EResource::Life || !LifeService::HasUnlimitLife()) {
        PlayerSave().resourceData.Add(resource, -price);
    }
    Sound::Controller::PlayOneShot(Sound::SoundData::Default().purchaseSFX);
    return true;
}

}  // namespace Game
