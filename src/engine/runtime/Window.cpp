/*
 * Opens an SDL window with an OpenGL ES 3.0 context and serves it as a `View`. The order in
 * `openWindow` matters: the driver hint must precede the start of SDL's video, and the surface
 * attributes must precede the window and context that are created from them. When SDL can't start,
 * load the driver or create either object, the `FatalError` carries SDL's own message.
 */
#include "engine/runtime/Window.h"

#include "engine/render/Image.h"
#include "engine/system/FatalError.h"
#include "engine/system/Owned.h"
#include "engine/system/Sdl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

constexpr Size kPortrait{900, 1600};
constexpr float kShareOfScreen = 0.9f; // Leaves room for the title bar.
constexpr int kSmallestSide = 160;

[[noreturn]] void fail(const std::string& what) {
    throw FatalError(what + " (" + SDL_GetError() + ")");
}

// A variable that is set but empty counts as unset.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL ends up with a driver that shows nothing when there is no display.
std::string displayDrivers() {
    if (isSet("SDL_VIDEODRIVER"))
        return std::getenv("SDL_VIDEODRIVER");
    const bool x11 = isSet("DISPLAY");
    const bool wayland = isSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland)
        throw FatalError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // SDL tries the drivers in the order listed, so X11 comes first when both are there.
    return x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland";
}

void startVideo(bool offscreen) {
    const std::string drivers = offscreen ? "offscreen" : displayDrivers();
    // At normal priority an SDL_VIDEODRIVER variable in the environment would win over this hint,
    // even for an offscreen window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Lets the click that focuses the window reach the app as well, instead of being swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!startSdl(SDL_INIT_VIDEO))
        fail("can't open the display");
    // SDL may switch text input on when video starts, and an input method could then take key
    // presses.
    SDL_StopTextInput();
}

void requestSurface(const SurfaceFormat& format, bool offscreen) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    // A compositor would let the desktop shine through a window that has an alpha channel.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, offscreen ? format.alpha : 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
    // Zero samples ask for no multisample buffer; 4 samples ask for one buffer with 4 samples.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, format.samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.samples);
}

/// Without this, SDL would unload the driver with each window and load it again for the next.
void keepDriverLoaded() {
    static bool loaded = false;
    if (!loaded && SDL_GL_LoadLibrary(nullptr) != 0)
        fail("OpenGL ES 3.0 is not available");
    // Set only after success, so a load that failed is tried again for the next window.
    loaded = true;
}

Size portraitThatFits() {
    SDL_Rect screen{};
    // Without known bounds the window is 450 by 800.
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return kPortrait / 2;
    // The tighter side decides and the shape is kept. A usable area of 1920 by 1000 gives
    // min(2.13, 0.625) * 0.9 = 0.5625, hence a window of 506 by 900.
    const float scale = kShareOfScreen * std::min(screen.w / kPortrait.width, screen.h / kPortrait.height);
    return {std::round(kPortrait.width * scale), std::round(kPortrait.height * scale)};
}

class SdlWindow : public View {
public:
    explicit SdlWindow(const WindowOptions& options) : cutoutHeight_(options.cutoutHeight) {
        const Size size = options.size == Size{} ? portraitThatFits() : options.size;
        const int width = static_cast<int>(size.width);
        const int height = static_cast<int>(size.height);
        window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window_)
            fail("can't open a window for OpenGL ES 3.0");
        context_.reset(SDL_GL_CreateContext(window_.get()));
        if (!context_)
            fail("OpenGL ES 3.0 is not available");
        if (!options.offscreen) {
            // The minimum never exceeds the size asked for: a width of 900 gets a minimum of 160,
            // a width of 100 keeps 100.
            SDL_SetWindowMinimumSize(window_.get(), std::min(width, kSmallestSide), std::min(height, kSmallestSide));
            // Makes `present` wait for the display's refresh. The result is ignored, so a driver
            // that refuses is no error.
            SDL_GL_SetSwapInterval(1);
        }
    }

    std::string title() const override { return SDL_GetWindowTitle(window_.get()); }

    // The drawable's size in pixels, which on a dense display exceeds the window's own size: a
    // window of 450 by 800 at double density gives 900 by 1600.
    Size frameSize() const override {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window_.get(), &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    float cutoutHeight() const override { return cutoutHeight_; }

    void setIcon(const Image& icon) override {
        // The surface borrows the icon's pixels and SDL only reads them, hence the cast. SDL keeps
        // its own copy of the icon, so the surface may go at the end of the call. If no surface
        // can be made, the window keeps the icon it had.
        const Owned<SDL_Surface, SDL_FreeSurface> surface(
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(icon.pixels.data()), icon.width, icon.height, 32,
                                               icon.width * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_RGBA32));
        if (surface)
            SDL_SetWindowIcon(window_.get(), surface.get());
    }

    void present() override { SDL_GL_SwapWindow(window_.get()); }

private:
    float cutoutHeight_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    // Declared after the window so that it is destroyed first, while its window still exists.
    Owned<void, SDL_GL_DeleteContext> context_;
};

} // namespace

std::unique_ptr<View> openWindow(const WindowOptions& options) {
    startVideo(options.offscreen);
    requestSurface(options.format, options.offscreen);
    keepDriverLoaded();
    return std::make_unique<SdlWindow>(options);
}

} // namespace engine
