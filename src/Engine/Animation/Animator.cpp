/*
 * Plays named timelines, which are built by chained calls and hold tracks that set values and
 * events that fire once per pass. Starting a state rewinds the clock and applies its tracks at
 * zero; each update then moves time on, applies the tracks, fires the events just passed, and
 * finally loops, goes to the next state or stops. A counter of plays tells the update when an
 * event has started or stopped a state under it. A separate coroutine eases a single value over
 * some seconds.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Tasks/Wait.h"

namespace Engine {
namespace {
constexpr float BeforeFirstEvent = -1;

// The target is tested at each call, so a track whose object is gone does nothing.
std::function<void(float)> OnObject(Ref<Object> target, std::function<void(Object&, float)> apply) {
    return [target, apply](float value) {
        if (target) {
            apply(*target, value);
        }
    };
}
}  // namespace

Timeline& Timeline::Track(Curve curve, std::function<void(float)> apply) {
    duration = std::max(duration, curve.Duration());
    tracks.emplace_back([curve, apply](float time) { apply(curve(time)); });
    return *this;
}

Timeline& Timeline::Scale(Ref<Object> target, Curve curve) {
    return Track(std::move(curve),
                 OnObject(target, [](Object& object, float value) { object.localScale = Vec2::All(value); }));
}

Timeline& Timeline::Alpha(Ref<Object> target, Curve curve) {
    return Track(std::move(curve), OnObject(target, [](Object& object, float value) { object.alpha = value; }));
}

Timeline& Timeline::Rotation(Ref<Object> target, Curve degrees, float stepDegrees) {
    return Track(std::move(degrees), OnObject(target, [stepDegrees](Object& object, float value) {
                     // With a step of 45, a value of 50 gives round(1.11) * 45 = 45. A step of 0
                     // leaves the rotation smooth.
                     object.localRotation = stepDegrees > 0 ? std::round(value / stepDegrees) * stepDegrees : value;
                 }));
}

Timeline& Timeline::Move(Ref<Object> target, Vec2 from, Vec2 to, Curve curve) {
    return Track(std::move(curve),
                 OnObject(target, [from, to](Object& object, float value) { object.At(Lerp(from, to, value)); }));
}

Timeline& Timeline::At(float seconds, std::function<void()> event) {
    duration = std::max(duration, seconds);
    events.emplace(seconds, std::move(event));
    return *this;
}

Timeline& Timeline::Loop() {
    loops = true;
    return *this;
}

Timeline& Timeline::Then(std::string state) {
    next = std::move(state);
    return *this;
}

Timeline& Animator::State(const std::string& name) {
    // Must be tested before the lookup below, which adds the state. The first state named is the
    // one that `OnEnable` starts.
    if (states.empty()) {
        firstState = name;
    }
    return states[name];
}

void Animator::Play(const std::string& name) {
    if (!states.contains(name)) {
        Fail("'{}' has no animation '{}'", Root().name, name);
    }
    playing = name;
    time = 0;
    eventsDoneUpTo = BeforeFirstEvent;
    // Counts restarts of the same state too, which comparing names would miss.
    ++playCount;
    for (const auto& track : states[name].tracks) {
        track(0);
    }
}

void Animator::SetTrigger(const std::string& name) {
    // Unlike `Play`, ignores an unknown name and lets a state that is already playing run on.
    if (states.contains(name) && !IsPlaying(name)) {
        Play(name);
    }
}

void Animator::ResetTrigger(const std::string& name) {
    // Takes back a state chosen while the animator was not running, so that `OnEnable` starts the
    // first state instead.
    if (!IsRunning() && IsPlaying(name)) {
        playing.clear();
    }
}

void Animator::OnEnable() {
    if (playing.empty() && !states.empty()) {
        Play(firstState);
    }
}

void Animator::OnDisable() {
    playing.clear();
    ++playCount;
}

void Animator::OnUpdate() {
    if (playing.empty()) {
        return;
    }
    const Timeline& timeline = states[playing];
    time += Time::Delta(clock);
    for (const auto& track : timeline.tracks) {
        track(time);
    }

    const int play = playCount;
    // Moved on before any event runs, because an event may call `Play`, whose reset must not be
    // overwritten. The search takes events after `from` up to and including `time`, and starting
    // at -1 lets one at 0 seconds fire.
    const float from = std::exchange(eventsDoneUpTo, time);
    for (auto event = timeline.events.upper_bound(from); event != timeline.events.end() && event->first <= time;
         ++event) {
        Guarded(event->second);
        // The event started another state or disabled the animator, so the rest of this timeline
        // no longer applies.
        if (play != playCount) {
            return;
        }
    }
    if (time < timeline.duration) {
        return;
    }
    if (timeline.loops) {
        // Keeps the overshoot: 1.6 s into a loop of 1.5 s continues at 0.1 s, and the next update
        // fires the events from 0 on. A duration of 0 would make `fmod` return NaN.
        time = timeline.duration > 0 ? std::fmod(time, timeline.duration) : 0;
        eventsDoneUpTo = BeforeFirstEvent;
    } else if (!timeline.next.empty()) {
        Play(timeline.next);
    } else {
        playing.clear();
    }
}

Task<> Tween(float seconds, std::function<void(float)> apply, CancellationToken token, Clock clock) {
    // With `seconds` at 0 or below the loop is skipped, so nothing is divided by zero and only the
    // final value is applied.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta(clock)) {
        apply(elapsed / seconds);
        co_await NextFrame(token);
    }
    // The loop passes only shares below 1, so the end value needs a call of its own.
    apply(1);
}

}  // namespace Engine
