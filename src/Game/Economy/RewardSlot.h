#pragma once

#include "Game/Economy/Reward.h"
#include "Game/Look/Look.h"

/// One reward: its icon, with the amount below.
class RewardSlot : public Component {
public:
    static constexpr float DefaultWidth = 160;

    /// A slot by itself, hidden until it is set up.
    static Look::Widget<RewardSlot> Build(Object& parent, float width = DefaultWidth, bool withName = false);
    static Vec2 SizeFor(float width, bool withName);

    Ref<Engine::Label> valueText;
    Ref<Engine::Label> titleText;  ///< Optional, like `extraObj` and `lightObj`.
    Ref<Engine::Label> extraText;
    Ref<Engine::Image> iconImg;
    Ref<Object> extraObj;
    Ref<Object> lightObj;
    bool useSmallIcon = true;
    bool useBigIcon = true;
    bool useName = false;
    bool hideValueTextIfZeroOrOne = false;
    std::string prefix = "+";
    std::optional<Reward> reward;  ///< None while it is hidden.

    void SetUp(const Reward& shown);
    void Layout(float width = DefaultWidth, bool withName = false);
    void Show();
    void Hide();
};

/// A reward in one line, for the markers of a progress bar.
class ItemView final : public Component {
public:
    bool useSmallIcon = true;
    std::string prefix = "+";

    void SetUp(const Reward& reward);
    /// An icon of that side with the amount on its lower edge.
    void Layout(float side = 100);
    void Show();
    void Hide() { Root().SetActive(false); }

private:
    Ref<Engine::Label> valueText;
    Ref<Engine::Image> iconImg;
};
