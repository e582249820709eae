#pragma once

#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Frameworks/UIHandler/UIButton.h"

class RateStar final : public Component {
public:
    /// The button is named "Star" + `id`.
    static RateStar& Build(Object& parent, int id);

    int id = 0;  ///< From 1.
    std::function<void(int)> onSelected;

    void Select() { Invoke(onSelected, id); }
    void SetState(bool isSelected);
};

/// Asks for one to five stars.
class RatePanel final : public UI::Panel {
public:
    static constexpr int MostStars = 5;

    /// Told once, as the screen closes; of 0 stars when none was tapped.
    std::function<void(int)> onRated;

    void SetUp();
    void Layout();
    void OnSelected(int stars);
    void Rate() { Close(); }
    void Close() override;

private:
    std::vector<Ref<RateStar>> starBtns;
    Ref<UIHandler::UIButton> rateBtn;
    int index = 0;
};
