#include "Game/GameModes/ReradAro/Trays.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Frameworks/Sound/Sound.h"
#include "Game/GameModes/Colours/Colours.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Hole.h"

namespace {

using Engine::SpriteRenderer;

// In world units.
constexpr float SlotPitch = 0.62f;
constexpr float SideWidth = 0.36f;
constexpr float TrayHeight = 1;
constexpr float TrayGap = 0.25f;
constexpr float ExitX = 5;
constexpr float CloseEnough = 0.1f;

constexpr float ClosingSeconds = 1.5f;
constexpr float SlidePerFrame = 0.08f;

/// From the centre of a tray to that of the one behind it.
float Stride(const BoltTray& front, const BoltTray& behind) {
    return front.Size() / 2 + TrayGap + behind.Size() / 2;
}

}  // namespace

void BoltTray::SetUp(int colour, const std::vector<int>& levels) {
    id = colour;
    totalPin = static_cast<int>(levels.size());
    AddBox();
    for (const int level : levels) {
        auto& slot = Game::Colours::Spawn(HoleSpot::Address, Root()).Require<HoleSpot>();
        const float x = SlotPitch * (static_cast<float>(holes.size()) - static_cast<float>(totalPin - 1) / 2);
        slot.SetUp(id, level, Root().Position() + Vec2{x, 0.04f}, false);
        slot.type = EHole::Tray;
        holes.emplace_back(slot);
    }
}

void BoltTray::AddBox() {
    Root().sortingGroup = BoardOrder::UnderBlocks;
    const auto addShell = [this](const char* name, int order) -> Object& {
        auto& shell = Root().AddChild(name).Add<SpriteRenderer>("colours/tray", order);
        shell.size = {Size(), TrayHeight};
        shell.color = Game::Colours::Of(id);
        shell.Root().sortingGroup = order;
        return shell.Root();
    };
    Object& tag = addShell("Box", BoardOrder::Holes - 1).AddChild("Tag").At({0, TrayHeight / 2 - 0.04f});
    tag.Add<SpriteRenderer>("colours/bolt0").color = Game::Colours::Of(id);
    tag.Add<SpriteRenderer>(Game::Colours::MarkOf(id));
    tag.localScale = Vec2::All(0.7f);
    Object& lid = addShell("Lid", 0);
    lid.AddChild("Check").Add<SpriteRenderer>("icons/check", 1).size = Vec2::All(0.7f);
    lid.alpha = 0;

    auto& animator = Root().Add<Engine::Animator>();
    animator.State("Idle");
    animator.State("Shake").Rotation(Root(), {{0, 0}, {0.06f, 3}, {0.14f, -3}, {0.22f, 0}}).Then("Idle");
    animator.State("Hide")
        .Rotation(Root(), {{0, 0}})
        .Alpha(lid, {{0.2f, 0}, {0.35f, 1}})
        .Move(lid, {0, 0.8f}, {}, {{0.2f, 0}, {0.5f, 1, Engine::Ease::OutBack}});
}

float BoltTray::Size() const {
    return SideWidth + SlotPitch * static_cast<float>(totalPin);
}

bool BoltTray::IsFull() const {
    return std::ranges::all_of(holes, [](const Ref<HoleSpot>& slot) { return slot->ConnectedBolt() != nullptr; });
}

HoleSpot* BoltTray::FindAvailableHole(const Bolt& bolt) const {
    const auto found = std::ranges::find_if(holes, [&](const Ref<HoleSpot>& slot) {
        return !slot->ConnectedBolt() && slot->ID == bolt.ID && slot->HoleLevel == bolt.BoltLevel;
    });
    return found == holes.end() ? nullptr : found->Get();
}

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
    tray.SetUp(colour, levels);
    if (!trays.empty()) {
        tray.Root().At({trays.back()->Root().anchoredPosition.x - Stride(*trays.back(), tray), 0});
    }
    trays.emplace_back(tray);
}

Task<bool> TrayHandler::MoveNext() {
    const Ref<BoltTray> current = CurrentTray();
    current->Hide();
    co_await Delay(ClosingSeconds, WhileEnabled());
    std::vector<Task<>> slides{Move(current, ExitX)};
    if (BoltTray* next = TrayAt(index + 1)) {
        slides.push_back(Move(next, 0));
        if (BoltTray* afterNext = TrayAt(index + 2)) {
            slides.push_back(Move(afterNext, -Stride(*next, *afterNext)));
        }
    }
    co_await WhenAll(std::move(slides));
    current->Root().SetActive(false);
    co_return ++index >= trays.size();
}

Task<> TrayHandler::Move(Ref<BoltTray> tray, float x) {
    while (std::abs(tray->Root().anchoredPosition.x - x) > CloseEnough) {
        tray->Root().At(Lerp(tray->Root().anchoredPosition, {x, 0}, SlidePerFrame));
        co_await NextFrame(WhileEnabled());
    }
}
