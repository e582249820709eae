#include "Game/Puzzle/Effects/PaintingCutter.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace Game::Painting::PaintingCutter {
using Platform::Bitmap;

Bitmap Cut(const Bitmap& texture, int x, int y, Platform::PixelSize size) {
    if (std::min({x, y, size.width, size.height}) < 0 || x + size.width > texture.width ||
        y + size.height > texture.height) {
        Engine::Fail("The tile lies outside the picture");
    }
    Bitmap tile(size.width, size.height);
    const int top = texture.height - y - size.height;
    for (int line = 0; line < size.height && size.width > 0; ++line) {
        std::copy_n(texture.Pixel(x, top + line), size.width * Bitmap::BytesPerPixel, tile.Pixel(0, line));
    }
    return tile;
}

std::vector<Bitmap> Split(const Bitmap& texture, int total, int row, int col) {
    std::vector<Bitmap> tiles;
    for (int line = 0; line < row; ++line) {
        const int across = std::min(col, total - static_cast<int>(tiles.size()));
        for (int index = 0; index < across; ++index) {
            tiles.push_back(Cut(texture, index * texture.width / across, line * texture.height / row,
                                {texture.width / across, texture.height / row}));
        }
    }
    return tiles;
}

}  // namespace Game::Painting::PaintingCutter
