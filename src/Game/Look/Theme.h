#pragma once

#include "Engine/Graphics/Sprite.h"

#include <string_view>

/// The game's look: its colours, text styles and widgets. Screens take all of these from here.
namespace Look {

enum class Tone {
    Green,   ///< Go on, buy.
    Orange,  ///< Advertisements, boosters.
    Blue,    ///< Neutral.
    Red,     ///< Close, danger, ribbons, badges.
    Violet,  ///< Frames, features.
    Teal,
    Pink,
    Grey,  ///< Locked, used up.
};

struct Palette {
    std::string_view name;
    Engine::Color top;
    Engine::Color bottom;
    Engine::Color edge;
};

const Palette& PaletteOf(Tone tone);
/// The variant of a picture that is baked in every tone: "kit/plate" in green is "kit/plate_green".
Engine::Sprite Toned(std::string_view picture, Tone tone);

namespace Colors {
inline constexpr Engine::Color White{};
inline constexpr Engine::Color Ink = Engine::Color::Hex(0x3b2347);
inline constexpr Engine::Color FaintInk = Engine::Color::Hex(0x9a7f78);
inline constexpr Engine::Color Card = Engine::Color::Hex(0xfff4dd);
inline constexpr Engine::Color Well = Engine::Color::Hex(0xf3dfb8);
inline constexpr Engine::Color Gold = Engine::Color::Hex(0xffd04a);
inline constexpr Engine::Color Night = Engine::Color::Hex(0x150e38);
inline constexpr Engine::Color Dimmer = Night.WithAlpha(0.8f);
inline constexpr Engine::Color Shade =
    Engine::Color::Hex(0x2f2466, 0.9f);  ///< Behind counters and bars on the backdrop.
}  // namespace Colors

/// White with an ink outline, or, for the `Card` styles, plain ink.
enum class Text { Hero, Title, Heading, Body, Small, CardHeading, CardBody, CardSmall };

/// Sorting orders of the picture's top level, from back to front. Board pieces lie between `Board` and `BoardEffects`.
namespace Order {
inline constexpr int Backdrop = -2000;
inline constexpr int Board = -1000;
inline constexpr int BoardEffects = 900;
inline constexpr int Screens = 1000;
inline constexpr int Tokens = 2000;  ///< What flies over the screens.
inline constexpr int Banner = 2500;
inline constexpr int Curtain = 3000;
inline constexpr int Loading = 3500;
inline constexpr int Waiting = 4000;
inline constexpr int Outside = 5000;  ///< Advertisements and the sheets of outside services.
inline constexpr int Touch = 6000;
}  // namespace Order

/// Sizes in canvas units.
namespace Size {
inline constexpr float CardWidth = 920;
inline constexpr float Content = 760;  ///< The width inside a pop-up.
inline constexpr float PageContent = 1000;
inline constexpr float Gap = 28;
inline constexpr float Target = 110;  ///< The least for anything that is tapped.
inline constexpr Engine::Vec2 Button{600, 160};
inline constexpr Engine::Vec2 HalfButton{366, 150};
inline constexpr Engine::Vec2 SmallButton{260, 116};
}  // namespace Size

}  // namespace Look
