#pragma once

#include "Engine/Scene/Object.h"
#include "Platform/Media.h"

#include <memory>
#include <string>

namespace Engine {

/// A picture, or none. Cheap to copy; its pixels are read when it is first drawn.
class Sprite {
public:
    struct Source {
        std::string name;
        Vec2 size;     ///< In canvas units.
        Insets slice;  ///< The borders that keep their size when an image is stretched.
        std::shared_ptr<const Platform::Bitmap> pixels;  ///< Only for a picture that was made while running.
    };

    Sprite() = default;
    /// A baked picture by its path below assets/art, such as "icons/coin". An empty name gives none; an unknown one
    /// throws.
    Sprite(const std::string& name);
    Sprite(const char* name) : Sprite(std::string(name)) {}
    explicit Sprite(Platform::Bitmap pixels);

    static bool Exists(const std::string& name);
    /// A plain white square, for tinting.
    static const Sprite& White();

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;
    const std::string& Name() const { return source->name; }
    Vec2 Size() const { return source ? source->size : Vec2{}; }
    const Insets& Slice() const { return source->slice; }
    bool IsSliced() const { return Slice().left + Slice().top + Slice().right + Slice().bottom > 0; }
    Platform::Bitmap Pixels() const;

private:
    friend class Atlas;

    std::shared_ptr<const Source> source;
};

}  // namespace Engine
