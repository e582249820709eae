#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollView.h"
#include "Game/Look/Theme.h"
#include "Game/Look/Widget.h"

using Engine::Sprite;

// Containers, surfaces, text and pictures. Each function adds one child to `parent`.
namespace Look {

/// An empty rectangle: a holder, or a gap in a row or column.
Node Box(Object& parent, Vec2 size = {});
/// These three size themselves to their active children, and line them up.
Widget<Engine::LayoutGroup> Row(Object& parent, float spacing = Size::Gap);
Widget<Engine::LayoutGroup> Column(Object& parent, float spacing = Size::Gap);
Widget<Engine::LayoutGroup> Grid(Object& parent, int columns, float spacing = Size::Gap);
/// Lines up the children of an object that has a size of its own, such as a well, and shrinks it if they need more.
Engine::LayoutGroup& FillAsRow(Object& object, float spacing = Size::Gap);
Engine::LayoutGroup& FillAsColumn(Object& object, float spacing = Size::Gap);

struct ScrollWidget : Handle<ScrollWidget> {
    Engine::ScrollView& view;
    Object& content;  ///< A column; add the rows here.
};
ScrollWidget ScrollList(Object& parent, Vec2 size, float spacing = Size::Gap);

/// Without a size, one line across a pop-up.
Widget<Engine::Label> Label(Object& parent, std::string_view text, Text style, Vec2 size = {});
Widget<Engine::Label> LeftLabel(Object& parent, std::string_view text, Text style, Vec2 size);
/// Body text on a card, with room for that many lines.
Widget<Engine::Label> Paragraph(Object& parent, std::string_view text, int lines = 2);
/// Gives outlined text the outline that suits a surface of that tone.
void OutlineFor(Engine::Label& label, Tone surface);

Widget<Engine::Image> Picture(Object& parent, Sprite sprite, Vec2 size);
Widget<Engine::Image> Icon(Object& parent, Sprite sprite, float side);

/// A flat rounded rectangle.
Widget<Engine::Image> Surface(Object& parent, Vec2 size, Color color, float cornerRadius = 36);
/// A recess in a card.
Widget<Engine::Image> Well(Object& parent, Vec2 size);
/// A glossy raised slab, as under a button.
Widget<Engine::Image> Plate(Object& parent, Vec2 size, Tone tone);
/// A cream card in a frame of that tone.
Widget<Engine::Image> Card(Object& parent, Vec2 size, Tone frame = Tone::Violet);
/// One line of a list: a cream strip with a lip.
Widget<Engine::Image> ListRow(Object& parent, Vec2 size);

}  // namespace Look
