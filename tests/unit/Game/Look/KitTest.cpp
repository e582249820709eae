/*
 * Opens one panel that holds the widgets of the kit and drives it as a player would: with drags,
 * taps, typing and the back button. The panel lays itself out and counts clicks, the fixture
 * registers its address and opens it before a test's body runs, and the tests compare what the
 * driver sees on the screen with the state of the panel. Time moves on through the driver, so
 * scrolling and closing need a wait before their result is read.
 */
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Look/Look.h"
#include "support/Screens.h"
#include "support/Stage.h"

namespace {
using Look::Text;
using Look::Tone;

/// One of every widget.
class SamplerPanel final : public UI::Panel {
public:
    void SetUp() { Show(); }

    void Layout() {
        Look::Backdrop(Root());
        const auto card = Look::PopUp(*this, "Level Complete!", {.headroom = 120});
        const auto coins = Look::CounterPill(card.screen, "icons/coin").At(Anchor::Top, {0, -70});
        coins.label.SetText("1250");
        coins.AddPlusButton("MoreCoins");
        // Mixes colour markup, an inline sprite, and accented Latin and Cyrillic letters in one
        // paragraph that is long enough to wrap, so the overflow check also covers these.
        Look::Paragraph(card, "")->SetRichText("Move the <color=#e8433f>bolts</color> until every block has fallen, "
                                               "and win <sprite=icons/coin> 50. Žluť Привет");
        const auto well = Look::Well(card, {Look::Size::Content, 250});
        Look::FillAsRow(well, 0);
        for (const char* icon : {"icons/coin", "icons/gem", "icons/ticket", "icons/life"}) {
            const auto slot = Look::RewardSlot(well);
            slot.icon.sprite = icon;
            slot.amount.SetText("+50");
        }
        const auto bar = Look::ProgressBar(card, {Look::Size::Content, 64});
        bar.fill.fillAmount = 0.6f;
        bar.label.SetText("3/5");
        const auto row = Look::Row(card);
        Look::Tab(row, "Tab", "Boards").state.SetState(UI::StateHandler::StatusState::Current);
        Look::Toggle(row, "Toggle");
        Look::Badge(Look::FeatureButton(row, "Daily", "emoji/gift", "Daily"));
        field = Look::TextField(card, "Your name", 5);
        // Eight rows of 140 need at least 1120 units, but the view shows 200, so the last rows can
        // be reached only by scrolling.
        const auto list = Look::ScrollList(card, {Look::Size::Content, 200}, 12);
        for (int index = 0; index < 8; ++index) {
            const auto line = Look::ListRow(list.content, {Look::Size::Content, 140});
            Look::Tag(line, "HARD", Tone::Red).At({-230, 4});
            Look::Button(line, fmt::format("Row{}", index), "Claim", Tone::Blue, Look::Size::SmallButton)
                .At({220, 4})
                .OnClick(this, [this] { ++clicks; });
        }
        const auto buttons = Look::Row(card);
        Look::PriceButton(buttons, "Double", "icons/ad", "x2", Tone::Orange, Look::Size::HalfButton);
        Look::Button(buttons, "Next", "Next", Tone::Green, Look::Size::HalfButton).OnClick(this, [this] { ++clicks; });
    }

    // Kept so that a test can read the raw text, apart from what is drawn.
    Ref<Engine::TextField> field;
    int clicks = 0;
};

class Kit : public Stage {
protected:
    Kit() {
        // The address has to be known before `Open` can build a panel from it.
        UI::RegisterScreen<SamplerPanel>("UI/Sampler.prefab");
        panel = Await(UI::PanelManager::Open<SamplerPanel>("UI/Sampler.prefab"));
        driver.UntilScreen("Sampler");
    }

    Ref<SamplerPanel> panel;
};

TEST_F(Kit, EveryWidgetFitsAndAWholeScreenTakesAFewDrawCalls) {
    for (const Drive::SeenText& seen : driver.Texts()) {
        EXPECT_FALSE(seen.overflows) << seen.text;
    }
    EXPECT_LE(Engine::Runtime::Current().Draw(), 4);
    ShootIfAsked(driver, "Kit");
}

TEST_F(Kit, DraggingAListScrollsItAndClicksNothing) {
    const Vec2 onButton = driver.FindButton("Row0")->pixels.Centre();
    // The press begins on a button on purpose: once it turns into a drag, its release must not
    // count as a click.
    driver.Drag(onButton, onButton - Vec2{0, 600});
    driver.Wait(3);
    EXPECT_EQ(panel->clicks, 0);
    EXPECT_FALSE(driver.FindButton("Row0"));
    // The last row takes a tap now, which shows both that the list moved to its end and that
    // buttons work again after a drag.
    driver.Tap("Row7");
    EXPECT_EQ(panel->clicks, 1);
}

TEST_F(Kit, AFieldTakesCharactersUpToItsLimitAndNeverAsMarkup) {
    // Six characters go into a field with a limit of 5, so the "!" is dropped. The limit counts
    // characters and not bytes, as "é" takes more than one byte in UTF-8. "<br>" stays as typed
    // instead of breaking the line.
    driver.Type("<br>é!");
    EXPECT_TRUE(driver.Shows("<br>é"));
    // One Backspace removes the whole letter, not just its last byte.
    driver.Send({Platform::InputEvent::Kind::Backspace});
    EXPECT_EQ(panel->field->Text(), "<br>");
}

TEST_F(Kit, AClosingPopUpTakesNoMoreTaps) {
    driver.Back();
    // The panel still exists while it closes, but its buttons can no longer be found. The
    // reference turns false once the panel is gone, within 0.3 seconds.
    EXPECT_TRUE(panel);
    EXPECT_FALSE(driver.FindButton("Next"));
    driver.Wait(0.3f);
    EXPECT_FALSE(panel);
}

}  // namespace
