#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tasks/Task.h"

#include <functional>
#include <map>

namespace Engine {

/// One animation: tracks that set values by its time, and events on the way. It is as long as its last key or event.
class Timeline {
public:
    // Each of these adds to the timeline and returns it. A track whose object is gone does nothing.
    Timeline& Track(Curve curve, std::function<void(float)> apply);
    Timeline& Scale(Ref<Object> target, Curve curve);
    Timeline& Alpha(Ref<Object> target, Curve curve);
    /// With a `stepDegrees`, the rotation is held to whole steps of it: a slow turn then changes the picture, and
    /// has it drawn again, only once it has moved far enough to be seen.
    Timeline& Rotation(Ref<Object> target, Curve degrees, float stepDegrees = 0);
    /// Moves from `from`, where the curve is 0, to `to`, where it is 1.
    Timeline& Move(Ref<Object> target, Vec2 from, Vec2 to, Curve curve);
    Timeline& At(float seconds, std::function<void()> event);
    Timeline& Loop();
    /// The state to play after this one.
    Timeline& Then(std::string state);

private:
    friend class Animator;

    std::vector<std::function<void(float)>> tracks;
    std::multimap<float, std::function<void()>> events;
    float duration = 0;
    bool loops = false;
    std::string next;
};

/// Plays one of its named timelines at a time, whether or not anything is drawn. Each time it is enabled it plays the
/// first one that it was given, unless it was told to play another.
class Animator final : public Component {
public:
    explicit Animator(Clock timeBase = Clock::Unscaled) : clock(timeBase) {}

    /// The timeline of that name, made on first use.
    Timeline& State(const std::string& name);
    /// Starts the state from its beginning. Throws when there is none of that name.
    void Play(const std::string& name);
    /// Goes to the state of that name. A state that is already playing goes on, and an unknown name does nothing.
    void SetTrigger(const std::string& name);
    /// Takes back a trigger that was set while this was not running.
    void ResetTrigger(const std::string& name);
    bool IsPlaying(const std::string& name) const { return playing == name; }

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    Clock clock;
    std::map<std::string, Timeline> states;
    std::string firstState;
    std::string playing;
    float time = 0;
    float eventsDoneUpTo = 0;
    int playCount = 0;  ///< Tells that an event has changed what is playing.
};

/// Calls `apply` with the progress from 0 to 1, once a frame for `seconds`: at once with 0, and last with 1.
Task<> Tween(float seconds, std::function<void(float)> apply, CancellationToken token, Clock clock = Clock::Unscaled);

}  // namespace Engine
