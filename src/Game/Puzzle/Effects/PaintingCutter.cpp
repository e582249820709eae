/*
 * Copies rectangular tiles out of a picture. `Split` works out the grid and has `Cut` check and
 * copy each tile, turning positions counted from the bottom into bitmap lines counted from the
 * top.
 */
#include "Game/Puzzle/Effects/PaintingCutter.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace Game::Painting::PaintingCutter {
using Platform::Bitmap;

Bitmap Cut(const Bitmap& texture, int x, int y, Platform::PixelSize size) {
    if (std::min({x, y, size.width, size.height}) < 0 || x + size.width > texture.width ||
        y + size.height > texture.height) {
        Engine::Fail("a tile of {}x{} at {}, {} lies outside a picture of {}x{}", size.width, size.height, x, y,
                     texture.width, texture.height);
    }
    Bitmap tile(size.width, size.height);
    // Bitmaps run from the top down.
    const int top = texture.height - y - size.height;
    for (int line = 0; line < size.height && size.width > 0; ++line) {
        std::copy_n(texture.Pixel(x, top + line), size.width * Bitmap::BytesPerPixel, tile.Pixel(0, line));
    }
    return tile;
}

std::vector<Bitmap> Split(const Bitmap& texture, int total, int row, int col) {
    std::vector<Bitmap> tiles;
    for (int line = 0; line < row; ++line) {
        // With 5 tiles, 2 rows and 3 columns, the first row gets 3 and the second 2. Leaving the
        // loop at 0 also keeps the divisions below from dividing by zero.
        const int across = std::min(col, total - static_cast<int>(tiles.size()));
        if (across <= 0) {
            break;
        }
        const Platform::PixelSize size{texture.width / across, texture.height / row};
        for (int index = 0; index < across; ++index) {
            // Multiplying before dividing keeps rounding from adding up: a width of 101 across 3
            // gives starts at 0, 33 and 67. With the size rounded down to 33, the last tile ends
            // at 100, inside the picture.
            tiles.push_back(Cut(texture, index * texture.width / across, line * texture.height / row, size));
        }
    }
    return tiles;
}

}  // namespace Game::Painting::PaintingCutter
