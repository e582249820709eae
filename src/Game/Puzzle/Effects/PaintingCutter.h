#pragma once

#include "Platform/Display.h"

/// Cuts a picture into tiles. Pixels are counted from the bottom left.
namespace Game::Painting::PaintingCutter {

/// Fails when the block reaches outside the picture.
Platform::Bitmap Cut(const Platform::Bitmap& texture, int x, int y, Platform::PixelSize size);
/// Row by row from the bottom; a last row may hold fewer, wider tiles.
std::vector<Platform::Bitmap> Split(const Platform::Bitmap& texture, int total, int row, int col);

}  // namespace Game::Painting::PaintingCutter
