/*
 * Holds the particle recipes of the board and registers them under the keys that bolts, holes,
 * blocks and the collector declare. Chips and Puff each turn colours, a count and a reach into
 * settings, and Register chooses those numbers for each effect. Pieces then play an effect by its
 * key alone, so its look can be changed here without touching them.
 */
#include "Game/Puzzle/Board/BoardEffects.h"

#include "Game/Frameworks/Pool/Effect.h"
#include "Game/Look/Effects.h"
#include "Game/Puzzle/Board/BlockCollector.h"
#include "Game/Puzzle/Board/BlockCollisionHandler.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Effects/ResourceToken.h"

namespace BoardEffects {
namespace {
using Settings = Engine::ParticleSystem::Settings;

/// It starts at the collector, out of sight, and rises into the bottom of the screen.
Settings Fountain() {
    // At 11 to 15 units a second against a gravity of 16, a piece peaks after about 0.7 to 0.9
    // seconds. The shortest life is 1.1, so it is seen turning and starting to fall.
    Settings fountain{.sprites = {"effects/confetti", "effects/sparkle"},
                      .colors = {},
                      .burst = 26,
                      .life = {1.1f, 1.5f},
                      .size = {0.16f, 0.3f},
                      .speed = {11, 15},
                      .degrees = {78, 102},
                      .spin = {-400, 400},
                      .area = {0.8f, 0},
                      .gravity = 16};
    for (const Look::Tone tone :
         {Look::Tone::Green, Look::Tone::Orange, Look::Tone::Red, Look::Tone::Teal, Look::Tone::Pink}) {
        // The list starts empty and takes one shade from each tone, so the confetti follows the
        // theme's palette.
        fountain.colors.push_back(Look::PaletteOf(tone).top);
    }
    return fountain;
}

}  // namespace

Settings Chips(std::vector<Color> colors, int count, float reach) {
    // Size, speed and gravity all grow with the reach while life and drag stay fixed, so a larger
    // burst keeps the same timing and form. A reach of 0.45 gives speeds from 0.81 to 1.8.
    return {.sprites = {"board/chip"},
            .colors = std::move(colors),
            .burst = count,
            .life = {0.35f, 0.6f},
            .size = {0.14f * reach, 0.26f * reach},
            .speed = {1.8f * reach, 4 * reach},
            .spin = {-500, 500},
            .gravity = 7 * reach,
            .drag = 2};
}

Settings Puff(std::vector<Color> colors, int count, float reach) {
    // A cloud opens from half to full size in the first 30% of its life, then shrinks to 40% as it
    // fades out. At a reach of 0.2 the largest is 0.15 wide.
    return {.sprites = {"effects/dot"},
            .colors = std::move(colors),
            .burst = count,
            .life = {0.3f, 0.5f},
            .size = {0.4f * reach, 0.75f * reach},
            .speed = {2 * reach, 5 * reach},
            .drag = 5,
            .sizeOverLife = {{0, 0.5f}, {0.3f, 1}, {1, 0.4f}},
            .alphaOverLife = {{0.3f, 1}, {1, 0}}};
}

void Register() {
    using Look::Order::BoardEffects;
    const Color dust = Look::Colors::Card.WithAlpha(0.8f);
    Game::Effect::Register(Bolt::DETACH_EFFECT, BoardEffects,
                           Chips({Look::Colors::Card, Color::Hex(0xc98f52)}, 7, 0.45f));
    Game::Effect::Register(Bolt::ATTACH_EFFECT, BoardEffects, Puff({dust}, 6, 0.25f));
    // Weaker than the puff of an attached bolt: half as many clouds and a shorter reach.
    Game::Effect::Register(BlockCollisionHandler::ImpactEffect, BoardEffects, Puff({dust}, 3, 0.2f));
    Game::Effect::Register(Hole::DisableEffect, BoardEffects, Look::SparkleBurst(0.6f));
    Game::Effect::Register(BlockCollector::BlockCollectEffect, BoardEffects, Fountain(), {"block_collected"});
    ResourceToken::Register(BlockCollector::MaterialToken,
                            {.sprite = Look::Toned("blocks/SmallSquare", Look::Tone::Orange),
                             .size = 0.4f,
                             .strayOffset = 0.3f,
                             .speed = 2.6f});
}

}  // namespace BoardEffects
