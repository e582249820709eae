#pragma once

#include "Platform/Media.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Pixels from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

struct Vertex {
    float x, y;               ///< Pixels from the top left.
    std::uint8_t r, g, b, a;  ///< Premultiplied.
    float u, v;

    bool operator==(const Vertex&) const = default;
};

using TextureId = int;
/// Draws in the vertices' colours alone.
constexpr TextureId NoTexture = 0;

/// Draws textured triangles with premultiplied alpha.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual TextureId CreateTexture(PixelSize size) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual void Upload(TextureId texture, int x, int y, const Bitmap& pixels) = 0;
    virtual void Draw(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      std::optional<PixelRect> clip) = 0;
    /// A texture that can be drawn into, and that is itself drawn pixel for pixel, replacing what lies beneath: for
    /// a picture that is kept as it was once drawn at the frame's size.
    virtual TextureId CreateCanvas(PixelSize size) = 0;
    /// Draws into `canvas` from now on, or into the frame again with `NoTexture`.
    virtual void DrawInto(TextureId canvas) = 0;
    /// What has been drawn of this frame, as the screen shows it.
    virtual Bitmap ReadFrame() = 0;
    /// Paints `area` in the background colour that every frame starts from.
    virtual void Clear(PixelRect area) = 0;
    /// The frame being drawn: one more with each `Display::BeginFrame`.
    virtual std::uint64_t Frame() const = 0;
    /// Whether the target still holds, untouched, what was drawn in frame `frame`, so that only what has changed
    /// since then need be drawn again.
    virtual bool Holds(std::uint64_t frame) const = 0;
};

struct InputEvent {
    enum class Kind { Press, Move, Release, Wheel, Back, Text, Backspace, Submit, Pause, Resume, LowMemory, Quit };

    Kind kind;
    float x = 0;             ///< A fraction of the screen's width, from the left.
    float y = 0;             ///< A fraction of the screen's height, from the top.
    float wheelNotches = 0;  ///< Positive away from the player.
    std::string text;
};

/// The portrait screen, and what the player does to it.
class Display {
public:
    virtual ~Display() = default;

    virtual PixelSize ScreenSize() const = 0;
    /// The part of the screen that no notch or cut-out covers.
    virtual PixelRect SafeArea() const { return {0, 0, ScreenSize().width, ScreenSize().height}; }
    /// False while minimised, when nothing need be drawn.
    virtual bool IsVisible() const { return true; }
    /// True from losing focus until it comes back: the app is paused, and a few frames a second will do.
    virtual bool IsInBackground() const { return false; }
    /// How often the screen shows a new picture, in frames a second.
    virtual int RefreshRate() const { return 60; }
    virtual std::vector<InputEvent> PollEvents() = 0;
    /// Starts a frame of `Resolution` pixels. What a frame does not draw over stays as the last frame left it, if
    /// its renderer `Holds` that frame, and is undefined otherwise.
    virtual Renderer& BeginFrame() = 0;
    /// Shows the frame. A frame that drew nothing need not be shown.
    virtual void Present() = 0;

    /// The size at which frames are drawn before they are fitted to the screen. It keeps its proportion to the
    /// screen's size when the window is resized.
    PixelSize Resolution() const;
    void SetResolution(PixelSize size);

    int targetFrameRate = 60;  ///< 0 or less leaves the choice to the platform.

private:
    double resolutionScale = 1;
};

}  // namespace Platform
