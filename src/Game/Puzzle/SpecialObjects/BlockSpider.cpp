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
constexpr float DropSpeed = 9;
constexpr float MoveSpeed = 15;
constexpr float ThreadSpeed = 30;
}  // namespace

void BlockSpider::Layout() {
    Root().sortingGroup = BoardOrder::Covers + 1;
    thread = Root().Add<Engine::LineRenderer>();
    thread->width = 0.035f;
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
}

Task<> BlockSpider::Descend() {
    const ScopeGuard busy = ScopeGuard::Raise(isBusy);
    SetTrigger("Descend");
    thread->points = {{0, MaxHeight}, {0, MaxHeight}};
    co_await Travel({}, DropSpeed, moving.Restart());
}

void BlockSpider::OnAfterAction() {
    if (isBusy) {
        return;
    }
    std::vector<Ref<Bolt>> holding = levelMap->Bolts();
    std::erase_if(holding, [](const Ref<Bolt>& bolt) { return !bolt->HoldsBlock(); });
    cover->SetActive(holding.size() >= 2);
    if (holding.size() < 2) {
        return Climb(moving.Restart()).Forget();
    }
    std::erase(holding, lastBolt);
    lastBolt = ScriptExtension::Random(holding);
    cover->SetPosition(lastBolt->Root().Position());
    Jump(cover->anchoredPosition, moving.Restart()).Forget();
}

Task<> BlockSpider::Jump(Vec2 target, CancellationToken token) {
    Sound::Controller::PlayOneShot("spider_jump");
    co_await ShootThread(target, token);
    co_await Travel(target, MoveSpeed, token);
}

Task<> BlockSpider::Climb(CancellationToken token) {
    const Vec2 home{figure->anchoredPosition.x, MaxHeight};
    co_await ShootThread(home, token);
    const ScopeGuard busy = ScopeGuard::Raise(isBusy);
    SetTrigger("Ascend");
    co_await Travel(home, MoveSpeed, token);
}

Task<> BlockSpider::ShootThread(Vec2 target, CancellationToken token) {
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
    thread->points.clear();
    SetTrigger("Idle");
}
