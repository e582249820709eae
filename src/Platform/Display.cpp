/*
 * Stores the drawing size as a fraction of the screen's width and derives both sides from it,
 * never below one pixel.
 */
#include "Platform/Display.h"

#include <algorithm>
#include <cmath>

namespace Platform {

PixelSize Display::Resolution() const {
    const auto scaled = [this](int pixels) {
        return std::max(1, static_cast<int>(std::lrint(pixels * resolutionScale)));
    };
    return {scaled(ScreenSize().width), scaled(ScreenSize().height)};
}

void Display::SetResolution(PixelSize size) {
    if (size.width > 0) {
        // The height asked for is ignored: 720 wide on a 1080x1920 screen gives 720x1280.
        resolutionScale = std::min(1.0, static_cast<double>(size.width) / ScreenSize().width);
    }
}

}  // namespace Platform
