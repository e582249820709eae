/*
 * Registers the coin scatter and the arrival sparkle under their addresses and places the confetti
 * in the menu scene. It has to run before those addresses are used.
 */
#include "Game/Puzzle/Effects/Effects.h"

#include "Game/Frameworks/Pool/Effect.h"
#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Look/Effects.h"
#include "Game/Puzzle/Effects/Feedbacks.h"
#include "Game/Puzzle/Effects/ResourceToken.h"

void Effects::Register() {
    Assets::RegisterTemplate(CoinScatter::Address, [](Object& root) {
        // Copies start switched off; `CoinScatter::SetUp` switches them on.
        root.SetActive(false);
        root.Add<CoinScatter>();
    });
    Engine::ParticleSystem::Settings sparkle = Look::SparkleBurst(0.45f);
    sparkle.burst = 4;
    Game::Effect::Register(ResourceToken::ArrivalSparkle, Look::Order::Tokens, sparkle, {"token1", "token2", "token3"},
                           0.5f);
    Scenes::Place(SceneKey::MENU, "Confetti", [](Object& root) { root.Add<Confetti>().Layout(); });
}
