#pragma once

#include "Engine/UI/TextField.h"
#include "Game/Frameworks/UIHandler/UIButton.h"
#include "Game/Look/Basics.h"

// What the player taps and types in. A control's `name` is what the driver and the tests tap it by.
namespace Look {

/// Gives a plate and the labels on it a tone, and greys them while the state is `Lock`.
class ToneState final : public UI::StateHandler {
public:
    explicit ToneState(Tone normal) : tone(normal) {}

    Ref<Engine::Image> plate;
    Ref<Engine::Label> label;

    void SetTone(Tone value);

private:
    void Apply(StatusState state) override;

    Tone tone;
};

struct ButtonWidget : Handle<ButtonWidget> {
    UIHandler::UIButton& button;
    Engine::Label* label = nullptr;  ///< Of those buttons that have one, like `icon`.
    Engine::Image* icon = nullptr;

    operator Ref<UIHandler::UIButton>() const { return button; }
    UIHandler::UIButton* operator->() const { return &button; }

    /// Takes a method of `owner` or a lambda.
    template <class Owner, class Listener>
    ButtonWidget OnClick(Owner* owner, Listener listener) const {
        button.AddListenner(owner, std::move(listener));
        return *this;
    }
    /// Breathes while idle: for the one thing to do next.
    ButtonWidget Pulsing() const;
    /// For the developer console and the stand-ins of outside services, which are tapped again and again, or while
    /// game time stands still. The game's own buttons keep the cool-down.
    ButtonWidget WithoutCoolDown() const;
};

/// Takes taps and draws nothing; give it children.
ButtonWidget BareButton(Object& parent, std::string name, Vec2 size);
ButtonWidget Button(Object& parent, std::string name, std::string_view text, Tone tone, Vec2 size = Size::Button);
/// A button with an icon before its text: what it costs, or the advertisement that it takes.
ButtonWidget PriceButton(Object& parent, std::string name, Sprite icon, std::string_view text, Tone tone = Tone::Green,
                         Vec2 size = Size::Button);
ButtonWidget IconButton(Object& parent, std::string name, Sprite icon, Tone tone, float side = 130);
/// An icon button with a caption below, as on the home screen.
ButtonWidget FeatureButton(Object& parent, std::string name, Sprite icon, std::string_view caption,
                           Tone tone = Tone::Violet);
/// The red cross, named "Close".
ButtonWidget CloseButton(Object& parent);
/// Plain text on a card, for the lesser choice: "No, thanks".
ButtonWidget TextButton(Object& parent, std::string name, std::string_view text);

/// A button that shows a state: `Current` for a chosen tab or a switch that is on, `Unlock` otherwise.
struct SwitchWidget : Handle<SwitchWidget> {
    UIHandler::UIButton& button;
    UI::StateHandler& state;
    Object& off;  ///< Its two faces.
    Object& on;
};
SwitchWidget Tab(Object& parent, std::string name, std::string_view text, Vec2 size = {320, 120});
SwitchWidget Toggle(Object& parent, std::string name);

Widget<Engine::TextField> TextField(Object& parent, std::string_view placeholder, std::size_t characterLimit);

}  // namespace Look
