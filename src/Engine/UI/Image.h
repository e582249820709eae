#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Visual.h"

namespace Engine {

/// A picture in its object's rectangle. Sliced art always fills it and keeps its borders.
class Image final : public Visual {
public:
    enum class Fit {
        Contain,  ///< As large as fits, in proportion.
        Cover,    ///< Fills the rectangle in proportion, and is cropped.
        Stretch,
        Tile,
    };

    explicit Image(Sprite picture = {}, Fit how = Fit::Contain) : sprite(std::move(picture)), fit(how) {}

    Sprite sprite;
    Fit fit;
    float fillAmount = 1;  ///< The share that is shown, from the left.
    float borderScale = 1;

    void Draw(Painter& painter) override;
    /// Where the whole picture is drawn in `area`, whatever share of it is shown.
    Rect DrawnArea(const Rect& area) const;
    void Prepare() const override { sprite.Prepare(); }
    bool IsOpaque(const Painter& painter) const override;
};

}  // namespace Engine
