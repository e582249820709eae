#pragma once

#include "Game/Frameworks/UIHandler/Panel.h"

/// The offline screen. It closes itself when the network is back.
class InternetPanel final : public UI::Panel {
public:
    void SetUp(bool canClose);
    void Layout();
    void Deactive() override;

private:
    void Poll();

    Ref<Object> closeBtn;
    Timer polling{*this};
};
