/*
 * Runs components through a stage whose driver advances frames and time, and judges them mostly by
 * a shared list of step names. A Probe notes its lifecycle steps there and can run a hook inside a
 * chosen one, which lets tests destroy or switch off objects in the middle of a step. Failures
 * that reach no waiter are read from the driver's error list.
 */
#include "Engine/Animation/Animator.h"
#include "support/Stage.h"

namespace {
using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// Writes down its steps, and runs a hook in the one that a test names.
class Probe final : public Component {
public:
    explicit Probe(Trace& steps, std::string hookedStep = {}, Action action = {})
        : trace(steps), hooked(std::move(hookedStep)), hook(std::move(action)) {}

    Timer timer{*this};
    Event<> onPoke;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Vanish() { Root().Destroy(); }

    Task<std::string> Outlive(CancellationToken token) {
        const ScopeGuard guard([this] { trace.push_back("guard"); });
        co_await Delay(0.1f, token);
        co_return hooked;
    }
    Task<> VanishLater() {
        co_await NextFrame();
        Vanish();
        co_await NextFrame();
        // The object is already destroyed here, so Root() throws, and when the task was forgotten
        // the error ends up in the driver's list.
        Root().SetActive(true);
    }

private:
    void Note(const std::string& step) {
        // The step is noted before the hook runs, so it stays in the trace even when the hook
        // destroys the probe. An empty hooked name matches no step.
        trace.push_back(step);
        if (step == hooked) {
            Invoke(hook);
        }
    }

    Trace& trace;
    std::string hooked;
    Action hook;
};

class Scene : public Stage {
protected:
    // The static trace carries over between tests, so each must start by emptying it.
    Scene() { trace.clear(); }

    // The scene outlives a fixture's members, and its probes write to the end.
    static inline Trace trace;
};

TEST_F(Scene, StepsReachDescendantsInOrderAndNothingRunsWhileInactive) {
    Object& parent = NewObject();
    parent.SetActive(false);
    const Ref<Probe> probe = parent.AddChild("Child").Add<Probe>(trace);
    driver.Frames();
    EXPECT_THAT(trace, ElementsAre());
    parent.SetActive(true);
    driver.Frames();
    parent.Destroy();
    parent.Destroy();
    EXPECT_THAT(trace, ElementsAre("create", "enable", "start", "update", "disable", "destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Root(), std::runtime_error);
}

TEST_F(Scene, AnObjectMaySwitchItselfOffWhileBeingEnabled) {
    Object& object = NewObject();
    object.SetActive(false);
    // The hook turns the object off before activation gets to the child, so the child notes
    // nothing, not even create, and the object skips start and update.
    object.Add<Probe>(trace, "enable", [&] { object.SetActive(false); });
    object.AddChild("Child").Add<Probe>(trace);
    object.SetActive(true);
    driver.Frames();
    EXPECT_THAT(trace, ElementsAre("create", "enable", "disable"));
}

TEST_F(Scene, AnObjectMayDestroyItselfOrItsParentInAnyOfItsSteps) {
    for (const char* step : {"create", "enable", "start", "update", "disable", "destroy"}) {
        trace.clear();
        Object& parent = NewObject();
        const Ref<Object> child = parent.AddChild("Child");
        child->Add<Probe>(trace, step, [&] { parent.Destroy(); });
        driver.Frames();
        // For create to update the child is already gone by now. For disable and destroy the hook
        // has not run yet; this call sets it off, so the parent is destroyed in the middle of the
        // child's own destruction.
        if (child) {
            child->Destroy();
        }
        driver.Frames(2);
        EXPECT_EQ(std::ranges::count(trace, "destroy"), 1) << step;
    }
}

TEST_F(Scene, AnObjectMayDestroyItselfInItsOwnEventTimerTaskOrAnimation) {
    Probe& byEvent = NewObject().Add<Probe>(trace);
    byEvent.onPoke.Add(&byEvent, &Probe::Vanish);
    // The event is already being raised when the first listener destroys the owner, so this one
    // must be skipped.
    byEvent.onPoke.Add(&byEvent, [] { ADD_FAILURE() << "a destroyed listener was called"; });
    byEvent.onPoke();

    Probe& byTimer = NewObject().Add<Probe>(trace);
    byTimer.timer.Repeat(0, [&byTimer] { byTimer.Vanish(); });

    Probe& byAnimation = NewObject().Add<Probe>(trace);
    auto& animator = byAnimation.Root().Add<Engine::Animator>();
    animator.State("End").At(0, [&] { byAnimation.Vanish(); }).At(0, [] {
        ADD_FAILURE() << "an event came after the end";
    });
    animator.Play("End");

    NewObject().Add<Probe>(trace).VanishLater().Forget();
    driver.Frames(5);
    EXPECT_EQ(std::ranges::count(trace, "destroy"), 4);
    EXPECT_THAT(driver.TakeErrors(), ElementsAre("Probe is used after it was destroyed"));
}

TEST_F(Scene, AnEventThatIsNeverRaisedDropsDestroyedListenersWhenOneComesOrGoes) {
    Event<> seldom;
    Probe& stays = NewObject().Add<Probe>(trace);
    const std::function<void(Event<>&)> changes[] = {[&](Event<>& event) { event.Add(&stays, [] {}); },
                                                     [&](Event<>& event) { event.RemoveAll(&stays); }};
    for (const auto& change : changes) {
        Probe& gone = NewObject().Add<Probe>(trace);
        auto captured = std::make_shared<int>();
        // Shows whether the event still stores the closure, once the reset() below leaves the
        // closure's copy as the only owner.
        const std::weak_ptr<int> held = captured;
        seldom.Add(&gone, [captured] {});
        captured.reset();
        gone.Vanish();
        driver.Frames(1);
        // Destroying the owner does not free its listener at once; the next Add or RemoveAll does,
        // even one made for another owner.
        EXPECT_FALSE(held.expired());
        change(seldom);
        EXPECT_TRUE(held.expired());
    }
}

TEST_F(Scene, ATaskOutlivesItsStarterUnlessItWaitsOnItsLife) {
    // This text matches no step, so no hook runs; it only serves as the value that Outlive
    // returns.
    Probe& probe = NewObject().Add<Probe>(trace, "still here");
    const Task<std::string> free = probe.Outlive({});
    const Task<std::string> bound = probe.Outlive(probe.WhileAlive());
    probe.Vanish();
    EXPECT_THROW(Await(bound), Engine::Cancelled);
    EXPECT_EQ(Await(free), "still here");
    EXPECT_EQ(std::ranges::count(trace, "guard"), 2);
}

// The message is taken by value because a coroutine keeps its own copy of such a parameter,
// whereas a reference to the caller's temporary string would dangle after the first wait.
Task<> FailNextFrame(std::string message) {
    co_await NextFrame();
    Fail("{}", message);
}

TEST_F(Scene, AFailureReachesItsWaiterOrElseTheErrorList) {
    EXPECT_THROW(Await(WhenAll(std::vector{FailNextFrame("heard"), DelayFrames(3)})), std::runtime_error);
    FailNextFrame("unheard").Forget();
    driver.Frames();
    EXPECT_THAT(driver.TakeErrors(), ElementsAre("unheard"));
}

TEST_F(Scene, FrozenGameTimeStopsItsOwnWaitsAndPhysicsStepsOnly) {
    Probe& probe = NewObject().Add<Probe>(trace);
    int gameTicks = 0;
    int realTicks = 0;
    Timer realTimer(probe);
    probe.timer.Repeat(0.25f, [&] { ++gameTicks; });
    realTimer.Repeat(0.25f, [&] { ++realTicks; }, Clock::Unscaled);
    int steps = 0;
    Engine::Runtime::onFixedStep.Add(&probe, [&] { ++steps; });
    driver.Wait(10);
    Time::SetScale(0);
    driver.Wait(10);
    // 10 s of running game time at 0.25 s a tick make 40. The unscaled timer also ticks through
    // the frozen 10 s, giving 80. The 500 steps come to 0.02 s each, with one of slack.
    EXPECT_EQ(gameTicks, 40);
    EXPECT_EQ(realTicks, 80);
    EXPECT_NEAR(steps, 500, 1);
}

TEST_F(Scene, ALoadedSceneRunsNothingUntilItReplacesTheOldOne) {
    const Ref<Object> old = NewObject();
    const Ref<Object> kept = NewObject();
    Scenes::KeepAcrossScenes(*kept);
    Scenes::Place("Next", "Probe", [](Object& root) { root.Add<Probe>(trace); });
    const Ref<Object> scene = Await(Scenes::LoadAsync("Next"));
    driver.Frames();
    EXPECT_THAT(trace, ElementsAre());
    Scenes::Activate(*scene);
    // Activate runs these two at once; start is missing because no frame has passed since.
    EXPECT_THAT(trace, ElementsAre("create", "enable"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
}

}  // namespace
