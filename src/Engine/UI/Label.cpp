/*
 * Keeps text as a list of symbols, characters or icons, and lays it out when it is first measured
 * or drawn. The setters replace the symbols and drop the arrangement; `Arrange` wraps and shrinks
 * until the text fits, and keeps the result for the same box and font sizes. `DrawPass` and
 * `DrawnBounds` both go through `Walk`, so what is measured is where it is drawn. Line widths are
 * in font sizes and become object units when multiplied by the arranged size.
 */
#include "Engine/UI/Label.h"

#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/Painter.h"

namespace Engine {
namespace {
constexpr float ShrinkStep = 0.95f;
// In font sizes.
constexpr float IconSide = 1.15f;
constexpr float IconAdvance = 1.25f;
constexpr float OutlineDrop = 0.035f;

float AdvanceOf(const Symbol& symbol) {
    return symbol.icon ? IconAdvance : Font::Advance(symbol.character);
}

}  // namespace

void Label::SetText(std::string_view plain) {
    symbols = ParsePlainText(plain);
    arrangement.reset();
}

void Label::SetTextCut(std::string_view plain) {
    SetText(plain);
    if (!Overflows()) {
        return;
    }
    // Cut as whole code points, so that no UTF-8 sequence is split.
    const std::u32string whole = DecodeUtf8(plain);
    const auto setKept = [&](std::size_t kept) {
        std::u32string shown = whole.substr(0, kept);
        // Spaces before the cut are dropped, so "Hello " becomes "Hello" with the ellipsis right
        // after it.
        while (!shown.empty() && shown.back() == U' ') {
            shown.pop_back();
        }
        SetText(EncodeUtf8(shown + U'\u2026'));
        return !Overflows();
    };
    // Fewer characters never take more room, so the most that fit can be found by halves.
    std::size_t fits = 0;
    // The full length is already known to fail. With 10 characters of which 6 fit, it tries 5, 7
    // and 6 and stops at `fits` 6 and `fails` 7.
    for (std::size_t fails = whole.size(); fails - fits > 1;) {
        const std::size_t middle = (fits + fails) / 2;
        (setKept(middle) ? fits : fails) = middle;
    }
    // The last length tried may have failed, so the best one is set again. With 0 just the
    // ellipsis is left, even if that does not fit either.
    setKept(fits);
}

void Label::SetRichText(std::string_view markup) {
    symbols = ParseMarkup(markup);
    arrangement.reset();
}

std::string Label::Text() const {
    std::u32string text;
    for (const Symbol& symbol : symbols) {
        if (!symbol.icon) {
            text += symbol.character;
        }
    }
    return EncodeUtf8(text);
}

bool Label::Overflows() {
    const Vec2 spare = Root().Size() - TextSize();
    return spare.x < 0 || spare.y < 0;
}

Vec2 Label::TextSize() {
    return Arrange(Root().Size()).extent;
}

// Lines are half-open ranges of symbols, and the space or newline at a break belongs to neither
// line. `upToSpace` is the current line as it stood before its latest space. A word with no space
// before it on its line is not broken and may run past the width.
std::vector<Label::Line> Label::Wrap(float widthInFontSizes) const {
    std::vector<Line> lines;
    Line line{0, 0, 0};
    std::optional<Line> upToSpace;
    for (std::size_t index = 0; index < symbols.size(); ++index) {
        const char32_t character = symbols[index].character;
        if (character == '\n') {
            lines.push_back(std::exchange(line, {index + 1, index + 1, 0}));
            upToSpace.reset();
            continue;
        }
        if (character == ' ') {
            upToSpace = line;
        }
        line.end = index + 1;
        line.width += AdvanceOf(symbols[index]);
        if (line.width > widthInFontSizes && upToSpace && wraps) {
            lines.push_back(*upToSpace);
            // With every advance 0.5 and a width of 2, "ab cd" reaches 2.5 at "d": the first line
            // is symbols 0 to 2, and the rest starts at 3 with width 2.5 - 1 - 0.5 = 1.
            line = {upToSpace->end + 1, line.end, line.width - upToSpace->width - Font::Advance(' ')};
            upToSpace.reset();
        }
    }
    // Added even when empty, so there is at least one line; `Arrange` relies on that for the
    // widest line and for `size() - 1`.
    lines.push_back(line);
    return lines;
}

const Label::Arrangement& Label::Arrange(Vec2 box) {
    const std::array inputs{box.x, box.y, fontSize, minFontSize};
    if (arrangement && arrangement->inputs == inputs) {
        return *arrangement;
    }
    // From 48 with a minimum of 34 the sizes go 48, 45.6, 43.3 and so on to 35.3, then 34, where
    // the loop ends whether or not the text fits. Lines are wrapped anew at each size, as smaller
    // text gets more onto a line.
    for (float size = fontSize;; size = std::max(size * ShrinkStep, minFontSize)) {
        std::vector<Line> lines = Wrap(box.x / size);
        const Vec2 extent =
            Vec2{std::ranges::max(lines, {}, &Line::width).width, 1 + Font::LineHeight * (lines.size() - 1)} * size;
        if ((extent.x <= box.x && extent.y <= box.y) || size <= minFontSize) {
            return arrangement.emplace(Arrangement{inputs, std::move(lines), size, extent});
        }
    }
}

void Label::Draw(Painter& painter) {
    const Arrangement& arranged = Arrange(painter.Area().Size());
    if (outline) {
        // The whole outline is drawn first, so that no character's outline covers its neighbour.
        DrawPass(painter, arranged, true);
    }
    DrawPass(painter, arranged, false);
}

template <class Visit>
void Label::Walk(const Rect& area, const Arrangement& arranged, Visit visit) const {
    const float size = arranged.size;
    const float alignment = align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;
    // The first baseline: half the height of the further lines above the centre, less half a
    // capital's height, so that capitals look centred.
    Vec2 pen{0, area.Centre().y + (Font::LineHeight * (arranged.lines.size() - 1) - Font::CapHeight) * size / 2};
    for (const Line& line : arranged.lines) {
        // A line wider than the area sticks out on the right when aligned left, and equally on
        // both sides when centred.
        pen.x = Lerp(area.min.x, area.max.x - line.width * size, alignment);
        for (const Symbol& symbol : std::span(symbols).subspan(line.begin, line.end - line.begin)) {
            visit(symbol, pen);
            pen.x += AdvanceOf(symbol) * size;
        }
        pen.y -= Font::LineHeight * size;
    }
}

Rect Label::IconArea(const Symbol& symbol, Vec2 pen, float size) const {
    // The longer side becomes 1.15 font sizes: at size 40 an icon of 200 by 100 is drawn 46 by 23,
    // centred in an advance of 50.
    const Vec2 extent = symbol.icon.Size() * (IconSide * size / std::max(symbol.icon.Size().x, symbol.icon.Size().y));
    return Rect::Around(pen + Vec2{IconAdvance, Font::CapHeight} * size / 2, extent);
}

void Label::DrawPass(Painter& painter, const Arrangement& arranged, bool isOutline) const {
    const float size = arranged.size;
    Walk(painter.Area(), arranged, [&](const Symbol& symbol, Vec2 pen) {
        if (symbol.icon && !isOutline) {
            painter.Quad(symbol.icon, IconArea(symbol, pen, size), Color{}.WithAlpha(color.a));
        } else if (!symbol.icon && isOutline) {
            painter.Glyph(symbol.character, pen - Vec2{0, OutlineDrop * size}, size,
                          outline->WithAlpha(outline->a * color.a), true);
        } else if (!symbol.icon) {
            // A symbol's own colour replaces the label's, but its alpha does not, so the label
            // fades as one.
            painter.Glyph(symbol.character, pen, size, symbol.color.value_or(color).WithAlpha(color.a), false);
        }
    });
}

Rect Label::DrawnBounds() {
    const Rect area = Root().LocalRect();
    const Arrangement& arranged = Arrange(area.Size());
    const float size = arranged.size;
    std::optional<Rect> drawn;
    // Symbols without ink are skipped, so that an empty rectangle does not stretch the bounds.
    const auto add = [&](const Rect& one) { drawn = one.IsEmpty() ? drawn : drawn ? drawn->Union(one) : one; };
    Walk(area, arranged, [&](const Symbol& symbol, Vec2 pen) {
        if (symbol.icon) {
            return add(IconArea(symbol, pen, size));
        }
        const auto around = [&](const Rect& ink, Vec2 at) { return Rect{at + ink.min * size, at + ink.max * size}; };
        add(around(Font::Ink(symbol.character, false), pen));
        if (outline) {
            add(around(Font::Ink(symbol.character, true), pen - Vec2{0, OutlineDrop * size}));
        }
    });
    return drawn.value_or(Rect{});
}

}  // namespace Engine
