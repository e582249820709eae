/*
 * Offers a booster to a player who is stuck, and holds the level paused until there is an answer.
 * Layout builds the payment row, SetUp fills it with the offer, and SetObject adds the advice and
 * the picture. Payment and refusal both go through Answer, which closes the screen, resumes the
 * level, runs the matching callback and saves.
 */
#include "Game/Screens/Level/ObjectStuckPanel.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/Counters.h"
#include "Game/Economy/PurchaseButton.h"
#include "Game/Economy/ShopPanel.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Boosters/BoosterOffer.h"
#include "Game/Puzzle/Flow/LevelPause.h"
#include "Game/Screens/Level/ObjectHelp.h"

namespace {
using DataManagement::EResource;

void OnFailed(EResource resourceType) {
    // Only a failed payment in tickets or coins leads to the shop; for other resources nothing
    // happens here.
    if (resourceType == EResource::Ticket || resourceType == EResource::Coin) {
        ShopPanel::OpenWithNotice(resourceType).Forget();
    }
}

}  // namespace

void ObjectStuckPanel::SetUp(EBooster offered, EResource resource, Action whenPurchased, Action whenDeclided) {
    booster = offered;
    onPurchased = std::move(whenPurchased);
    onDeclided = std::move(whenDeclided);
    pause = Game::LevelPause::Hold();
    Game::OfferBooster(*payments, booster, resource, true, std::bind_front(&ObjectStuckPanel::OnPurchased, this),
                       OnFailed);
    Show();
}

void ObjectStuckPanel::SetObject(const std::string& objectID) {
    // The help texts say what to do about the object, unlike the tutorial texts under TutAddress.
    const auto data = Assets::Load<SpecialObjectTexts>(SpecialObjectTexts::HelpAddress)->GetData(objectID);
    descriptionText->SetText(data.description);
    iconImg->sprite = data.objectIcon;
}

void ObjectStuckPanel::Layout() {
    const auto card = Look::PopUp(*this, "Stuck!", {.closable = false, .headroom = 130});
    Counters::Resource(card, EResource::Coin).At(Anchor::Top, {0, 150});
    iconImg = Look::Showcase(card, {});
    descriptionText = Look::Paragraph(card, "");
    payments = Game::PaymentRow::Build(card, "object_stuck");
    Look::TextButton(card, "Decline", "Give up").OnClick(this, &ObjectStuckPanel::Declide);
}

void ObjectStuckPanel::OnPurchased(EResource resourceType) {
    Answer(onPurchased);
    Messenger::Broadcast<EventKey::SendPlayBoosterTracker>(booster, resourceType);
    Sound::Controller::PlayOneShot("booster_bought");
}

void ObjectStuckPanel::Answer(Action answer) {
    // Whichever answer comes first starts the hiding; a later one stops here, so its callback does
    // not run.
    if (IsHiding()) {
        return;
    }

    // Close of this class would decline and come back to Answer, hence the base method.
    Panel::Close();
    // Resumed first, so that an answer which ends the round leaves it paused.
    pause.Release();
    Engine::Guarded([&] { Invoke(answer); });
    // After the callback, so that the save includes what it changed in the player's data.
    Service::PlayerDataService::Save();
}
