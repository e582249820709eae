#pragma once

#include "Engine/Scene/Object.h"
#include "Platform/Media.h"

#include <future>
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
        mutable std::future<Platform::Bitmap> prepared;  ///< Being read ahead of its first drawing.
        mutable std::optional<std::int64_t> preparedInFrame;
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
    /// Starts reading the picture on another thread, so that drawing it for the first time, or at a new size, finds its
    /// pixels ready. What is not drawn soon after is let go. Nothing is read ahead while nothing is drawn.
    void Prepare() const;
    Platform::Bitmap Pixels() const;
    /// Before each drawn frame: lets go of what was read ahead for pictures that were not drawn soon after.
    static void DropUnusedPreparations();

private:
    friend class Atlas;

    std::shared_ptr<const Source> source;
};

}  // namespace Engine
