/*
 * Keeps the typed line as code points and passes each change through SetText, which updates the
 * label, the placeholder and the listeners. Every enabled field hears the keyboard, but only the
 * one held in the shared focused reference acts on it.
 */
#include "Engine/UI/TextField.h"

#include "Engine/Core/Time.h"
#include "Engine/Graphics/Font.h"

namespace Engine {
namespace {
constexpr float CaretGap = 6;

Ref<TextField> focused;
}  // namespace

std::string TextField::Text() const {
    return EncodeUtf8(text);
}

void TextField::SetText(std::string_view value) {
    text = DecodeUtf8(value);
    // Control characters go before the limit is applied, so they use up none of it.
    std::erase_if(text, [](char32_t character) { return character < ' '; });
    text.resize(std::min(text.size(), characterLimit));
    label->SetText(Text());
    placeholder->SetActive(text.empty());
    onChanged(Text());
}

void TextField::OnEnable() {
    focused = this;
    Input::onTyping.Add(this, &TextField::OnTyping);
}

void TextField::OnPointerEnter() {
    focused = this;
}

void TextField::OnLateUpdate() {
    caret->SetActive(focused == this && !text.empty() && std::fmod(Time::Now(Clock::Unscaled), 1.0) < 0.5);
    caret->anchoredPosition.x = label->TextSize().x / 2 + CaretGap;
}

void TextField::OnTyping(const Platform::InputEvent& event) {
    using enum Platform::InputEvent::Kind;
    if (focused != this) {
        return;
    }
    if (event.kind == Submit) {
        onSubmit(this->Text());
    } else if (event.kind == Backspace) {
        // On an empty field size() - 1 wraps to the largest value, and substr still returns an
        // empty string.
        SetText(EncodeUtf8(text.substr(0, text.size() - 1)));
    } else {
        SetText(this->Text() + event.text);
    }
}

}  // namespace Engine
