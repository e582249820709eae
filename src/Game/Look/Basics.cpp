/*
 * Builds the simple parts of a screen: groups, text, pictures and surfaces. The builders add a
 * child to the given parent and return a handle for placing it further, while FillAsRow and
 * FillAsColumn put a layout group on the object itself. They rest on one another: LeftLabel and
 * Paragraph go through Label, and icons, surfaces, plates, cards and list rows go through Picture.
 */
#include "Game/Look/Basics.h"

#include "Engine/Graphics/Font.h"

namespace Look {
namespace {
using Flow = Engine::LayoutGroup::Flow;

// The corner radius that a border scale of 1 stands for; a cornerRadius of 36 gives 36 / 48 =
// 0.75.
constexpr float SurfaceArtRadius = 48;
/// Plates lower than this get smaller corners and a thinner lip.
constexpr float FullPlateHeight = 170;

float FontSizeOf(Text style) {
    switch (style) {
        case Text::Hero: return 120;
        case Text::Title: return 84;
        case Text::Heading: return 68;
        case Text::CardHeading: return 60;
        case Text::Body: return 52;
        case Text::CardBody: return 48;
        case Text::Small: return 40;
        case Text::CardSmall: return 38;
    }
    return 0;
}

Widget<Engine::LayoutGroup> FittedGroup(Object& parent, const char* name, Flow flow, float spacing) {
    auto& group = parent.AddChild(name).Add<Engine::LayoutGroup>(flow, spacing);
    group.fitsWidth = group.fitsHeight = true;
    return Widget(group);
}

}  // namespace

Node Box(Object& parent, Vec2 size) {
    return Node(parent.AddChild("Box").Sized(size));
}

Widget<Engine::LayoutGroup> Row(Object& parent, float spacing) {
    return FittedGroup(parent, "Row", Flow::Row, spacing);
}

Widget<Engine::LayoutGroup> Column(Object& parent, float spacing) {
    return FittedGroup(parent, "Column", Flow::Column, spacing);
}

Widget<Engine::LayoutGroup> Grid(Object& parent, int columns, float spacing) {
    const auto grid = FittedGroup(parent, "Grid", Flow::Grid, spacing);
    grid->columns = columns;
    return grid;
}

Engine::LayoutGroup& FillAsRow(Object& object, float spacing) {
    auto& group = object.Add<Engine::LayoutGroup>(Flow::Row, spacing);
    group.shrinksToFit = true;
    return group;
}

Engine::LayoutGroup& FillAsColumn(Object& object, float spacing) {
    return object.Add<Engine::LayoutGroup>(Flow::Column, spacing);
}

ScrollWidget ScrollList(Object& parent, Vec2 size, float spacing) {
    Object& root = parent.AddChild("ScrollList").Sized(size);
    auto& view = root.Add<Engine::ScrollView>();
    Object& content = root.AddChild("Content");
    // Spans the list's width and hangs from its top left corner, so the column grows downwards as
    // rows make it taller.
    content.anchorMin = content.pivot = Anchor::TopLeft;
    content.anchorMax = Anchor::TopRight;
    Engine::LayoutGroup& column = FillAsColumn(content, spacing);
    column.fitsHeight = true;
    // Half a gap at either end: a spacing of 20 leaves 10 above the first row and 10 below the
    // last.
    column.padding = {.top = spacing / 2, .bottom = spacing / 2};
    view.content = content;
    return {Handle<ScrollWidget>(root), view, content};
}

Widget<Engine::Label> Label(Object& parent, std::string_view text, Text style, Vec2 size) {
    const float fontSize = FontSizeOf(style);
    // Only a size of zero both ways means the default line; a size with just one side set is used
    // as it is.
    auto& label = parent.AddChild("Label")
                      .Sized(size == Vec2{} ? Vec2{Size::Content, fontSize * Engine::Font::LineHeight} : size)
                      .Add<Engine::Label>();
    label.fontSize = fontSize;
    // Depends on the order of the enum: CardHeading and the styles after it are ink without an
    // outline, and those before it keep the label's own colour and get an ink outline.
    if (style >= Text::CardHeading) {
        label.color = Colors::Ink;
    } else {
        label.outline = Colors::Ink;
    }
    label.SetText(text);
    return Widget(label);
}

Widget<Engine::Label> LeftLabel(Object& parent, std::string_view text, Text style, Vec2 size) {
    const auto label = Label(parent, text, style, size);
    label->align = Engine::Label::Align::Left;
    return label;
}

Widget<Engine::Label> Paragraph(Object& parent, std::string_view text, int lines) {
    return Label(parent, text, Text::CardBody,
                 {Size::Content, FontSizeOf(Text::CardBody) * Engine::Font::LineHeight * lines});
}

void OutlineFor(Engine::Label& label, Tone surface) {
    // Goes 28% of the way from the tone's edge colour to black: a channel of 200 becomes 144.
    label.outline = Lerp(PaletteOf(surface).edge, Color::Hex(0), 0.28f);
}

Widget<Engine::Image> Picture(Object& parent, Sprite sprite, Vec2 size) {
    return Widget(parent.AddChild("Picture").Sized(size).Add<Engine::Image>(std::move(sprite)));
}

Widget<Engine::Image> Icon(Object& parent, Sprite sprite, float side) {
    return Picture(parent, std::move(sprite), Vec2::All(side)).Named("Icon");
}

Widget<Engine::Image> Surface(Object& parent, Vec2 size, Color color, float cornerRadius) {
    const auto surface = Picture(parent, "kit/surface", size);
    surface->color = color;
    surface->borderScale = cornerRadius / SurfaceArtRadius;
    return surface;
}

Widget<Engine::Image> Well(Object& parent, Vec2 size) {
    return Surface(parent, size, Colors::Well).Named("Well");
}

Widget<Engine::Image> Plate(Object& parent, Vec2 size, Tone tone) {
    const auto plate = Picture(parent, Toned("kit/plate", tone), size);
    // The shorter side sets the scale: 85 gives 0.5, 170 gives 1, and from 204 up it stays at 1.2.
    // A size of zero, as for a plate that is stretched afterwards, has no side to go by and takes
    // 1.
    plate->borderScale = size == Vec2{} ? 1 : std::min(1.2f, std::min(size.x, size.y) / FullPlateHeight);
    return plate;
}

Widget<Engine::Image> Card(Object& parent, Vec2 size, Tone frame) {
    return Picture(parent, Toned("kit/card", frame), size).Named("Card");
}

Widget<Engine::Image> ListRow(Object& parent, Vec2 size) {
    return Picture(parent, "kit/row", size).Named("ListRow");
}

}  // namespace Look
