/*
 * Spreads one large tap area behind the pieces and broadcasts its presses as OnTouchOutside, on
 * which ObjectSelectionHandler puts a lifted bolt back.
 */
#pragma once

#include "Engine/UI/Input.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Prelude.h"
#include "Game/Puzzle/Board/Config.h"

/// Reports the presses that hit no piece.
class OutsideZone final : public Component {
public:
    void OnCreate() override {
        constexpr float Everywhere = 1000;
        Root().Add<Engine::TapArea>(TapPriority::Outside, Everywhere).onPress.Add(this, [] {
            Messenger::Broadcast<EventKey::OnTouchOutside>();
        });
    }
};
