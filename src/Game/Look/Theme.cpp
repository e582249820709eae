/*
 * Keeps the colours of each tone in one table, which also supplies the suffix for the names of
 * tinted pictures.
 */
#include "Game/Look/Theme.h"

namespace Look {

// The tone's number is the index, so the rows must stand in the order of the enum. A tone without
// a row makes `at` throw. The table is static, so the reference stays valid.
const Palette& PaletteOf(Tone tone) {
    constexpr auto Of = [](std::string_view name, std::uint32_t top, std::uint32_t bottom, std::uint32_t edge) {
        return Palette{name, Engine::Color::Hex(top), Engine::Color::Hex(bottom), Engine::Color::Hex(edge)};
    };
    // The same tones as in tools/art/bake.py.
    static constexpr std::array Palettes{
        Of("green", 0x8be04a, 0x4cb122, 0x2f7d14),  Of("orange", 0xffd04a, 0xff9d1c, 0xc4650a),
        Of("blue", 0x62c8ff, 0x2b8fe8, 0x1a5fb0),   Of("red", 0xff7d73, 0xe8433f, 0xa82428),
        Of("violet", 0xb68cff, 0x8455e6, 0x5632a8), Of("teal", 0x5fe3cf, 0x1fb5a6, 0x127d78),
        Of("pink", 0xffa3d7, 0xf065b0, 0xb03a7e),   Of("grey", 0xcfcadb, 0x9e97b3, 0x6b6482),
    };
    return Palettes.at(static_cast<std::size_t>(tone));
}

// The palette's `name` becomes part of the picture's name, so renaming a tone means renaming its
// pictures too.
Engine::Sprite Toned(std::string_view picture, Tone tone) {
    return fmt::format("{}_{}", picture, PaletteOf(tone).name);
}

}  // namespace Look
