/*
 * Draws the curtains that cover a change of scene: a wiping block, a swelling disc and a twirling
 * logo. In each, `Trigger` switches the object on and returns a task for the covering, and
 * `Release` starts the uncovering, which ends by switching it off. The two coloured ones animate
 * through `Sweep`, where a new sweep takes the drawing over from the one before; the logo uses
 * animator states and reports its end through an event.
 */
#include "Game/Frameworks/SceneLoader/CurtainViews.h"

#include "Game/Look/Look.h"
#include "Game/Puzzle/Effects/AnimatorHandler.h"

namespace Game::Transitioner {
namespace {
using Engine::Curve;
namespace Ease = Engine::Ease;

/// Reaches the corners of the tallest screen.
constexpr float DiscDiameter = 2900;
constexpr float TwirlSeconds = 0.5f;
constexpr float TwirlCloseSeconds = 0.3f;

/// Runs a sweep that a later one may take over: whoever waits for this one still goes on.
Task<> Sweep(float seconds, std::function<void(float)> apply, CancellationToken superseded, CancellationToken life) {
    return Engine::Tween(
        seconds,
        [=](float progress) {
            // Only the drawing stops when a newer sweep begins. If `Release` comes 0.1 s into a
            // `Trigger` of 0.4 s, whoever awaits the `Trigger` still waits the other 0.3 s.
            if (!superseded.IsCancelled()) {
                apply(progress);
            }
        },
        life);
}

}  // namespace

void Block::Layout() {
    image = Look::Dimmer(Root());
    fadeCurve = {{0, 0}, {0.3f, 1}};
    moveCurve = Curve::Rising(Ease::InOut);
}

void Block::AnchorAt(Vec2 side) {
    // With the pivot on the anchored edge, a change of width moves only the opposite edge.
    Root().At(side, {}).pivot = side;
}

void Block::Apply(float progress) {
    image->color.a = fadeCurve(progress);
    Root().Sized(Root().Parent()->Size() * Vec2{moveCurve(progress), 1});
}

Task<> Block::Trigger(Color color, float fadeInDuration) {
    image->color = color;
    AnchorAt(Anchor::Right);
    Root().SetActive(true);
    return Sweep(fadeInDuration, [this](float progress) { Apply(progress); }, running.Restart(), WhileAlive());
}

Task<> Block::Release(float fadeOutDuration) {
    // At full width the block covers its parent, so changing the edge doesn't move it, yet it now
    // shrinks towards the left.
    AnchorAt(Anchor::Left);
    const auto shrink = [this](float progress) {
        Apply(1 - progress);
        // A superseded sweep never gets here, so a `Trigger` during the closing isn't hidden by
        // it.
        if (progress == 1) {
            Root().SetActive(false);
        }
    };
    return Sweep(fadeOutDuration, shrink, running.Restart(), WhileAlive());
}

void FadeBlock::Layout() {
    backGroundImg = Look::Surface(Root(), Vec2::All(DiscDiameter), {}, DiscDiameter / 2);
    backGroundImg->Root().Add<Engine::PointerHandler>();
    curve = Curve::Rising(Ease::In);
}

Task<> FadeBlock::Trigger(Color color, float fadeInDuration) {
    Root().SetActive(true);
    backGroundImg->color = color;
    const auto swell = [this](float progress) { Root().localScale = Vec2::All(curve(progress)); };
    return Sweep(fadeInDuration, swell, running.Restart(), WhileAlive());
}

Task<> FadeBlock::Release(float fadeOutDuration) {
    const auto shrink = [this](float progress) {
        Root().localScale = Vec2::All(curve(1 - progress));
        if (progress == 1) {
            Root().SetActive(false);
        }
    };
    return Sweep(fadeOutDuration, shrink, running.Restart(), WhileAlive());
}

void TwirlLogo::Layout() {
    Look::Backdrop(Root().Stretch());
    const Look::Node logo = Look::Logo(Root());
    auto& timelines = Root().Add<Engine::Animator>();
    animator = Root().Add<AnimatorHandler>();
    // Opacity is full after 0.5 * 0.6 = 0.3 s, while the logo goes on turning until 0.5 s.
    timelines.State("Open")
        .Alpha(Root(), Curve::Rising(Ease::Out, TwirlSeconds * 0.6f))
        .Scale(logo, {{0, 0.2f}, {TwirlSeconds, 1, Ease::OutBack}})
        .Rotation(logo, {{0, 200}, {TwirlSeconds, 0, Ease::OutBack}});
    timelines.State("Close")
        .Alpha(Root(), {{0, 1}, {TwirlCloseSeconds, 0}})
        .Scale(logo, {{0, 1}, {TwirlCloseSeconds, 1.3f, Ease::In}})
        .At(TwirlCloseSeconds, [this] { animator->OnEvent(DEACTIVE_EVENT); });
}

void TwirlLogo::Init() {
    animator->onEvent.Add(this, [this](const std::string& event) {
        if (event == DEACTIVE_EVENT) {
            Root().SetActive(false);
        }
    });
}

Task<> TwirlLogo::Trigger(Color, float) {
    // A curtain that is on its way out comes back, where its closing would otherwise uncover the swap.
    if (Root().Require<Engine::Animator>().IsPlaying("Close")) {
        Root().SetActive(false);
    }
    Root().SetActive(true);
    // Waits for the animation's own length on the unscaled clock, so a changed time scale doesn't
    // hold up the caller.
    co_await Delay(TwirlSeconds, Clock::Unscaled);
}

Task<> TwirlLogo::Release(float) {
    if (Root().IsActive()) {
        animator->SetTrigger("Close");
    }
    // Returns without waiting for the 0.3 s closing, which ends in `DEACTIVE_EVENT` and the
    // handler from `Init`.
    return {};
}

}  // namespace Game::Transitioner
