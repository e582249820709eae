/*
 * Saves a 256 by 256 image with colour running along x and opacity along y, loads it again and
 * compares each byte with a premultiplied value worked out here.
 */
#include "Platform/Media.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

// Every colour at every opacity, saved straight and loaded premultiplied.
TEST(Media, PngLoadsPremultipliedAndRounded) {
    const TempFolder folder;
    Platform::Bitmap straight(256, 256);
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int colour = 0; colour < 256; ++colour) {
            std::uint8_t* pixel = straight.Pixel(colour, alpha);
            pixel[0] = static_cast<std::uint8_t>(colour);
            pixel[1] = static_cast<std::uint8_t>(255 - colour);
            pixel[2] = static_cast<std::uint8_t>(colour ^ 0x5a);
            pixel[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    Platform::SavePng(straight, folder.Path() / "every.png");
    const Platform::Bitmap loaded = Platform::LoadPng(folder.Path() / "every.png");
    ASSERT_EQ(loaded.width, 256);
    ASSERT_EQ(loaded.height, 256);
    int wrong = 0;
    for (std::size_t index = 0; index < loaded.bytes.size(); ++index) {
        // index | 3 is the alpha byte of the same pixel, 7 for index 4 to 7. Adding 127 before
        // dividing rounds to the nearest: colour 3 at alpha 128 gives (384 + 127) / 255 = 2, where
        // plain division gives 1.
        const int alpha = straight.bytes[index | 3];
        const int expected = index % 4 == 3 ? alpha : (straight.bytes[index] * alpha + 127) / 255;
        wrong += loaded.bytes[index] != expected;
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
