/*
 * Shows how many bolts of each colour have been matched, out of the number on the board. The
 * handler counts the bolts by ID and adds one counter for each colour it finds. Each counter then
 * listens for matched bolts of its own colour, sends a token flying from the bolt to its icon, and
 * counts up in the token's callback.
 */
#include "Game/GameModes/ScrewColor/ScrewStackView.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Pool/GameObjectSpawner.h"
#include "Game/GameModes/Colours/Colours.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Board/LevelMap.h"
#include "Game/Puzzle/Effects/ResourceToken.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/LevelSpawner.h"

void ScrewStackView::SetUp(int key, int all) {
    ID = key;
    total = all;
    const auto icon = Look::Icon(Root(), "colours/bolt0", 96).At({0, 28});
    icon->color = Game::Colours::Of(ID);
    Look::Icon(icon, Game::Colours::MarkOf(ID), 56);
    iconImg = icon;
    totalText = Look::Label(Root(), "", Look::Text::Small, {124, 52}).At({0, -48});
    Show();
    Messenger::AddListener<EventKey::OnBoltMatched>(this, [this](Bolt& bolt, HoleSpot&) {
        if (bolt.ID == ID) {
            FlyIn(bolt.Root().Position()).Forget();
        }
    });
}

Task<> ScrewStackView::FlyIn(Vec2 from) {
    const auto token = co_await Engine::WithCancellation(Game::Pool::Take<ResourceToken>(Token), WhileAlive());
    token->picture->color = Game::Colours::Of(ID);
    // The counter may be gone before the token arrives, so the callback tests its reference first.
    token->Spawn(from, iconImg, [self = Ref(this)] {
        if (self) {
            ++self->current;
            self->Show();
            Look::Bump(*self->iconImg);
        }
    });
}

// Run this once the board's bolts are spawned and painted: the totals are taken here and not
// updated later.
void ScrewStackViewHandler::Layout() {
    // In the order in which the colours first turn up among the bolts.
    std::vector<std::pair<int, int>> totals;
    for (const Ref<Bolt>& bolt :
         Game::Controller::Instance->gameController->LevelSpawner().CurrentLevelMap()->Bolts()) {
        const auto found = std::ranges::find(totals, bolt->ID, &std::pair<int, int>::first);
        // A new colour starts at 0 and is raised at once: bolts 2, 0, 2 give the pairs (2, 2) and
        // (0, 1).
        ++(found == totals.end() ? totals.emplace_back(bolt->ID, 0) : *found).second;
    }
    for (const auto [colour, total] : totals) {
        Look::Surface(Root(), {130, 176}, Look::Colors::Shade).Add<ScrewStackView>().SetUp(colour, total);
    }
}
