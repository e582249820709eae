/*
 * Shows the time left until a theme's event ends in a clock pill, refreshed once a second while
 * enabled.
 */
#include "Game/Sales/EventTimeEndView.h"

#include "Game/DataManagement/TimeManager.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Look/Look.h"

Look::Node EventTimeEndView::Build(Object& parent, UI::ETheme theme) {
    const auto pill = Look::CounterPill(parent, "icons/clock", 440);
    auto& view = pill.Add<EventTimeEndView>();
    view.theme = theme;
    view.timeText = pill.label;
    return Look::Node(pill);
}

void EventTimeEndView::OnEnable() {
    ticking.Repeat(1, [this] { Update(); });
    Update();
}

void EventTimeEndView::Update() {
    const TimeSpan left = Game::GlobalProperty::EventEndDate().Get(theme) - TimeManager::Now();
    if (left < TimeSpan()) {
        return Root().SetActive(false);
    }
    // Days are split off from the clock, so 49 hours and 5 seconds left reads 2D 01:00:05.
    timeText->SetText(fmt::format("{}D {:02}:{:02}:{:02}", left.Days(), left.Hours(), left.Minutes(), left.Seconds()));
}
