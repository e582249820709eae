#pragma once

// The whole widget kit. A screen's `Layout` starts with a frame and adds widgets to it:
//
//     void GreetingPanel::Layout() {
//         const auto card = Look::PopUp(*this, "Hello!");
//         messageText = Look::Paragraph(card, "");
//         Look::Button(card, "Ok", "OK", Look::Tone::Green).OnClick(this, &GreetingPanel::Close);
//     }

#include "Game/Look/Basics.h"
#include "Game/Look/Controls.h"
#include "Game/Look/Effects.h"
#include "Game/Look/Frames.h"
#include "Game/Look/Readouts.h"
