#pragma once

#include "Platform/Display.h"

/// Cuts a picture into tiles. Pixels are counted from the bottom left.
namespace Game::Painting::PaintingCutter {

/// The block of `size` whose bottom left is at `x`, `y`. Fails when the block reaches outside the picture.
Platform::Bitmap Cut(const Platform::Bitmap& texture, int x, int y, Platform::PixelSize size);
/// `total` tiles in `row` rows of at most `col`, row by row from the bottom, each left to right. A last row may hold
/// fewer, wider tiles.
std::vector<Platform::Bitmap> Split(const Platform::Bitmap& texture, int total, int row, int col);

}  // namespace Game::Painting::PaintingCutter
