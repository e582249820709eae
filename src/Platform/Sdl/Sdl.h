#pragma once

#include "Platform/Display.h"
#include "Platform/Speaker.h"

#include <memory>

namespace Platform {

/// In points: the smallest screen, at which the smallest text is still drawn at its floor. No window is made smaller.
inline constexpr PixelSize SmallestScreen{360, 640};

/// A resizable window with the portrait screen letterboxed in it. Throws when there is no display.
std::unique_ptr<Display> OpenWindow(const std::string& title, const std::filesystem::path& icon);
/// Draws the same pixels as the window, without a display.
std::unique_ptr<Display> OpenOffscreen(PixelSize size);
/// The sound card, or the silent device when there is none.
std::unique_ptr<Speaker> OpenSpeaker();
/// A window with the message and an OK button, until the player closes it; nothing where there is no display.
void ShowFailure(const std::string& title, const std::string& message);

}  // namespace Platform
