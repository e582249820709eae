/*
 * Drives panels, buttons, overlays and scrolling lists as a player would, with taps, drags and the
 * back key at pixel positions. Panels are registered under an address, opened or queued through
 * the panel manager and closed at once, by an animation or by clips. Tests advance frames or
 * seconds explicitly, because most of the behaviour lies in what happens between a request and the
 * end of its animation. Some stop game time to tell what runs on real time from what does not.
 */
#include "Engine/Graphics/Camera.h"
#include "Game/Frameworks/UIHandler/PanelFadeAnimation.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/UIHandler/ScrollViewFocusFunctions.h"
#include "Game/Frameworks/UIHandler/UIAnimation.h"
#include "Game/Frameworks/UIHandler/WaitingPanel.h"
#include "Game/Look/Look.h"
#include "support/Stage.h"

namespace {
using testing::ElementsAre;
using UI::PanelManager;

// A panel with no content of its own. The closing mode given at registration reaches Layout, which
// adds the matching animation, or none for AtOnce.
class PlainPanel final : public UI::Panel {
public:
    enum class Closing { AtOnce, ByAnimation, ByClips };

    void SetUp() { Show(); }
    void Layout(Closing closing) {
        if (closing == Closing::ByAnimation) {
            Look::PopUp(*this, "Plain");
        }
        if (closing == Closing::ByClips) {
            Look::FadingOverlay(*this);
        }
    }
};

class Panels : public Stage {
protected:
    Panels() {
        UI::RegisterScreen<PlainPanel>("A", PlainPanel::Closing::AtOnce);
        UI::RegisterScreen<PlainPanel>("B", PlainPanel::Closing::ByAnimation);
        UI::RegisterScreen<PlainPanel>("C", PlainPanel::Closing::ByClips);
    }

    // The address is taken by value because the coroutine is suspended while it waits in the queue
    // and may outlive the caller's string.
    static Task<> ShowQueued(std::string address, int order) {
        (co_await PanelManager::CreateAsync<PlainPanel>(address, true, order))->Show();
    }
    static UI::Panel& Front() { return *PanelManager::Instance->Stack().back(); }
    Object& NewElement() { return PanelManager::Instance->Root().AddChild("Element"); }
};

TEST_F(Panels, ClosingLetsItsWaitersGoOnAndDestroyingCancelsThem) {
    for (const char* address : {"A", "B", "C"}) {
        const Ref<PlainPanel> panel = Await(PanelManager::Open<PlainPanel>(address));
        // Hidden this way the panel survives, so the same object can be shown again below.
        panel->HideNoDestroy();
        driver.UntilScreenGone(address);
        const Task<> closed = panel->WaitForClose();
        panel->Show();
        driver.Back();
        // Waiters go on as soon as closing begins, while the screen itself may still be animating
        // out.
        EXPECT_TRUE(closed.IsDone());
        Await(closed);
        driver.UntilScreenGone(address);
        EXPECT_FALSE(panel);
    }
    const Ref<PlainPanel> panel = Await(PanelManager::Open<PlainPanel>("B"));
    const Task<> closed = panel->WaitForClose();
    panel->Destroy();
    // Destroying skips the close, so the waiter is cancelled instead of being told that the screen
    // closed normally.
    EXPECT_THROW(Await(closed), Engine::Cancelled);
}

TEST_F(Panels, QueuedScreensComeOneAtATimeAndOneThatFailsGivesUpItsPlace) {
    // The requests are deliberately out of order. The lowest number goes first, so A (5) is shown,
    // Missing (7) fails and is passed over, B (8) follows and C (10) comes last.
    ShowQueued("C", 10).Forget();
    const Task<> missing = ShowQueued("Missing", 7);
    ShowQueued("A", 5).Forget();
    ShowQueued("B", 8).Forget();
    driver.Wait(1);
    EXPECT_THAT(driver.Screens(), ElementsAre("A"));

    // Deactivated twice, it still gives up only its own place.
    UI::Panel& first = Front();
    // Keeps the panel alive after the first call, so that there is something to deactivate a
    // second time.
    first.destroyOnDeactive = false;
    first.Deactive();
    first.Deactive();
    driver.Wait(1);
    EXPECT_THROW(Await(missing), std::runtime_error);
    EXPECT_THAT(driver.Screens(), ElementsAre("B"));

    Front().Destroy();
    driver.Wait(1);
    EXPECT_THAT(driver.Screens(), ElementsAre("C"));
}

TEST_F(Panels, TheEndOfASceneCancelsItsWaitingScreens) {
    Await(ShowQueued("A", 0));
    // A holds the only turn, so this request is still queued when the scene changes and has to be
    // cancelled, or its waiter would never resume.
    const Task<> waiting = ShowQueued("B", 0);
    Scenes::Activate(*Await(Scenes::LoadAsync("Stage")));
    EXPECT_THROW(Await(waiting), Engine::Cancelled);
    EXPECT_THAT(driver.Screens(), ElementsAre());
}

TEST_F(Panels, AButtonDropsClicksInItsCoolDownAndReportsThoseItRefuses) {
    const auto button = Look::Button(NewElement(), "Go", "Go", Look::Tone::Green);
    button->coolDown = 1;
    std::string heard;
    button->onClick.Add([&] { heard += "click "; });
    button->onClickFailed.Add([&] { heard += "refused "; });
    driver.Frames();
    const Vec2 centre = driver.FindButton("Go")->pixels.Centre();
    // The pauses are shorter and longer than the cool-down of one second. Presses dropped by the
    // cool-down are silent, whereas the tap on the disabled button at the end is reported as
    // refused.
    for (const float pause : {0.3f, 0.6f, 1.0f}) {
        driver.Tap(centre);
        driver.Wait(pause);
    }
    driver.Drag(centre, centre + Vec2{0, 400});
    driver.Wait(1);
    // After a drag that ends far off the button, its pressed look must not remain.
    EXPECT_NEAR(button.Root().localScale.x, 1, 0.01f);
    button->SetInteract(false);
    driver.Tap(centre);
    EXPECT_EQ(heard, "click click refused ");
}

TEST_F(Panels, APressIsTheFrontScreensOnceOneLiesWhereItCameDown) {
    std::string heard;
    auto& area = NewObject().Add<Engine::TapArea>(0, 100.0f);
    area.onPress.Add([&] { heard += "press "; });
    // A drag reports on many frames, so repeats are folded into one word.
    area.onDrag.Add([&] { heard += heard.ends_with("drag ") ? "" : "drag "; });
    area.onRelease.Add([&] { heard += "release "; });
    const Vec2 centre = Engine::ScreenSize() / 2;
    driver.Press(centre);
    Await(PanelManager::Open<PlainPanel>("B"));
    driver.Move(centre + Vec2{0, 200});
    driver.Release();
    // The finger was already down when the screen opened, and the area below must not receive its
    // release, or it would act on a gesture the player can no longer see.
    EXPECT_EQ(heard, "press drag ") << "the screen that came up took the rest of the press";
    EXPECT_TRUE(Engine::Input::IsPressOnScreen());

    // A screen that goes as the finger comes down still takes that press.
    Engine::Lifetime closer;
    Engine::Input::onFingerDown.Add(&closer, [](Vec2) { Front().Root().Destroy(); });
    driver.Tap(centre);
    EXPECT_EQ(heard, "press drag ");
    Engine::Input::onFingerDown.RemoveAll(&closer);
    driver.Tap(centre);
    EXPECT_EQ(heard, "press drag press drag release ");
}

TEST_F(Panels, AScreenTakesNoTapUntilItHasSprungIn) {
    driver.Wait(1);
    const Ref<PlainPanel> panel = Await(PanelManager::Open<PlainPanel>("B"));
    const auto* close = panel->Root().GetInChildren<UIHandler::UIButton>(false);
    driver.Tap(Drive::Driver::ToPixels(close->Root().Position()));
    // Allows the frames a click needs to take effect, so that a panel still open means the tap was
    // not accepted.
    driver.Frames(UIHandler::UIButton::ClickFrames);
    EXPECT_FALSE(panel->IsHiding()) << "a tap as it springs in lands on nothing";
    driver.Wait(0.3f);
    driver.Tap(Drive::Driver::ToPixels(close->Root().Position()));
    // The panel may already be destroyed by now, so the reference is tested before it is used.
    EXPECT_TRUE(!panel || panel->IsHiding());
}

TEST_F(Panels, OverlappingRequestsShareOneOverlayAndAnEarlyHideIsHonoured) {
    const auto first = WaitingPanel::ShowAsync(0.5f, 2);
    const auto second = WaitingPanel::ShowAsync(0.5f, 2);
    const Ref<WaitingPanel> overlay = Await(first);
    EXPECT_EQ(overlay, Await(second));
    // The button is not there at first. It turns up later and works with game time stopped, so its
    // delay runs on real time.
    EXPECT_FALSE(driver.FindButton("StopWaiting"));
    Time::SetScale(0);
    driver.Tap("StopWaiting");
    EXPECT_FALSE(overlay);
    // Two events for two requests: one as the shared overlay opens and one as it closes.
    EXPECT_THAT(driver.TakeEvents(), ElementsAre("OnFullScreenUIStateChanged", "OnFullScreenUIStateChanged"));

    WaitingPanel::Show({}, 0.5f, 2);
    // Hide comes before the overlay has had a frame to appear. It must still win, or a late
    // overlay would block all input with nobody left to remove it.
    WaitingPanel::Hide();
    driver.Frames(5);
    EXPECT_EQ(Engine::Input::HandlerAt({}), nullptr);
}

TEST_F(Panels, AScreenThatFadesByClipsWaitsWhileGameTimeStandsStillAndGoesWhenItHasFadedOut) {
    Time::SetScale(0);
    const Ref<PlainPanel> panel = Await(PanelManager::Open<PlainPanel>("C"));
    driver.Wait(1);
    // The clips run on game time, so after a real second the screen is still fully transparent.
    EXPECT_EQ(panel->Root().alpha, 0);
    Time::SetScale(1);
    driver.Wait(0.5f);
    EXPECT_EQ(panel->Root().alpha, 1);
    panel->Close();
    driver.Frames(3);
    // Closing keeps the screen active while it fades, and it is destroyed only at the end.
    EXPECT_TRUE(panel->Root().IsActiveSelf());
    EXPECT_LT(panel->Root().alpha, 1);
    driver.UntilScreenGone("C");
    EXPECT_FALSE(panel);
}

TEST_F(Panels, AnItemFadesInAsItGrowsAndOutFromWhereverItsOpeningHadGot) {
    Object& item = NewElement();
    auto& fade = item.Add<PanelFadeAnimation>();
    item.SetActive(false);
    fade.Show();
    std::vector<float> alphas;
    for (int frame = 0; frame < 12; ++frame) {
        alphas.push_back(item.alpha);
        // Scale and alpha move together, from 0.95 at alpha 0 to 1 at alpha 1.
        EXPECT_NEAR(item.localScale.x, 0.95f + item.alpha / 20, 1e-5f);
        driver.Frames();
    }
    EXPECT_TRUE(std::ranges::is_sorted(alphas));
    EXPECT_EQ(alphas.front(), 0);
    EXPECT_EQ(item.alpha, 1);

    fade.Open().Forget();
    driver.Frames(4);
    const float midway = item.alpha;
    ASSERT_GT(midway, 0);
    int closed = 0;
    fade.Close([&] { ++closed; });
    // Closing starts from the alpha that was reached and does not jump to 1 first, which would
    // show as a flash.
    EXPECT_EQ(item.alpha, midway);
    driver.Frames(9);
    // The callback comes on the tenth frame, not before. The item is still active then, so hiding
    // it is up to the caller.
    EXPECT_EQ(closed, 0);
    driver.Frames();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(item.IsActiveSelf());
    EXPECT_LT(item.alpha, 0.02f);

    // Under a hidden parent it only becomes active.
    Object& shelf = NewElement();
    Object& hidden = shelf.AddChild("Hidden");
    auto& hiddenFade = hidden.Add<PanelFadeAnimation>();
    hidden.SetActive(false);
    shelf.SetActive(false);
    hiddenFade.Show();
    EXPECT_TRUE(hidden.IsActiveSelf());
    shelf.SetActive(true);
    driver.Frames();
    EXPECT_EQ(hidden.alpha, 1);
}

TEST_F(Panels, AnItemOpenedTwiceInOneFrameEndsUpInItsPlace) {
    Object& item = NewElement().At({10, 20});
    auto& fade = item.Add<PanelFadeAnimation>();
    fade.Show();
    // The second call lands while the first animation has already displaced the item. Taking that
    // position as the resting place would leave the item off its mark.
    fade.Show();
    driver.Frames(15);
    EXPECT_EQ(item.anchoredPosition, (Vec2{10, 20}));
    EXPECT_EQ(item.alpha, 1);
    fade.Close([] { ADD_FAILURE() << "a close that was cut short called back"; });
    // Cuts the close short. The frames that follow give a stray callback time to show itself.
    fade.Hide();
    driver.Frames(15);
}

TEST_F(Panels, AListGlidesToAnItemAlsoWhileGameTimeStandsStill) {
    const auto list = Look::ScrollList(NewElement(), {500, 400}, 0);
    for (int row = 0; row < 20; ++row) {
        Look::Box(list.content, {500, 100});
    }
    const Object& item = *list.content.Children()[12];
    Time::SetScale(0);
    // Twenty rows of 100 make 2000 units of content. Row 12 spans 1200 to 1300 from the top, so
    // its centre is 1250 down, or 750 up from the bottom, which is how the point is measured.
    Await(ScrollViewFocusFunctions::FocusAtPointCoroutine(list.view, {0, 750}, 2));
    EXPECT_NEAR(item.Position().y, list.Root().Position().y, 1e-3f);
    // The first row cannot be centred without scrolling past the start, so the result is held at
    // 1, the top.
    EXPECT_EQ(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(list.view, *list.content.Children()[0]).y, 1);
}

}  // namespace
