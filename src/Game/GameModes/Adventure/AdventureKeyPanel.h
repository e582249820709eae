#pragma once

#include "Engine/UI/Label.h"
#include "Game/Frameworks/UIHandler/Panel.h"

namespace Game {
class PaymentRow;
}

/// Between two stages: the keys so far, the time that is left, and more of it for an advertisement.
class AdventureKeyPanel final : public UI::Panel {
public:
    void SetUp();
    void Layout();

private:
    void GetTime();

    Ref<Game::PaymentRow> buttons;
    Ref<Engine::Label> keyText;
    Ref<Engine::Label> timeText;
};
