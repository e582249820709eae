#pragma once

#include "Engine/UI/Input.h"
#include "Engine/UI/Label.h"

namespace Engine {

/// One line that the player types. The field that was shown or tapped last has the keyboard.
class TextField final : public PointerHandler {
public:
    Ref<Label> label;
    Ref<Object> placeholder;  ///< Shown while the field is empty.
    Ref<Object> caret;
    std::size_t characterLimit = 20;

    Event<const std::string&> onChanged;
    Event<const std::string&> onSubmit;

    std::string Text() const;
    void SetText(std::string_view value);

    void OnEnable() override;
    void OnDisable() override { Input::onTyping.RemoveAll(this); }
    void OnPointerEnter() override;
    void OnLateUpdate() override;

private:
    void OnTyping(const Platform::InputEvent& event);

    std::u32string text;
};

}  // namespace Engine
