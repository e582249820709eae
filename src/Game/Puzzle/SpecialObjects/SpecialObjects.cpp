/*
 * Registers a builder for each kind of special object, for the effects they set off and for the
 * key tokens. Register is the single entry point, and the helpers above it only hand functions and
 * settings to the asset and effect registries. Board objects are filed under an address made from
 * their class name, effects and tokens under constants that their own classes hold.
 */
#include "Game/Puzzle/SpecialObjects/SpecialObjects.h"

#include "Game/Frameworks/Pool/Effect.h"
#include "Game/Look/Effects.h"
#include "Game/Puzzle/Board/BoardEffects.h"
#include "Game/Puzzle/SpecialObjects/BlockRope.h"
#include "Game/Puzzle/SpecialObjects/BlockSpider.h"
#include "Game/Puzzle/SpecialObjects/Bombs.h"
#include "Game/Puzzle/SpecialObjects/CollectableItem.h"
#include "Game/Puzzle/SpecialObjects/IceBlock.h"
#include "Game/Puzzle/SpecialObjects/Keys.h"
#include "Game/Puzzle/Tutorials/SpecialObjectTutHandler.h"

namespace SpecialObjects {
namespace {

/// A level names an object by its class.
template <class T, class... Args>
void RegisterObject(Args... args) {
    // The address derives from the class's short name, so renaming a class also changes the
    // address its levels must use. The arguments are captured by value because the builder
    // outlives this call.
    Assets::RegisterTemplate(Game::Level::ObjectData{Engine::ShortName(typeid(T))}.Address(), [args...](Object& root) {
        root.Add<T>().Layout(args...);
        // The tutorial handler requires a SpecialObject on the same root, so a class that is not
        // derived from one goes without.
        if constexpr (std::derived_from<T, SpecialObject>) {
            root.Add<SpecialObjectTutHandler>();
        }
    });
}

/// The key item rises and swells in a shower of sparks.
void BuildKeyEffect(Object& root) {
    root.SetActive(false);
    root.sortingGroup = Look::Order::BoardEffects;
    Engine::ParticleSystem::Settings sparks = Look::SparkleBurst(1.1f);
    sparks.perSecond = 22;
    sparks.seconds = 1.4f;
    // Sparks and animation both run on the scaled clock, which keeps them in step when game time
    // slows or stops.
    sparks.clock = Clock::Scaled;
    auto& effect = root.Add<KeyItemEffect>();
    effect.ps = root.Add<Engine::ParticleSystem>(sparks);
    effect.clip = {"key_found"};
    Object& item = root.AddChild("Item");
    effect.sr = item.Add<Engine::SpriteRenderer>();
    effect.sr->size = Vec2::All(1);
    // Key frames give the time first: the item swells to 1.8 by 0.4 s, holds that until 1.5 s
    // while it rocks 12 degrees each way, and is back at its own size at 1.9 s.
    item.Add<Engine::Animator>(Clock::Scaled)
        .State("Rise")
        .Scale(item, {{0, 1}, {0.4f, 1.8f, Engine::Ease::OutBack}, {1.5f, 1.8f}, {1.9f, 1}})
        .Rotation(item, {{0, 0}, {0.5f, -12}, {1, 12}, {1.5f, 0}});
}

void RegisterEffects() {
    using Game::Effect::Register;
    constexpr int Order = Look::Order::BoardEffects;
    const std::vector<Color> fire{Look::PaletteOf(Look::Tone::Orange).top, Look::PaletteOf(Look::Tone::Red).bottom,
                                  Look::Colors::Ink};
    const std::vector<Color> frost{Look::Colors::White, Look::PaletteOf(Look::Tone::Blue).top};
    // Over the screens, as the one that announces the loss dims the board at once.
    Register(Bomb::ExplosionEffect, Look::Order::Tokens, BoardEffects::Puff(fire, 40, 1.3f), {"bomb_blast"});
    Register(IceBlock::ShatterEffect, Order, BoardEffects::Chips(frost, 6, 0.6f), {"ice_knock"});
    Register(IceBlock::DestroyEffect, Order, BoardEffects::Chips(frost, 20, 1.1f), {"ice_break"});
    Register(ScrewLock::UnlockEffect, Order, Look::SparkleBurst(0.9f), {"lock_open"});
    // This one has a sprite and an animation besides its particles, so it brings a whole builder
    // instead of burst settings.
    Assets::RegisterTemplate(ZoneKey::CollectEffect, BuildKeyEffect);
}

}  // namespace

void Register() {
    RegisterObject<MoveBomb>("objects/move_bomb");
    RegisterObject<TimeBomb>("objects/time_bomb");
    RegisterObject<BlockRope>();
    RegisterObject<BlockSpider>();
    RegisterObject<IceBlock>();
    RegisterObject<ScrewLock>();
    RegisterObject<ScrewKey>();
    RegisterObject<HiddenScrewKey>();
    RegisterObject<ZoneKey>();
    RegisterEffects();
    // Both key tokens share this style. ZoneKeyToken is a component of its own, so its template is
    // written out here and keeps a copy of the local style.
    const ResourceToken::Style key{.sprite = "objects/key", .size = 0.8f, .strayOffset = 0.3f, .disappearEffect = ""};
    ResourceToken::Register(LockKey::Token, key);
    Assets::RegisterTemplate(ZoneKeyToken::Address, [key](Object& root) { root.Add<ZoneKeyToken>().Layout(key); });
}

}  // namespace SpecialObjects
