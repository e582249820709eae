/*
 * Builds decoration out of child objects and lets engine components move it. The turning and
 * swaying pieces get a looping `Animator` here and need nothing more from the caller, while the
 * particle pieces are only configured and burst when the caller plays them. A bump is the one
 * effect with memory: its component stays on the object between calls and holds the scale to
 * return to.
 */
#include "Game/Look/Effects.h"

#include "Engine/Animation/Animator.h"

namespace Look {
namespace {

/// Once round every `secondsPerTurn`.
void Turn(Object& object, float secondsPerTurn, float stepDegrees = 0) {
    // The last key is the first one again after a full circle, and the pace is linear, so the loop
    // shows neither a jump nor a change of speed at its seam.
    object.Add<Engine::Animator>()
        .State("Turn")
        .Rotation(object, {{0, 0}, {secondsPerTurn, -360, Engine::Ease::Linear}}, stepDegrees)
        .Loop();
}

/// Remembers the scale to settle at, which a second bump in mid-swell could not tell.
class Bumper final : public Component {
public:
    // Can be called again at any moment, also while an earlier swell is still running.
    void Play() {
        // Starts and ends at 1, so whatever it multiplies comes back to exactly its rest scale.
        static const Engine::Curve swell{{0, 1}, {0.35f, 1.22f, Engine::Ease::Out}, {1, 1}};
        // Only the first play reads the scale. With a rest of 1, a second bump at the peak finds
        // 1.22 on the object but still keeps 1; taking 1.22 as the new rest would swell to about
        // 1.49 and leave the object too large. It also means that a scale set from elsewhere later
        // is overwritten by the next bump.
        restScale = restScale.value_or(Root().localScale);
        // The tween is not awaited and may outlast this component, so each step checks the
        // reference first.
        const auto apply = [self = Ref(this)](float t) {
            if (self) {
                self->Root().localScale = *self->restScale * swell(t);
            }
        };
        // Every play takes its token from the same source, so that a new swell replaces the one
        // before and two tweens do not write the scale in turn.
        Engine::Tween(0.22f, apply, running.Restart()).Forget();
    }

private:
    // Empty until the first play, then never changed.
    std::optional<Vec2> restScale;
    CancellationSource running;
};

}  // namespace

Widget<Engine::Sunburst> Rays(Object& parent, float diameter, Color color) {
    const auto rays = Widget(parent.AddChild("Rays").Sized(Vec2::All(diameter)).Add<Engine::Sunburst>()).At({});
    rays->color = color;
    // Half a degree moves a ray by about a pixel where it is solid, so the slow turn still reads as smooth, while
    // the screen behind the rays is drawn again only half as often.
    constexpr float StepDegrees = 0.5f;
    // 360 degrees in 24 seconds is 15 a second, which in steps of 0.5 makes 30 moves a second.
    Turn(rays, 24, StepDegrees);
    return rays;
}

Widget<Engine::ParticleSystem> Confetti(Object& parent) {
    std::vector<Color> colors;
    for (const Tone tone : {Tone::Green, Tone::Orange, Tone::Blue, Tone::Red, Tone::Violet, Tone::Teal}) {
        colors.push_back(PaletteOf(tone).top);
    }
    return Widget(Box(parent)
                      .Named("Confetti")
                      .At({0, 300})
                      .Add<Engine::ParticleSystem>(Engine::ParticleSystem::Settings{.sprites = {"effects/confetti"},
                                                                                    .colors = colors,
                                                                                    .burst = 90,
                                                                                    .life = {2.2f, 3.6f},
                                                                                    .size = {24, 38},
                                                                                    .speed = {500, 2300},
                                                                                    .degrees = {25, 155},
                                                                                    .spin = {-420, 420},
                                                                                    .area = {500, 100},
                                                                                    .gravity = 900,
                                                                                    .drag = 2.6f}));
}

// Sizes and speeds are multiples of `radius`, while life and drag are fixed, so a larger burst
// takes just as long and looks the same in proportion. A radius of 100 gives stars of 25 to 45
// units that start at 250 to 550 units a second.
Engine::ParticleSystem::Settings SparkleBurst(float radius) {
    return {.sprites = {"effects/sparkle"},
            .colors = {Colors::White, Colors::Gold},
            .burst = 10,
            .life = {0.35f, 0.6f},
            .size = {radius * 0.25f, radius * 0.45f},
            .speed = {radius * 2.5f, radius * 5.5f},
            .spin = {-200, 200},
            .drag = 5,
            .sizeOverLife = {{0, 0.6f}, {0.2f, 1}, {1, 0.2f}}};
}

Widget<Engine::ParticleSystem> Sparkles(Object& parent, float radius) {
    return Widget(Box(parent).Named("Sparkles").At({}).Add<Engine::ParticleSystem>(SparkleBurst(radius)));
}

Widget<Engine::Image> Spinner(Object& parent, float side) {
    const auto spinner = Icon(parent, "effects/spinner", side);
    Turn(spinner, 1.1f);
    return spinner;
}

Widget<Engine::Image> Showcase(Object& parent, Sprite sprite) {
    constexpr float Height = 360;
    const auto well = Well(parent, {Size::Content, Height});
    // Added before the picture, because later siblings are drawn in front. The rays are 468 across
    // in a well 360 high, and the picture is 288, so they show all round it.
    Rays(well, Height * 1.3f, Colors::White);
    const auto picture = Icon(well, std::move(sprite), Height * 0.8f);
    Sway(picture);
    return picture;
}

Node Logo(Object& parent) {
    const Node logo = Box(parent, {840, 260}).Named("Logo");
    // Only the picture is tilted; the box that callers place and measure stays upright.
    Picture(logo, "brand/logo", {840, 250}).Rotated(3);
    return logo;
}

// Looks for the component before adding one, so repeated bumps share a single rest scale and a
// single running tween.
void Bump(Object& object) {
    (object.Get<Bumper>() ? *object.Get<Bumper>() : object.Add<Bumper>()).Play();
}

void Sway(Object& object) {
    // Ends at the angle it began with, so the loop of 1.8 seconds has no jump.
    object.Add<Engine::Animator>().State("Sway").Rotation(object, {{0, -4}, {0.9f, 4}, {1.8f, -4}}).Loop();
}

}  // namespace Look
