#pragma once

#include "Game/Frameworks/UIHandler/PanelThemeMapper.h"
#include "Game/Look/Basics.h"

/// How long a seasonal event still runs. It hides itself once the event is over.
class EventTimeEndView final : public Component {
public:
    static Look::Node Build(Object& parent, UI::ETheme theme);

    void OnEnable() override;
    void OnDisable() override { ticking.Stop(); }

private:
    void Update();

    UI::ETheme theme{};
    Ref<Engine::Label> timeText;
    Timer ticking{*this};
};
