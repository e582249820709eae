/*
 * Stores a state and lets each kind of view translate it into a sprite and colour, an active
 * object or a text colour. Image and object views can also hand the state down through SetState,
 * so views that already show it stop there.
 */
#include "Game/Frameworks/UIHandler/StateHandler.h"

void UI::StateHandler::SetState(StatusState state) {
    // The new state is stored before Apply runs. A view that passes the state to its children can
    // find itself among them, and this makes the second call return at once instead of recursing.
    if (std::exchange(currentState, state) != state) {
        Apply(state);
    }
}

void ImageStateHandler::Apply(StatusState state) {
    const auto index = static_cast<std::size_t>(state);
    // The two lists are checked separately and may differ in length: with two sprites and one
    // colour, Unlock (1) changes only the sprite.
    if (index < sprites.size()) {
        Root().Require<Engine::Image>().sprite = sprites[index];
    }
    if (index < colors.size()) {
        SetColor(colors[index]);
    }
    if (withChildren) {
        for (StateHandler* view : Root().GetAllInChildren<StateHandler>()) {
            view->SetState(state);
        }
    }
}

void ObjectStateHandler::Apply(StatusState state) {
    for (std::size_t index = 0; index < objs.size(); ++index) {
        if (objs[index]) {
            // A state beyond the end of the list turns all the objects off.
            objs[index]->SetActive(index == static_cast<std::size_t>(state));
        }
    }
    if (withChildren) {
        for (StateHandler* view : Root().GetAllInChildren<StateHandler>()) {
            if (view->group == group) {
                view->SetState(state);
            }
        }
    }
}

void TextStateHandler::SetText(std::string_view value) {
    if (Text()) {
        Text()->SetText(value);
    }
}

void TextStateHandler::SetColor(Color color) {
    if (Text()) {
        Text()->color = color;
    }
}

void TextStateHandler::Apply(StatusState state) {
    switch (state) {
        case StatusState::Lock: return SetColor(lockColor);
        case StatusState::Current: return SetColor(currentColor);
        case StatusState::Special: return SetColor(specialColor);
        // Unlock, Custom and None share this colour.
        default: return SetColor(unlockColor);
    }
}
