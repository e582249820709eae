#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Visual.h"

namespace Engine {

/// Small pictures that fly out of its object and fade. Lengths are in that object's units, so one on a screen counts
/// in canvas units and one on the board in world units. Each range gives every particle its own draw.
class ParticleSystem final : public Visual {
public:
    struct Range {
        float min;
        float max;
    };
    struct Settings {
        std::vector<Sprite> sprites;
        std::vector<Color> colors{Color{}};
        int burst = 0;        ///< Particles at the start.
        float perSecond = 0;  ///< Particles from then on.
        float seconds = 0;    ///< How long `perSecond` lasts; 0 means until stopped.
        Range life{0.5f, 0.5f};
        Range size{1, 1};
        Range speed{0, 0};
        Range degrees{0, 360};  ///< Of the flight.
        Range spin{0, 0};       ///< Degrees per second.
        Vec2 area;              ///< The size of the box in which particles start.
        float gravity = 0;
        float drag = 0;  ///< Per second.
        Curve sizeOverLife{{0, 1}};
        Curve alphaOverLife{{0.6f, 1}, {1, 0}};
        Clock clock = Clock::Unscaled;
        bool playOnEnable = false;
    };

    explicit ParticleSystem(Settings initial) : settings(std::move(initial)) {}

    Settings settings;

    void Play();
    /// Lets the particles in flight finish.
    void Stop() { isEmitting = false; }
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return isEmitting || !particles.empty(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Draw(Painter& painter) override;

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float life;
        float age = 0;
    };

    void Emit();

    std::vector<Particle> particles;
    float emittedFor = 0;
    float owed = 0;  ///< Particles that are due but not whole yet.
    bool isEmitting = false;
};

}  // namespace Engine
