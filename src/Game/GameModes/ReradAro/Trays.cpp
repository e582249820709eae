/*
 * Builds the trays, lines them up and moves them on. Adding a tray creates its shell and its
 * inactive slot marks; the first enabling of the handler gives it a place and spawns the real
 * holes. The handler's index marks the open tray, where the rules look for slots. Once that tray
 * is full, MoveNext closes it, slides the queue to the right and advances the index.
 */
#include "Game/GameModes/ReradAro/Trays.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Frameworks/Sound/Sound.h"
#include "Game/GameModes/Colours/Colours.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Hole.h"

namespace {

using Engine::SpriteRenderer;

// In world units. A slot is as wide as the gap between two, so that every row of slots is centred.
constexpr float PinSize = 0.31f;
constexpr float SlotGap = PinSize;
constexpr float SideWidth = 0.67f;
constexpr float TrayHeight = 1;
constexpr float TrayGap = 0.25f;
constexpr Vec2 Exit{5, 0};
constexpr float CloseEnough = 0.1f;
constexpr float SlotRaise = 0.04f;

// Longer than the half second that the lid takes to close, so the tray leaves shut.
constexpr float ClosingSeconds = 1.5f;
// The share of the remaining way covered in each frame.
constexpr float SlidePerFrame = 0.08f;

constexpr auto BoxKey = "Box";
constexpr auto LidKey = "Lid";

/// From the centre of a tray to that of the one behind it.
float Stride(const BoltTray& front, const BoltTray& behind) {
    return front.Size() / 2 + TrayGap + behind.Size() / 2;
}

}  // namespace

HoleSpot& PinTray::Init(Vec2 position) {
    Root().At({position.x, position.y + SlotRaise});
    return SpawnHoleOnBoard();
}

HoleSpot& PinTray::SpawnHoleOnBoard() {
    // Spawned beside the mark and not under it, as the mark is inactive and would hide its
    // children. It still moves with the tray.
    auto& hole = Game::Colours::Spawn(HoleSpot::Address, *Root().Parent()).Require<HoleSpot>();
    hole.SetUp(id, level, Root().Position(), false);
    hole.type = EHole::Tray;
    return hole;
}

// Has to precede SetUp, which counts the marks made here and finds the box and the lid by name.
void BoltTray::Layout(int colour, const std::vector<int>& levels) {
    id = colour;
    Object& marks = Root().AddChild("Pins");
    for (const int level : levels) {
        Object& mark = marks.AddChild("PinTray");
        mark.SetActive(false);
        auto& pin = mark.Add<PinTray>();
        pin.level = level;
        pins.emplace_back(pin);
    }

    Root().sortingGroup = BoardOrder::UnderBlocks;
    const auto addShell = [this](const char* name, int order) -> Object& {
        auto& shell = Root().AddChild(name).Add<SpriteRenderer>("colours/tray", order);
        shell.Root().sortingGroup = order;
        return shell.Root();
    };
    Object& tag = addShell(BoxKey, BoardOrder::Holes - 1).AddChild("Tag").At({0, TrayHeight / 2 - 0.04f});
    tag.Add<SpriteRenderer>("colours/bolt0");
    tag.Add<SpriteRenderer>(Game::Colours::MarkOf(id));
    tag.localScale = Vec2::All(0.7f);
    Object& lid = addShell(LidKey, 0);
    lid.AddChild("Check").Add<SpriteRenderer>("icons/check", 1).size = Vec2::All(0.7f);
    lid.alpha = 0;

    auto& animator = Root().Add<Engine::Animator>();
    animator.State("Idle");
    animator.State("Shake").Rotation(Root(), {{0, 0}, {0.06f, 3}, {0.14f, -3}, {0.22f, 0}}).Then("Idle");
    // The zero rotation straightens a tray that was caught in the middle of a shake. The lid
    // starts to appear after 0.2 seconds and is in place at 0.5.
    animator.State("Hide")
        .Rotation(Root(), {{0, 0}})
        .Alpha(lid, {{0.2f, 0}, {0.35f, 1}})
        .Move(lid, {0, 0.8f}, {}, {{0.2f, 0}, {0.5f, 1, Engine::Ease::OutBack}});
}

void BoltTray::SetUp(Vec2 position) {
    Root().At(position);
    const int count = TotalPin();
    const int middleSlot = count / 2;  // The right one of the middle two, for an even count.
    for (int slot = 0; slot < count; ++slot) {
        PinTray& pin = *pins[slot];
        // Set before Init, which hands the colour on to the hole.
        pin.id = id;
        // Slots are 0.62 apart. Three of them lie at -0.62, 0 and 0.62. Four lie at -0.93, -0.31,
        // 0.31 and 0.93, as an even row shifts by half that distance. PinSize is that half only
        // while SlotGap equals it.
        const float x = (count % 2 == 0 ? PinSize : 0) + (PinSize + SlotGap) * static_cast<float>(slot - middleSlot);
        holes.emplace_back(pin.Init({x, 0}));
    }
    SetBoxSize();
    SetColor(id);
}

// Three slots give 0.67 + 2 * 0.31 + 3 * 0.31 = 2.22.
float BoltTray::Size() const {
    return SideWidth + SlotGap * static_cast<float>(TotalPin() - 1) + PinSize * static_cast<float>(TotalPin());
}

void BoltTray::SetColor(int colour) {
    for (const char* part : {BoxKey, LidKey}) {
        Root().Find(part)->Require<SpriteRenderer>().color = Game::Colours::Of(colour);
    }
    Root().Find(BoxKey)->Find("Tag")->Require<SpriteRenderer>().color = Game::Colours::Of(colour);
}

void BoltTray::SetBoxSize() {
    for (const char* part : {BoxKey, LidKey}) {
        Root().Find(part)->Require<SpriteRenderer>().size = Vec2{Size(), TrayHeight};
    }
}

// A slot counts from the moment a flying bolt claims it. A tray without slots is full at once.
bool BoltTray::IsFull() const {
    return std::ranges::all_of(holes, [](const Ref<HoleSpot>& slot) { return slot->ConnectedBolt() != nullptr; });
}

HoleSpot* BoltTray::FindAvailableHole(const Bolt& bolt) const {
    const auto found = std::ranges::find_if(holes, [&](const Ref<HoleSpot>& slot) {
        return !slot->ConnectedBolt() && slot->ID == bolt.ID && slot->HoleLevel == bolt.BoltLevel;
    });
    return found == holes.end() ? nullptr : found->Get();
}

// Call it on a full tray alone: the bolt of each slot is used without a null check.
void BoltTray::Hide() {
    for (const Ref<HoleSpot>& slot : holes) {
        slot->ConnectedBolt()->canSelect = false;
    }
    Root().Require<Engine::Animator>().SetTrigger("Hide");
    Sound::Controller::PlayOneShot("tray_close");
}

void BoltTray::Shake() {
    Sound::Controller::PlayOneShot("tray_shake");
    // The last bolt may land after the lid has begun to close.
    if (auto& animator = Root().Require<Engine::Animator>(); !animator.IsPlaying("Hide")) {
        animator.SetTrigger("Shake");
    }
}

void TrayHandler::Add(int colour, const std::vector<int>& levels) {
    auto& tray = Root().AddChild("Tray").Add<BoltTray>();
    tray.Layout(colour, levels);
    trays.emplace_back(tray);
}

void TrayHandler::OnEnable() {
    // Enabling again must not spawn the holes twice. Trays have to be added before the first
    // enabling, or they get neither a place nor slots.
    if (std::exchange(isLaidOut, true)) {
        return;
    }
    // Walks left from the middle by half of each neighbour plus the gap. With widths 2.22 and
    // 2.84, the second tray stands at -(1.11 + 0.25 + 1.42) = -2.78, the same distance that Stride
    // gives.
    float x = 0;
    for (std::size_t tray = 0; tray < trays.size(); ++tray) {
        if (tray > 0) {
            x -= trays[tray]->Size() / 2;
        }
        trays[tray]->SetUp({x, 0});
        x -= trays[tray]->Size() / 2 + TrayGap;
    }
}

Task<bool> TrayHandler::MoveNext() {
    const Ref<BoltTray> current = CurrentTray();
    current->Hide();
    co_await Delay(ClosingSeconds, WhileEnabled());
    // The index still points at the leaving tray, so the next one is at index + 1 and the one
    // behind it at index + 2. Those further back keep their places until their turn comes.
    std::vector<Task<>> slides{Move(current, Exit)};
    if (BoltTray* next = NextTray()) {
        slides.push_back(Move(next, {}));
        if (BoltTray* afterNext = TrayAt(index + 2)) {
            slides.push_back(Move(afterNext, {-Stride(*next, *afterNext), 0}));
        }
    }
    co_await WhenAll(std::move(slides));
    current->Root().SetActive(false);
    // Advanced only after the slide. With three trays, the third call raises the index from 2 to 3
    // and returns true.
    co_return ++index >= trays.size();
}

Task<> TrayHandler::Move(Ref<BoltTray> tray, Vec2 target) {
    // Stops within CloseEnough of the target, not exactly on it. The next slide starts from the
    // real position, so these remainders do not add up.
    while (tray && Distance(tray->Root().anchoredPosition, target) > CloseEnough) {
        tray->Root().At(Lerp(tray->Root().anchoredPosition, target, SlidePerFrame));
        co_await NextFrame(WhileEnabled());
    }
}
