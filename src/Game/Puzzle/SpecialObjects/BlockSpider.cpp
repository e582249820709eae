/*
 * Drives a spider that drops onto the board before the level and then moves on after each action.
 * Every motion is a coroutine that first sets the two ends of `thread` and then carries `figure`
 * along it, with a token from `moving.Restart()`. `OnAfterAction` chooses between a jump and the
 * final climb, and does nothing while `isBusy` is raised. `jumpTarget` remembers where a jump is
 * going, so that `EndJump` can finish it at once before another motion begins.
 */
#include "Game/Puzzle/SpecialObjects/BlockSpider.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Sound/Sound.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Look/Effects.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/LevelMap.h"

namespace {
// In world units a second.
constexpr float DropSpeed = 1;
constexpr float MoveSpeed = 15;
constexpr float ThreadSpeed = 30;
constexpr float ThreadWidth = 0.035f;
}  // namespace

// `figure` and `cover` are siblings, not parent and child, so the cover can already guard the next
// bolt while the figure is still on its way there.
void BlockSpider::Layout() {
    Root().sortingGroup = BoardOrder::Covers + 1;
    thread = Root().Add<Engine::LineRenderer>();
    thread->width = ThreadWidth;
    figure = Root().AddChild("Figure").At({0, MaxHeight});
    Object& body = figure->AddChild("Body");
    body.Add<Engine::SpriteRenderer>("objects/spider");
    animator = body.Add<Engine::Animator>(Clock::Scaled);
    animator->State("Idle").Rotation(body, {{0, -7}, {0.7f, 7}, {1.4f, -7}}).Loop();
    for (const char* state : {"Descend", "Ascend"}) {
        animator->State(state).Rotation(body, {{0, -14}, {0.12f, 14}, {0.24f, -14}}).Loop();
    }
    cover = Root().AddChild("Cover");
    AddCover(*cover).onPress.Add(this, [this] {
        Sound::Controller::PlayOneShot("spider_squeak");
        Look::Bump(*figure);
    });
}

void BlockSpider::OnEnable() {
    Messenger::AddListener<EventKey::OnLevelPreStart>(this, [this](auto&) { return Descend(); });
    Messenger::AddListener<EventKey::OnAfterAction>(this, [this](auto&, auto&) { OnAfterAction(); });
}

void BlockSpider::OnDisable() {
    Messenger::RemoveListeners(this);
    moving.Cancel();
    // `EndJump` touches both, so it runs only while both still exist.
    if (figure && thread) {
        EndJump();
    }
}

Task<> BlockSpider::Descend() {
    EndJump();
    const CancellationToken token = moving.Restart();
    {
        // Raised for the drop alone: during the fade of the thread an action may already start a
        // jump, and `ShootThread` sets the width back to full.
        const ScopeGuard busy = ScopeGuard::Raise(isBusy);
        SetTrigger("Descend");
        thread->width = ThreadWidth;
        figure->At({0, Home().y});
        thread->points = {figure->anchoredPosition, figure->anchoredPosition};
        co_await Travel({}, DropSpeed, token);
    }
    SetTrigger("Idle");
    co_await RetractThread(token);
}

void BlockSpider::OnAfterAction() {
    if (isBusy) {
        return;
    }
    std::vector<Ref<Bolt>> holding = levelMap->Bolts();
    std::erase_if(holding, [](const Ref<Bolt>& bolt) { return !bolt->HoldsBlock(); });
    cover->SetActive(holding.size() >= 2);
    // Must precede the climb as well as the jump: `Home` takes the figure's x, which is right only
    // once the figure is at its bolt.
    EndJump();
    if (holding.size() < 2) {
        return Climb(moving.Restart()).Forget();
    }
    // At least two bolts are left here, so one remains to choose from after the last one is taken
    // out, and the spider never jumps to where it sits.
    std::erase(holding, lastBolt);
    lastBolt = ScriptExtension::Random(holding);
    cover->SetPosition(lastBolt->Root().Position());
    Jump(cover->anchoredPosition, moving.Restart()).Forget();
}

Task<> BlockSpider::Jump(Vec2 target, CancellationToken token) {
    jumpTarget = target;
    Sound::Controller::PlayOneShot("spider_jump");
    co_await ShootThread(target, token);
    co_await Travel(target, MoveSpeed, token);
    jumpTarget.reset();
    thread->points.clear();
    SetTrigger("Idle");
}

void BlockSpider::EndJump() {
    if (const std::optional<Vec2> target = std::exchange(jumpTarget, std::nullopt)) {
        figure->At(*target);
        thread->points.clear();
    }
}

Task<> BlockSpider::Climb(CancellationToken token) {
    const Vec2 home = Home();
    co_await ShootThread(home, token);
    const ScopeGuard busy = ScopeGuard::Raise(isBusy);
    SetTrigger("Ascend");
    co_await Travel(home, MoveSpeed, token);
    thread->points.clear();
}

Vec2 BlockSpider::Home() const {
    // With the spider's root 3 above the map's, home is at 11 - 3 = 8 in its own units, straight
    // above the figure.
    const float spotHeight = Root().Position().y - levelMap->Root().Position().y;
    return {figure->anchoredPosition.x, MaxHeight - spotHeight};
}

// Only the far end, `points[0]`, moves; `Travel` then brings the near end along with the figure.
// Over 6 units the thread takes 0.2 seconds and the jump 0.4.
Task<> BlockSpider::ShootThread(Vec2 target, CancellationToken token) {
    thread->width = ThreadWidth;
    thread->points = {figure->anchoredPosition, figure->anchoredPosition};
    while (thread->points[0] != target) {
        thread->points[0] = MoveTowards(thread->points[0], target, ThreadSpeed * Time::Delta());
        co_await NextFrame(token);
    }
}

Task<> BlockSpider::Travel(Vec2 target, float speed, CancellationToken token) {
    while (figure->anchoredPosition != target) {
        thread->points[1] =
            figure->At(MoveTowards(figure->anchoredPosition, target, speed * Time::Delta())).anchoredPosition;
        co_await NextFrame(token);
    }
}

Task<> BlockSpider::RetractThread(CancellationToken token) {
    while (thread->width > 0) {
        co_await NextFrame(token);
        // Loses its whole width in one second.
        thread->width = std::max(thread->width - ThreadWidth * Time::Delta(), 0.0f);
    }
    thread->points.clear();
    thread->width = ThreadWidth;
}
