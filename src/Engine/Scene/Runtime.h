#pragma once

#include "Engine/Core/Event.h"
#include "Platform/Host.h"

#include <memory>

namespace Engine {

class Painter;

/// The frame loop. One exists for the length of a run, and takes every object and task with it.
class Runtime {
public:
    /// For the physics, which lives in a library of its own.
    static inline Event<> onFixedStep;
    static inline Event<bool> onDrawing;  ///< True just before a frame is drawn, false just after.

    explicit Runtime(Platform::Host& platform);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();

    /// One frame, without drawing: input, physics steps, updates, tasks, late updates, and then the frame's saves.
    /// While the app is in the background, from the frame after it hears so until the frame in which it comes back,
    /// nothing runs and game time stands still, as on a phone.
    void Step(float realSeconds);
    /// Shows the frame and returns the number of draw calls that it took. Only what changed since the last frame is
    /// drawn again, and a frame in which nothing changed is not shown again.
    int Draw();
    /// Draws the frame into a picture.
    Platform::Bitmap Capture();
    /// The parts of the screen that the last frame drew again; none when nothing changed.
    std::vector<Platform::PixelRect> Redrawn() const;
    /// The next frame draws the whole screen afresh.
    void RedrawAll();

    void Quit() { isRunning = false; }
    bool IsRunning() const { return isRunning; }

private:
    int Paint(Platform::Renderer& renderer);
    /// Whether this frame is one in the background. Takes out of `events` what the frame must not hear.
    bool StandsStill(std::vector<Platform::InputEvent>& events);
    void CommitPreferences();

    Platform::Host& host;
    std::unique_ptr<Painter> painter;
    bool isRunning = true;
    bool isSaveFailing = false;
    bool isInBackground = false;
    std::vector<Platform::InputEvent> heldInput;  ///< Heard in the background, for the frame that comes back.
};

}  // namespace Engine
