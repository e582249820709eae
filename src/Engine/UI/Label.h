#pragma once

#include "Engine/Graphics/Visual.h"
#include "Engine/UI/Markup.h"

namespace Engine {

/// Text in its object's rectangle, centred vertically. It wraps at spaces and shrinks until it fits.
class Label final : public Visual {
public:
    enum class Align { Left, Centre, Right };

    float fontSize = 48;  ///< In its object's units, like `minFontSize`.
    float minFontSize = 34;
    std::optional<Color> outline;
    Align align = Align::Centre;
    bool wraps = true;  ///< Otherwise it keeps to one line, breaking only where the text does.

    /// Shown exactly as it stands: the only form for text that comes from outside.
    void SetText(std::string_view plain);
    /// The same, but cut short to end in an ellipsis where it would not fit its box even at the smallest size. The
    /// box must have its size already.
    void SetTextCut(std::string_view plain);
    /// See `ParseMarkup`.
    void SetRichText(std::string_view markup);
    /// What the player reads, without tags and pictures.
    std::string Text() const;

    /// Whether the text fails to fit even at its smallest.
    bool Overflows();
    /// The room that the text takes up.
    Vec2 TextSize();
    /// Where its characters, their outline and its pictures are drawn, in its object's units: beyond the box where the
    /// text overflows, and no wider than the text where it is narrower than its box. Empty without text.
    Rect DrawnBounds();

    void Draw(Painter& painter) override;

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;  ///< In font sizes.
    };
    struct Arrangement {
        std::array<float, 4> inputs{};  ///< The box and the font sizes that it was made for.
        std::vector<Line> lines;
        float size = 0;
        Vec2 extent;
    };

    const Arrangement& Arrange(Vec2 box);
    std::vector<Line> Wrap(float widthInFontSizes) const;
    void DrawPass(Painter& painter, const Arrangement& arranged, bool isOutline) const;
    /// Calls `visit` with each symbol and the pen at which it is drawn in `area`.
    template <class Visit>
    void Walk(const Rect& area, const Arrangement& arranged, Visit visit) const;
    Rect IconArea(const Symbol& symbol, Vec2 pen, float size) const;

    std::vector<Symbol> symbols;
    std::optional<Arrangement> arrangement;
};

}  // namespace Engine
