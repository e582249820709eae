#pragma once

#include "Engine/UI/Label.h"
#include "Game/Prelude.h"

/// Counts the consumed bolts of one colour, each as its token lands.
class ScrewStackView final : public Component {
public:
    static constexpr auto Token = "ScrewIcon";

    void SetUp(int key, int all);

private:
    Task<> FlyIn(Vec2 from);
    void Show() { totalText->SetText(fmt::format("{}/{}", current, total)); }

    int ID = 0;
    int current = 0;
    int total = 0;
    Ref<Engine::Label> totalText;
    Ref<Object> iconImg;
};

/// Fills the row on its object with a counter for each colour of the current board's bolts.
class ScrewStackViewHandler final : public Component {
public:
    void Layout();
};
