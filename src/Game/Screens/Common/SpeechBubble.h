#pragma once

#include "Game/Look/Look.h"

/// A card with a tip that points at something on a screen or on the board.
class SpeechBubble final : public Component {
public:
    /// `screen` must fill the canvas.
    static Look::Widget<SpeechBubble> Build(Object& screen);

    /// The parent of its content.
    Object& Body() const { return *body; }
    /// Stands in the middle of the screen when the target is gone.
    void PointAt(Ref<Object> target, Vec2 size);

private:
    Ref<Object> body;
    Ref<Object> tip;
};
