/*
 * Lays out a veil with its lock and animations, and loads the right veil for a zone. VeilZone does
 * not wait for the load, so Hide may come before the veil exists; isHidden then carries the
 * request over to the end of Load.
 */
#include "Game/GameModes/Adventure/Veil.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/UI/Input.h"
#include "Game/Frameworks/Sound/Sound.h"
#include "Game/GameModes/Adventure/World.h"
#include "Game/Puzzle/Board/Config.h"

namespace {

constexpr auto HideState = "Hide";
constexpr float LiftSeconds = 0.9f;
constexpr float LockSize = 1.5f;

}  // namespace

void Veil::Layout(Look::Tone tone) {
    using Game::Tormelk::Config::BoardArea;
    Root().At(BoardArea.Centre()).sortingGroup = Look::Order::BoardEffects - 1;
    Root().Add<Engine::TapArea>(TapPriority::Cover + 1, BoardArea.Size());
    Root().Add<Engine::SpriteRenderer>(Look::Toned("adventure/veil", tone));
    Object& lock = Root().AddChild("Lock");
    lock.Add<Engine::SpriteRenderer>("icons/lock", 1).size = Vec2::All(LockSize);

    auto& animator = Root().Add<Engine::Animator>();
    animator.State("Idle").Rotation(lock, {{0, -4}, {1.1f, 4}, {2.2f, -4}}).Loop();
    // The lock swells to 1.3 and shrinks to nothing by 0.5 s. From 0.3 s the veil grows and fades,
    // and it is switched off at 0.9 s, when its alpha has reached 0.
    animator.State(HideState)
        .At(0, [] { Sound::Controller::PlayOneShot("veil_lift"); })
        .Scale(lock, {{0, 1}, {0.3f, 1.3f}, {0.5f, 0}})
        .Scale(Root(), {{0.3f, 1}, {LiftSeconds, 1.15f}})
        .Alpha(Root(), {{0.3f, 1}, {LiftSeconds, 0}})
        .At(LiftSeconds, [this] { Deactive(); });
}

void Veil::Hide() {
    Root().Require<Engine::Animator>().SetTrigger(HideState);
}

void VeilZone::Hide() {
    isHidden = true;
    if (veil) {
        veil->Hide();
    }
}

Task<> VeilZone::Load() {
    const Ref<Object> loaded =
        co_await Assets::InstantiateAsync(fmt::format(VeilObjAddress, Game::Adventure::RunningWorld()), Root());
    veil = loaded->Require<Veil>();
    // Hide came during the load, so the veil goes at once, without sound or animation.
    if (isHidden) {
        veil->Deactive();
    }
}
