#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Prelude.h"

namespace UI {

/// A view that shows one of a few named states.
class StateHandler : public Component {
public:
    enum class StatusState { Lock, Unlock, Current, Special, Custom, None };

    int group = 0;

    /// Does nothing when that state is already shown.
    void SetState(StatusState state);
    void SetState(int state) { SetState(static_cast<StatusState>(state)); }
    StatusState State() const { return currentState; }
    virtual void SetColor(Color) {}
    virtual Color GetColor() const { return {}; }

protected:
    virtual void Apply(StatusState state) = 0;

private:
    StatusState currentState = StatusState::None;
};

}  // namespace UI

/// Swaps the sprite and colour of its object's image.
class ImageStateHandler final : public UI::StateHandler {
public:
    std::vector<Engine::Sprite> sprites;  ///< By state, like `colors`. A state beyond the end changes nothing.
    std::vector<Color> colors;
    bool withChildren = false;  ///< Passes the state on to every state view on and below its object.

    void SetColor(Color color) override { Root().Require<Engine::Image>().color = color; }
    Color GetColor() const override { return Root().Require<Engine::Image>().color; }

private:
    void Apply(StatusState state) override;
};

/// Keeps only the object of the current state active.
class ObjectStateHandler final : public UI::StateHandler {
public:
    std::vector<Ref<Object>> objs;  ///< By state.
    bool withChildren = false;      ///< Passes the state on to the state views of its group below it.

private:
    void Apply(StatusState state) override;
};

/// Recolours its object's label.
class TextStateHandler final : public UI::StateHandler {
public:
    Color lockColor;
    Color unlockColor;
    Color currentColor;
    Color specialColor;

    Engine::Label* Text() const { return Root().Get<Engine::Label>(); }
    void SetText(std::string_view value);
    void SetColor(Color color) override;
    Color GetColor() const override { return Text() ? Text()->color : Color{}; }

private:
    void Apply(StatusState state) override;
};
