/*
 * Runs a bolt's whole cycle: it is built by Layout, placed by SetUp, then moved between holes by
 * Detach and Attach. Attaching links the bolt with a board hole and joins it to blocks by hinges,
 * and detaching undoes each of those links. The object itself jumps to the new hole at once, while
 * its figure trails behind to show the flight. A press only raises onSelected, and its listeners
 * decide what follows.
 */
#include "Game/Puzzle/Board/Bolt.h"

#include "Engine/Core/Random.h"
#include "Engine/UI/Input.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Pool/Effect.h"
#include "Game/Frameworks/Sound/Sound.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/ColorHandler.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/LevelMap.h"
#include "Game/Puzzle/Board/Skins.h"

namespace {
namespace Config = Game::Tormelk::Config;
namespace Ease = Engine::Ease;
using Engine::SpriteRenderer;

constexpr float HeadSide = 0.44f;
constexpr float LiftHeight = 0.4f;
constexpr float MaxTiltDegrees = 30;
constexpr float FlightSeconds = 0.1f;
constexpr float ScrewSeconds = 0.18f;
constexpr float SoundGapSeconds = 0.3f;
constexpr float ScrewVolume = 0.5f;
constexpr float RemoveVolume = 0.8f;

/// All bolts share the gap, so that a whole board moving at once makes one sound.
void PlayScrewSound(const std::vector<AudioClip>& clips) {
    // Starts one gap in the past, so that the first sound need not wait. After a sound at 10.0
    // further calls stay silent until past 10.3, whether they screw in or out. Silent calls do not
    // extend the gap.
    static double SFX_TIME = -SoundGapSeconds;
    if (Time::Now() - SFX_TIME > SoundGapSeconds) {
        SFX_TIME = Time::Now();
        Sound::Controller::PlayAnyOf(clips, ScrewVolume);
    }
}

Object& AddPicture(Object& parent, std::string name, Engine::Sprite sprite) {
    return parent.AddChild(std::move(name)).Add<SpriteRenderer>(std::move(sprite)).Root();
}

}  // namespace

void Bolt::Layout() {
    Object& root = Root();
    SetSortingOrder(0);
    collider = root.Add<Engine::Collider>(Engine::Circle{Config::ShankRadius}, PhysicsLayer::Bolt);
    collider->friction = Config::SurfaceFriction;
    root.Add<Engine::TapArea>(TapPriority::Bolt, Config::TapRadius).onPress.Add(this, &Bolt::Select);

    // Hangs on the root and not on the figure, so the socket stays at the hole while the rest
    // trails.
    socket = AddPicture(root, "Socket", "board/hole");
    socket->localScale = Vec2::All(0.9f);
    figure = root.AddChild("Figure");
    shadow = AddPicture(*figure, "Shadow", "board/bolt_shadow");
    thread = AddPicture(*figure, "Thread", "board/bolt_thread");
    head = figure->AddChild("Head");
    Object& skin = AddPicture(*head, "Skin", "board/bolt_steel");
    // The tilt is on the skin, because ShowLift overwrites the rotation of the head above it. It
    // keeps a board of bolts from looking uniform.
    skin.localRotation = Engine::EffectRandom().Range(-MaxTiltDegrees, MaxTiltDegrees);
    skin.Add<ColorHandler>();
    mainSR = skin.Require<SpriteRenderer>();
    mainSR->size = Vec2::All(HeadSide);

    highLightPS = root.AddChild("Sparkle").Add<Engine::ParticleSystem>(
        Engine::ParticleSystem::Settings{.sprites = {"effects/sparkle"},
                                         .colors = {Look::Colors::White, Look::Colors::Gold},
                                         .perSecond = 4,
                                         .size = {0.14f, 0.26f},
                                         .speed = {0.2f, 0.5f},
                                         .area = Vec2::All(HeadSide)});
    AddAnimations();
}

void Bolt::AddAnimations() {
    // Two values drive the states: the lift, and the share of the way back to the old hole at
    // which the figure is drawn. Each state sets both, so nothing is left over from the state
    // before.
    const auto lift = [this](float value) { ShowLift(value); };
    const auto trail = [this](float share) { figure->At(cameFrom * share); };
    anim = Root().Add<Engine::Animator>();
    anim->State(IDLE_ANIM).Track({{0, 0}}, lift).Track({{0, 0}}, trail);
    anim->State(DETACH_ANIM).Track({{0, 0}, {ScrewSeconds, 1, Ease::OutBack}}, lift).Track({{0, 0}}, trail);
    // The root is already at the new hole. The figure flies in from the old one during the first
    // 0.1 seconds, then screws down until 0.28.
    anim->State(ATTACK_ANIM)
        .Track({{0, 1}, {FlightSeconds, 0, Ease::Out}}, trail)
        .Track({{FlightSeconds, 1}, {FlightSeconds + ScrewSeconds, 0}}, lift)
        .At(FlightSeconds, [this] { cameFrom = {}; });
    anim->State(HIGHLIGHT_ANIM)
        .Track({{0, 0}}, lift)
        .Track({{0, 0}}, trail)
        .Scale(head, {{0, 1}, {0.35f, 1.2f}, {0.7f, 1}})
        .Loop();
}

void Bolt::ShowLift(float lift) {
    // At a lift of 0.5 the head is 0.2 up, half a turn round and 1.07 times its size. The
    // screw-out easing overshoots, so the lift can briefly pass 1.
    head->At({0, LiftHeight * lift});
    head->localRotation = 360 * lift;
    head->localScale = Vec2::All(1 + 0.14f * lift);
    thread->At({0, (LiftHeight / 2 - 0.05f) * lift});
    thread->localScale.y = lift;
    shadow->At(Lerp(Vec2{0.01f, -0.035f}, Vec2{0.14f, 0.08f}, lift));
    shadow->alpha = 1 - 0.4f * lift;
    // Both are hidden once the bolt is fully in, when the head covers their place.
    thread->alpha = socket->alpha = lift > 0 ? 1 : 0;
}

bool Bolt::HoldsBlock() const {
    // Blocks that are destroyed or no longer running do not count, even while they are still in
    // the list.
    return std::ranges::any_of(connectedBlocks, [](const Ref<Block>& block) { return block && block->IsRunning(); });
}

int Bolt::SortingOrder() const {
    // Undoes the offset of SetSortingOrder. The group must have a value, which Layout gives it.
    return *Root().sortingGroup - BoardOrder::Bolts;
}

void Bolt::SetSortingOrder(int order) {
    Root().sortingGroup = BoardOrder::Bolts + order;
}

void Bolt::Select() {
    // The press is dropped when the bolt is barred, has no map yet, or its map is locked.
    if (canSelect && levelMap && !levelMap->IsLocked()) {
        onSelected(*this);
    }
}

void Bolt::SetUp(Vec2 position, Game::Level::LevelMap& map, HoleSpot* attachedHole,
                 const std::vector<Ref<Block>>& blocks) {
    levelMap = map;
    SetTexture();
    canSelect = true;
    Root().SetPosition(position);
    // The given blocks count only together with a given hole. Otherwise the first board hole found
    // at the position is taken, and with none there the bolt stays unattached.
    if (attachedHole) {
        Attach(*attachedHole, false, blocks);
    } else {
        for (Hole* hole : Hole::AllAt(position)) {
            if (auto* spot = dynamic_cast<HoleSpot*>(hole)) {
                Attach(*spot, false);
                break;
            }
        }
    }
    SetSortingOrder(0);
    Root().SetActive(true);
    PlayIdleAnim();
}

void Bolt::SetTexture() {
    Skins::ShowEquipped(EItemGroupType::Bolt, *mainSR);
}

void Bolt::Attach(HoleSpot& hole, bool playAnim, const std::vector<Ref<Block>>& blocks) {
    // Must be worked out before the root moves. It is the old place seen from the new one, in the
    // bolt's own axes: going from x = 1 to x = 3 without rotation gives -2, so the figure still
    // appears at 1.
    cameFrom = Root().WorldMatrix().Inverse().Direction(Root().Position() - hole.GetPosition());
    connectedHole = hole;
    hole.SetConnectedBolt(this);
    // Comes before Hold, which puts each hinge at the bolt's current position.
    Root().SetPosition(hole.GetPosition());
    // Detach switched it off.
    collider->SetEnabled(true);
    for (const Ref<Block>& block : blocks) {
        Hold(*block);
    }
    if (playAnim) {
        PlayAttachAnim(false);
    } else {
        // Without a flight there is no way back to show, so the figure stays on the root.
        cameFrom = {};
    }
}

void Bolt::Attach(HoleSpot& hole, bool playAnim) {
    std::vector<Ref<Block>> blocks;
    // Several blocks may overlap here. Each one with a hole at this point is pinned, and its hole
    // is told about the bolt.
    for (Hole* each : Hole::AllAt(hole.GetPosition())) {
        if (auto* inBlock = dynamic_cast<HoleBlock*>(each)) {
            inBlock->SetConnectedBolt(this);
            connectedHoles.emplace_back(inBlock);
            blocks.push_back(inBlock->Block);
        }
    }
    // The qualified name calls this class's own version, even where a derived class overrides it.
    Bolt::Attach(hole, playAnim, blocks);
}

void Bolt::Hold(Block& block) {
    connectedJoints.emplace_back(block.AddHole(Root().Position()));
    connectedBlocks.emplace_back(block);
    // The bolt stands inside the block's outline, so without this the two colliders would push
    // each other apart.
    Engine::Physics::IgnoreCollision(*block.collider, *collider);
}

void Bolt::Detach() {
    // Here and below, each member is emptied before its old contents are released, so the bolt
    // already counts as free while others are told.
    if (const Ref<HoleSpot> hole = std::exchange(connectedHole, nullptr)) {
        hole->SetConnectedBolt(nullptr);
    }
    for (const Ref<HoleBlock>& hole : std::exchange(connectedHoles, {})) {
        // A block's hole may have passed to another bolt since, and that link must stay.
        if (hole && hole->ConnectedBolt() == this) {
            hole->SetConnectedBolt(nullptr);
        }
    }
    for (const Ref<Engine::HingeJoint>& joint : std::exchange(connectedJoints, {})) {
        if (joint) {
            joint->DestroyComponent();
        }
    }
    for (const Ref<Block>& block : std::exchange(connectedBlocks, {})) {
        if (block) {
            // Reverses Hold, so the bolt can touch this block again when it stands in another
            // hole.
            Engine::Physics::IgnoreCollision(*block->collider, *collider, false);
        }
    }
    // A lifted bolt must not block what moves beneath it. Attach turns the collider on again.
    collider->SetEnabled(false);
}

void Bolt::Remove() {
    Sound::Controller::PlayOneShot("bolt_remove", RemoveVolume);
    // Listeners then meet a bolt that is already inactive. BoardMap drops it from its list on this
    // message.
    Root().SetActive(false);
    Messenger::Broadcast<EventKey::OnBoltRemoved>(*this);
}

void Bolt::PlayIdleAnim() {
    highLightPS->Stop();
    // Stopping ends new sparkles, and clearing takes away those still in the air.
    highLightPS->Clear();
    anim->Play(IDLE_ANIM);
}

void Bolt::PlayHightLightAnim() {
    anim->SetTrigger(HIGHLIGHT_ANIM);
    highLightPS->Play();
}

void Bolt::PlayDetachAnim() {
    PlayScrewSound({"bolt_out1", "bolt_out2"});
    anim->SetTrigger(DETACH_ANIM);
    // Keeps the lifted bolt above the others until PlayAttachAnim puts it back.
    SetSortingOrder(1);
    Game::Effect::Play(DETACH_EFFECT, Root().Position());
}

void Bolt::PlayAttachAnim(bool useEffect) {
    PlayScrewSound({"bolt_in1", "bolt_in2"});
    anim->SetTrigger(ATTACK_ANIM);
    SetSortingOrder(0);
    // Attach passes false, so the puff is left to callers that ask for it.
    if (useEffect) {
        Game::Effect::Play(ATTACH_EFFECT, Root().Position());
    }
}

void Bolt::SetColor(int id, Look::Tone material) {
    // Both overloads also replace the pin's id with the colour's.
    ID = id;
    ColorHandler::ApplyBelow(Root(), material);
}

void Bolt::SetColor(int id, Color color) {
    ID = id;
    ColorHandler::ApplyBelow(Root(), color);
}
