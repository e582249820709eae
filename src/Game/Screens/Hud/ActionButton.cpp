/*
 * Builds a booster button, sends its action as a message when clicked and keeps its badge in step
 * with the player's tokens. The button spends nothing itself: whoever listens for the message does
 * the work, and the badge follows from the update of the saved resources.
 */
#include "Game/Screens/Hud/ActionButton.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Boosters/BoosterOffer.h"

namespace {
constexpr float Side = 176;
constexpr int MostShown = 99;
}  // namespace

ActionButton& ActionButton::Build(Object& parent, Game::EGameAction action) {
    const Sprite icon = Game::BoosterIcon(Game::BoosterOffer::For(action)->booster);
    const auto button = Look::IconButton(parent, std::string(EnumName(action)), icon, Look::Tone::Orange, Side);
    button.icon->Root().Sized(Vec2::All(Side * 0.72f));
    auto& view = button.Add<ActionButton>(action);
    view.tokenText = Look::Badge(button).label;
    button.OnClick(&view, [action] { Action(action); });
    return view;
}

void ActionButton::Action(Game::EGameAction action) {
    Messenger::Broadcast<EventKey::SendGameAction>(action, nullptr);
}

void ActionButton::OnCreate() {
    // Runs on a change of whichever resource, and reads the right token again.
    PlayerSave().resourceData.onUpdated.Add(this, [this](DataManagement::EResource, int, int) { ShowTokens(); });
    ShowTokens();
}

void ActionButton::ShowTokens() {
    const int tokens = PlayerSave().resourceData.Get(Game::BoosterOffer::For(action)->token);
    // 120 tokens show as 99, and none as a plus sign.
    tokenText->SetText(tokens > 0 ? std::to_string(std::min(tokens, MostShown)) : "+");
}
