/*
 * Draws the game with SDL, in a window or off screen, and turns SDL's events into the game's own.
 * `BeginFrame` picks the target and decides whether the last frame's pixels can be built upon, the
 * caller draws, and `Present` shows the result. When the wanted resolution differs from the
 * screen's, drawing goes to the texture `reduced`, which `Enlarge` stretches over the screen.
 * `PollEvents` feeds back into this: it notes lost focus and disturbed pixels, which the next
 * frame takes into account. Both open functions start SDL's video before they construct the
 * display, which needs it.
 */
#include "Platform/Sdl/Sdl.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace Platform {
namespace {
constexpr double MinHeightPerWidth = 16.0 / 9;
constexpr double MaxHeightPerWidth = 21.0 / 9;
constexpr PixelSize PreferredWindow{540, 960};
constexpr SDL_Color Letterbox{0x15, 0x0e, 0x38, 0xff};

// Passes a new SDL object through, or throws with SDL's own reason when it is null, so that the
// owner taking the result needs no test.
template <class T>
T* Checked(T* created, const char* what) {
    if (!created) {
        throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
    }
    return created;
}

// `Renderer` is a private base, so its drawing methods reach callers only through the reference
// that `BeginFrame` returns.
class SdlDisplay final : public Display, private Renderer {
public:
    SdlDisplay(const std::string& title, PixelSize size, Uint32 flags) {
        // SDL reads these hints when the renderer or a texture is created, so they come first.
        // Linear scaling smooths `reduced` when it is enlarged; canvases choose nearest for
        // themselves.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        window.reset(Checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                              size.height, flags | SDL_WINDOW_OPENGL),
                             "open a window"));
        renderer.reset(Checked(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED), "start OpenGL"));
        SDL_SetWindowMinimumSize(window.get(), SmallestScreen.width, SmallestScreen.height);
        // Comes last, because it draws and presents test frames through the finished renderer.
        keepsPresentedFrames = KeepsPresentedFrames();
    }

    void SetIcon(const std::filesystem::path& file) {
        // An icon that cannot be loaded is passed over. The window keeps a copy of its own, so the
        // surface can be freed at once.
        if (SDL_Surface* icon = IMG_Load(file.c_str())) {
            SDL_SetWindowIcon(window.get(), icon);
            SDL_FreeSurface(icon);
        }
    }

    PixelSize ScreenSize() const override { return {Viewport().w, Viewport().h}; }
    bool IsVisible() const override { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) == 0; }
    bool IsInBackground() const override { return hasLostFocus; }

    // Falls back to the base class's rate when the window's screen is unknown, the query fails, or
    // SDL reports 0 for a rate it does not know.
    int RefreshRate() const override {
        SDL_DisplayMode mode{};
        const int screen = SDL_GetWindowDisplayIndex(window.get());
        return screen >= 0 && SDL_GetCurrentDisplayMode(screen, &mode) == 0 && mode.refresh_rate > 0
                   ? mode.refresh_rate
                   : Display::RefreshRate();
    }

    std::vector<InputEvent> PollEvents() override {
        std::vector<InputEvent> events;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_WINDOWEVENT) {
                // Has to run before `Translate`, which reads `hasLostFocus` to decide whether a
                // restored window resumes the game.
                Follow(event.window);
            } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
                // What the render targets held may be lost, so the next frame must not build on
                // it.
                isDisturbed = true;
            } else if (event.type == SDL_MOUSEBUTTONDOWN && hasLostFocus) {
                // A window shown again without a window manager hears of no focus: the click that the player sees
                // land in it is the app's return.
                SDL_SetWindowInputFocus(window.get());
                hasLostFocus = false;
                // Goes in ahead of the press that the same click becomes below, so the game has
                // resumed by the time it gets the press.
                events.push_back({InputEvent::Kind::Resume});
            }
            if (const std::optional<InputEvent> translated = Translate(event)) {
                events.push_back(*translated);
            }
        }
        return events;
    }

    Renderer& BeginFrame() override {
        SDL_Renderer* sdl = renderer.get();
        // The last frame may have ended with `reduced` or a canvas as the target and with a clip
        // still set.
        SDL_SetRenderTarget(sdl, nullptr);
        SDL_RenderSetClipRect(sdl, nullptr);
        const SDL_Rect viewport = Viewport();
        const PixelSize wanted = Resolution();
        // The old pixels are of use only if nothing has drawn over them and the frame keeps both
        // its place and its size.
        bool isIntact = !isDisturbed && SDL_RectEquals(&viewport, &lastViewport) && wanted == frameSize;
        if (wanted == ScreenSize()) {
            // Drawn straight into the window, the pixels last only if the driver keeps them. Those
            // in `reduced` are in a texture and do not depend on that.
            isIntact = isIntact && !reduced && keepsPresentedFrames;
            reduced.reset();
        } else if (!reduced || frameSize != wanted) {
            // A new texture holds nothing of the last frame.
            reduced = NewTexture(wanted, SDL_TEXTUREACCESS_TARGET);
            isIntact = false;
        }
        // Set while the window is still the target: SDL gives a texture target a viewport of its
        // own and brings this one back with the window, which `Enlarge` relies on.
        SDL_RenderSetViewport(sdl, &viewport);
        if (reduced) {
            SDL_SetRenderTarget(sdl, reduced.get());
        }
        // Here `frame` is still the number of the last frame. If that was 7 and is intact,
        // `keptFrame` becomes 7 and the new frame is 8, so `Holds(7)` is true and `Holds(6)`
        // false. Otherwise it becomes 0 and nothing is held.
        keptFrame = isIntact ? frame : 0;
        ++frame;
        isDisturbed = false;
        lastViewport = viewport;
        frameSize = wanted;
        return *this;
    }

    void Present() override {
        if (reduced) {
            Enlarge();
        }
        SDL_RenderPresent(renderer.get());
    }

private:
    using Texture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

    TextureId CreateTexture(PixelSize size) override {
        Texture texture = NewTexture(size, SDL_TEXTUREACCESS_STATIC);
        SDL_SetTextureBlendMode(texture.get(), Premultiplied());
        // Textures and canvases share one counter, which starts at 1 and does not step back when a
        // texture is destroyed.
        textures.emplace(++lastTexture, std::move(texture));
        return lastTexture;
    }

    // Adds the source as it is, since its colour was already multiplied by its alpha.
    // Half-transparent white is stored as 128, 128, 128, 128 and gives 128 over black; the usual
    // blending would multiply again and give 64.
    static SDL_BlendMode Premultiplied() {
        const auto one = SDL_BLENDFACTOR_ONE;
        const auto rest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        return SDL_ComposeCustomBlendMode(one, rest, SDL_BLENDOPERATION_ADD, one, rest, SDL_BLENDOPERATION_ADD);
    }

    TextureId CreateCanvas(PixelSize size) override {
        Texture canvas = NewTexture(size, SDL_TEXTUREACCESS_TARGET);
        // A canvas replaces what lies beneath it, alpha included, and nearest scaling keeps its
        // pixels from blurring into their neighbours.
        SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(canvas.get(), SDL_ScaleModeNearest);
        textures.emplace(++lastTexture, std::move(canvas));
        return lastTexture;
    }

    void DrawInto(TextureId canvas) override {
        // `NoTexture` leads back to the frame. Without `reduced` that is a null pointer, which SDL
        // takes for the window.
        SDL_SetRenderTarget(renderer.get(), canvas == NoTexture ? reduced.get() : textures.at(canvas).get());
    }

    void DestroyTexture(TextureId texture) override { textures.erase(texture); }

    void Upload(TextureId texture, int x, int y, const Bitmap& pixels) override {
        const SDL_Rect area{x, y, pixels.width, pixels.height};
        // Rows follow one another without padding: a bitmap 10 pixels wide has a pitch of 40
        // bytes.
        SDL_UpdateTexture(textures.at(texture).get(), &area, pixels.bytes.data(), pixels.width * Bitmap::BytesPerPixel);
    }

    void Draw(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
              std::optional<PixelRect> clip) override {
        const SDL_Rect area = clip ? SDL_Rect{clip->x, clip->y, clip->width, clip->height} : SDL_Rect{};
        SDL_RenderSetClipRect(renderer.get(), clip ? &area : nullptr);
        // The vertices are handed to SDL without a copy, so `Vertex` must keep the layout of
        // `SDL_Vertex`. A change in its size or in the place of `u` stops the build here.
        static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));
        // Geometry without a texture blends by the renderer's draw mode, which `Clear` changes;
        // with one, it blends by the mode set on the texture.
        if (texture == NoTexture) {
            SDL_SetRenderDrawBlendMode(renderer.get(), Premultiplied());
        }
        SDL_RenderGeometry(renderer.get(), texture == NoTexture ? nullptr : textures.at(texture).get(),
                           reinterpret_cast<const SDL_Vertex*>(vertices.data()), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }

    void Clear(PixelRect area) override {
        SDL_Renderer* sdl = renderer.get();
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_SetRenderDrawColor(sdl, Letterbox.r, Letterbox.g, Letterbox.b, Letterbox.a);
        // `SDL_RenderClear` ignores the viewport, unlike the fill below, which stays inside it.
        if (area == PixelRect{0, 0, frameSize.width, frameSize.height}) {
            // Around the frame too, where the window is wider or taller than it.
            SDL_RenderClear(sdl);
            return;
        }
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_RenderFillRect(sdl, &rect);
    }

    std::uint64_t Frame() const override { return frame; }
    // 0 stands for no frame on both sides, so it is never held.
    bool Holds(std::uint64_t drawn) const override { return drawn != 0 && drawn == keptFrame; }

    /// Whether what a frame drew is still in place once it has been presented. Drivers that swap between buffers
    /// hand back an older one.
    bool KeepsPresentedFrames() {
        SDL_Renderer* sdl = renderer.get();
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        const SDL_Rect corner{0, 0, 1, 1};
        // The red differs in each round so that an older buffer cannot pass for the latest:
        // reading 0x30 in the round that drew 0x90 ends the test with false.
        for (const Uint8 red : {0x30, 0x90, 0xf0}) {
            SDL_SetRenderDrawColor(sdl, Letterbox.r, Letterbox.g, Letterbox.b, Letterbox.a);
            SDL_RenderClear(sdl);
            SDL_SetRenderDrawColor(sdl, red, 0x5a, 0x21, 0xff);
            SDL_RenderFillRect(sdl, &corner);
            SDL_RenderPresent(sdl);
            std::array<Uint8, Bitmap::BytesPerPixel> pixel{};
            // A read that fails counts as not kept; frames drawn straight into the window are then
            // never taken as intact.
            if (SDL_RenderReadPixels(sdl, &corner, SDL_PIXELFORMAT_RGBA32, pixel.data(), Bitmap::BytesPerPixel) != 0 ||
                pixel[0] != red || pixel[1] != 0x5a || pixel[2] != 0x21) {
                return false;
            }
        }
        return true;
    }

    /// A frame drawn smaller than the screen is read as the screen shows it.
    Bitmap ReadFrame() override {
        if (reduced) {
            Enlarge();
        }
        // `Enlarge` leaves the window as the target, so the read covers the viewport, which is as
        // large as the screen and not as the smaller frame.
        const PixelSize size = reduced ? ScreenSize() : frameSize;
        Bitmap frame(size.width, size.height);
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.bytes.data(),
                             frame.width * Bitmap::BytesPerPixel);
        // Whatever is drawn after the read must still land in the frame, not in the window.
        if (reduced) {
            SDL_SetRenderTarget(renderer.get(), reduced.get());
        }
        return frame;
    }

    /// Draws the frame, which was drawn smaller, over the whole screen.
    void Enlarge() {
        SDL_Renderer* sdl = renderer.get();
        SDL_SetRenderTarget(sdl, nullptr);
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_SetRenderDrawColor(sdl, Letterbox.r, Letterbox.g, Letterbox.b, Letterbox.a);
        SDL_RenderClear(sdl);
        // Without a destination the copy fills the viewport that `BeginFrame` set on the window,
        // so the bars around it keep the colour just cleared.
        SDL_RenderCopy(sdl, reduced.get(), nullptr, nullptr);
    }

    Texture NewTexture(PixelSize size, int access) {
        return {Checked(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.width, size.height),
                        "create a texture"),
                &SDL_DestroyTexture};
    }

    // In pixels, which on a high-density screen are more than the points that SDL uses for window
    // sizes and the mouse.
    PixelSize WindowPixels() const {
        PixelSize size;
        SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
        return size;
    }

    /// The largest portrait screen that fits the window.
    SDL_Rect Viewport() const {
        // A window of 1600 by 900 gives a width of 506; the height of 1181 is cut to 900, and the
        // screen starts at x 547. One of 400 by 1200 keeps its width of 400, gets a height of 933
        // and starts at y 133. Neither side falls below 1, so `Pointer` can divide by them.
        const auto [fullWidth, fullHeight] = WindowPixels();
        const int width =
            std::clamp(static_cast<int>(std::lrint(fullHeight / MinHeightPerWidth)), 1, std::max(fullWidth, 1));
        const int height =
            std::clamp(static_cast<int>(std::lrint(width * MaxHeightPerWidth)), 1, std::max(fullHeight, 1));
        return {(fullWidth - width) / 2, (fullHeight - height) / 2, width, height};
    }

    // Only keeps the state up to date; the pause or resume for the same event comes from
    // `Translate`. A window shrunk to 300 by 700 is asked back to 360 by 700.
    void Follow(const SDL_WindowEvent& change) {
        if (change.event == SDL_WINDOWEVENT_EXPOSED) {
            isDisturbed = true;
        } else if (change.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            hasLostFocus = true;
        } else if (change.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            hasLostFocus = false;
        } else if (change.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
                   (change.data1 < SmallestScreen.width || change.data2 < SmallestScreen.height)) {
            // Without a window manager nobody else keeps to the window's minimum size.
            SDL_SetWindowSize(window.get(), std::max(change.data1, SmallestScreen.width),
                              std::max(change.data2, SmallestScreen.height));
        }
    }

    // Gives the place as a fraction of the screen. In a window of 540 by 960 points with 1080 by
    // 1920 pixels, a click at 270, 480 becomes 0.5, 0.5. A click on the bars falls below 0 or
    // above 1.
    InputEvent Pointer(InputEvent::Kind kind, int windowX, int windowY) const {
        int windowWidth = 1;
        SDL_GetWindowSize(window.get(), &windowWidth, nullptr);
        const float pixelsPerPoint = static_cast<float>(WindowPixels().width) / windowWidth;
        const SDL_Rect viewport = Viewport();
        return {kind, (windowX * pixelsPerPoint - viewport.x) / viewport.w,
                (windowY * pixelsPerPoint - viewport.y) / viewport.h};
    }

    std::optional<InputEvent> Translate(const SDL_Event& event) const {
        using enum InputEvent::Kind;
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) {
                    break;
                }
                return Pointer(event.type == SDL_MOUSEBUTTONDOWN ? Press : Release, event.button.x, event.button.y);
            case SDL_MOUSEMOTION: return Pointer(Move, event.motion.x, event.motion.y);
            case SDL_MOUSEWHEEL: {
                InputEvent wheel = Pointer(Wheel, event.wheel.mouseX, event.wheel.mouseY);
                wheel.wheelNotches = event.wheel.preciseY;
                return wheel;
            }
            case SDL_TEXTINPUT: return InputEvent{.kind = Text, .text = event.text.text};
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_BACKSPACE) {
                    return InputEvent{Backspace};
                }
                if (event.key.keysym.sym == SDLK_RETURN) {
                    return InputEvent{Submit};
                }
                // A held Escape goes back once, whereas held Backspace and Return keep repeating.
                if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) {
                    return InputEvent{Back};
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    // Minimising a focused window can bring both events, and so two pauses in a
                    // row.
                    return InputEvent{Pause};
                }
                // A window restored with its focus kept hears of no focus either.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                    (event.window.event == SDL_WINDOWEVENT_RESTORED && !hasLostFocus)) {
                    return InputEvent{Resume};
                }
                break;
            case SDL_APP_LOWMEMORY: return InputEvent{LowMemory};
            case SDL_QUIT: return InputEvent{Quit};
            default: break;
        }
        return std::nullopt;
    }

    // Members are destroyed from last to first, so the textures go before the renderer and the
    // renderer before the window. SDL needs that order, and a new member that holds an SDL object
    // must keep to it.
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, &SDL_DestroyRenderer};
    std::map<TextureId, Texture> textures;
    Texture reduced{nullptr, &SDL_DestroyTexture};  ///< The frame, while it is drawn smaller than the screen.
    PixelSize frameSize;
    TextureId lastTexture = 0;
    bool hasLostFocus = false;
    bool keepsPresentedFrames = false;
    bool isDisturbed = true;  ///< Something other than the game may have drawn over the last frame.
    SDL_Rect lastViewport{};
    // The first `BeginFrame` makes it 1, which leaves 0 free to mean none.
    std::uint64_t frame = 0;
    std::uint64_t keptFrame = 0;  ///< The last frame, while its pixels are still in place.
};

}  // namespace

std::unique_ptr<Display> OpenWindow(const std::string& title, const std::filesystem::path& icon) {
    // Left alone, SDL would fall back to a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("there is no display to open a window on");
    }
    PixelSize size = PreferredWindow;
    // Leaves a tenth of the usable height free: with 800 points the window becomes 720 high and
    // 405 wide. If the bounds cannot be had, the preferred size stays.
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        size.height = std::min(size.height, desktop.h * 9 / 10);
        size.width = static_cast<int>(size.height / MinHeightPerWidth);
    }
    auto display = std::make_unique<SdlDisplay>(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    display->SetIcon(icon);
    return display;
}

void ShowFailure(const std::string& title, const std::string& message) {
    // SDL can show a message box before its video is started, so this also works after
    // `OpenWindow` has thrown. The environment tells whether there is a display to show it on.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    }
}

std::unique_ptr<Display> OpenOffscreen(PixelSize size) {
    // Keeps SDL from catching the interrupt and termination signals and turning them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_VideoInit("offscreen") != 0) {
        throw std::runtime_error(fmt::format("cannot draw off screen: {}", SDL_GetError()));
    }
    // The screen keeps to its proportions here too: a `size` of 900 by 900 gives a screen of 506
    // by 900.
    return std::make_unique<SdlDisplay>("", size, SDL_WINDOW_HIDDEN);
}

}  // namespace Platform
