/*
 * Lays out the home screen from fixed parts and from buttons that features have registered
 * beforehand. `AddButton` only stores a builder under its side; `Layout` later runs the builders
 * of each side, so a button registered after that does not appear on a screen already built. The
 * columns fit themselves to the space they get on each late update.
 */
#include "Game/Screens/Home/HomePanel.h"

#include "Engine/UI/Canvas.h"
#include "Game/Economy/Counters.h"
#include "Game/Economy/LifeService.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "Game/Screens/Gift/GiftProgress.h"
#include "Game/Trackers/PlayTrackers.h"

namespace {
using Game::GlobalProperty;
using Side = HomePanel::Side;

constexpr float BottomBarHeight = 220;
constexpr float SideWidth = 220;
constexpr float StageTop = Counters::TopBarHeight + 30;
constexpr float SecondsBetweenPlays = 1;

/// By order, and then by name.
using Buttons = std::map<std::pair<int, std::string>, Engine::Template>;

// The map is made on first use, so registration works whatever part of the program calls it first.
// A side without buttons gives an empty map.
Buttons& ButtonsOf(Side side) {
    static std::map<Side, Buttons> all;
    return all[side];
}

void AddButtons(Object& holder, Side side) {
    for (const auto& [place, build] : ButtonsOf(side)) {
        build(holder);
    }
}

/// Shrinks a column that is taller than its parent.
class ColumnFitter final : public Component {
public:
    void OnLateUpdate() override {
        // Only ever shrinks: a column 1200 high in a parent of 900 gets a scale of 0.75, and one
        // of 600 stays at 1. The inner maximum keeps an empty column from dividing by zero.
        Root().localScale = Vec2::All(std::min(1.0f, Root().Parent()->Size().y / std::max(1.0f, Root().Size().y)));
    }
};

/// Spreads a column over the height of its parent, as far as that looks good.
class ColumnSpreader final : public Component {
public:
    void OnLateUpdate() override {
        constexpr float WidestGap = 130;
        float used = 0;
        // Starts at one because space is also counted above the first child and below the last.
        // Three children that use 800 of 1200 leave 400 for four gaps, so 100 each. Children too
        // tall for the parent get a gap of 0, not a negative one.
        float gaps = 1;
        Root().ForEachChild([&](const Object& child) {
            used += child.Size().y;
            ++gaps;
        });
        Root().Require<Engine::LayoutGroup>().spacing =
            std::clamp((Root().Parent()->Size().y - used) / gaps, 0.0f, WidestGap);
    }
};

void AddSide(Object& stage, Side side) {
    constexpr float CaptionRoom = 56;
    const bool isLeft = side == Side::Left;
    const auto column = Look::Column(stage, CaptionRoom)
                            .At(isLeft ? Anchor::Left : Anchor::Right, {isLeft ? SideWidth / 2 : -SideWidth / 2, 0});
    column->padding = {.top = 10, .bottom = CaptionRoom};
    column.Add<ColumnFitter>();
    AddButtons(column, side);
}

void AddBottomBar(Object& screen) {
    // It reaches far down, behind the banner and whatever else lies below the safe area.
    constexpr float Depth = 800;
    Look::Surface(screen, {Engine::Canvas::Width + 80, Depth}, Look::Colors::Shade)
        .At(Anchor::Bottom, {0, BottomBarHeight - Depth / 2});
    AddButtons(Look::Row(screen, 90).Named("BottomBar").At(Anchor::Bottom, {0, BottomBarHeight / 2 + 14}),
               Side::Bottom);
}

void AddEmblem(Object& column) {
    const auto holder = Look::Box(column, Vec2::All(580));
    Look::Rays(holder, 1200);
    const auto board = Look::Icon(holder, "brand/cross", 580);
    // A tenth of a degree moves its corners by a third of a pixel: the board is drawn again only when that shows.
    constexpr float StepDegrees = 0.1f;
    // The last angle equals the first, so the loop closes without a jump.
    board.Add<Engine::Animator>()
        .State("Float")
        .Rotation(board, {{0, -1.5f}, {2.5f, 1.5f}, {5, -1.5f}}, StepDegrees)
        .Loop();
}

}  // namespace

void LevelView::OnEnable() {
    constexpr int Figures = 3;
    const int level = GlobalProperty::CurrentMainLevel();
    // With 200 levels, level 200 still shows its number and level 201 is the first to read "Random
    // Level".
    const bool isPastTheLast = Game::Rounds::TotalLevels(GlobalProperty::MainMode) < level;
    Root().Require<Engine::Label>().SetText(
        isPastTheLast ? "Random Level" : "Level " + ScriptExtension::ConvertToLevelFormat(level, Figures));
}

void HomePanel::ShowProgress() {
    // Each part reads the progress when it is enabled.
    Root().SetActive(false);
    Root().SetActive(true);
}

void HomePanel::AddButton(Side side, int order, std::string name, Engine::Template build) {
    // The same order and name on one side replaces the earlier builder; the same order with
    // another name sorts by name.
    ButtonsOf(side)[{order, std::move(name)}] = std::move(build);
}

void HomePanel::Layout() {
    overrideBack = true;
    const auto screen = Look::Overlay(*this);
    const auto stage = Look::Box(screen).Named("Stage").Stretch({.top = StageTop, .bottom = BottomBarHeight});

    const auto middle = Look::Column(stage);
    middle.Add<ColumnSpreader>();
    const auto logo = Look::Box(middle, {660, 210});
    Look::Logo(logo).Root().localScale = Vec2::All(0.78f);
    AddEmblem(middle);
    Look::Box(middle).Add<GiftBoxProgress>().Layout(560);
    const auto play =
        Look::Button(middle, "Play", "", Look::Tone::Green, {600, 200}).Pulsing().OnClick(this, &HomePanel::Play);
    play.label->Root().Add<LevelView>();

    AddSide(stage, Side::Left);
    AddSide(stage, Side::Right);
    AddBottomBar(screen);
    Counters::TopBar(screen);
    // Has to come after everything that adds buttons, since it finds them by searching the
    // finished tree.
    for (UIHandler::UIButton* button : Root().GetAllInChildren<UIHandler::UIButton>()) {
        button->Root().Add<HomeButtonClickTracker>();
    }
}

void HomePanel::Play() {
    // A refused press does not move `time`: after an accepted press at 10.0, one at 10.6 is
    // dropped and one at 11.0 counts. The time is set before the check for a life, so a press that
    // fails for want of one also holds off the next.
    if (time && Time::Now() - *time < SecondsBetweenPlays) {
        return;
    }
    time = Time::Now();
    if (Service::Get<LifeService>().HasLife({}, true)) {
        Close();
        Game::Controller::StartMainMode().Forget();
    }
}
