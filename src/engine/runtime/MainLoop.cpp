#include "engine/runtime/MainLoop.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/FramePacer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/system/Tasks.h"

#include <SDL.h>

#include <atomic>
#include <cmath>

namespace engine {
namespace {

/// A signal doesn't wake SDL's wait for an event, so a stopped app looks up this often.
constexpr int kIdleMillis = 250;

std::atomic<bool> quitWanted{false};

FramePacer::Time now() {
    return std::chrono::steady_clock::now();
}

/// The mouse is reported in the window's own units, which a dense display backs with several pixels.
Vec2 pointUnderMouse(Uint32 windowId, int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &width, &height);
    return stage().pixelToPoint(stage().view()->frameSize().at((x + 0.5f) / width, (y + 0.5f) / height));
}

/// SDL reports the first finger on a touch screen as the left button, too.
void handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 point = pointUnderMouse(event.windowID, event.x, event.y);
    if (event.state == SDL_RELEASED)
        input().touchUp(point);
    else if (Rect::of(visibleSize()).contains(point)) // Nodes that wait out of sight may lie under the borders.
        input().touchDown(point);
}

void handleWheel(const SDL_MouseWheelEvent& event) {
    const float lines = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.preciseY : event.preciseY;
    if (lines != 0)
        input().wheelTurned(pointUnderMouse(event.windowID, event.mouseX, event.mouseY), lines);
}

Key keyFor(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    default:
        return Key::Other;
    }
}

class MainLoop {
public:
    MainLoop(Runtime& runtime, Application& app) : runtime_(runtime), app_(app) {}

    void run() {
        showFrame(); // The first step may start work that takes a while.
        pacer_ = FramePacer(now());
        while (handleEvents()) {
            if (stage().isAnimating()) {
                advance();
                deliverUntil(pacer_.nextStep());
            } else {
                SDL_WaitEventTimeout(nullptr, kIdleMillis);
                pacer_ = FramePacer(now());
            }
        }
    }

private:
    /// False when the loop is to end.
    bool handleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        return !quitWanted.exchange(false);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            quitMainLoop();
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleButton(event.button);
            break;
        case SDL_MOUSEWHEEL:
            handleWheel(event.wheel);
            break;
        case SDL_MOUSEMOTION:
            input().touchMove(pointUnderMouse(event.motion.windowID, event.motion.x, event.motion.y));
            break;
        case SDL_KEYUP:
            input().keyReleased(keyFor(event.key.keysym.sym));
            break;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            setInBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            setInBackground(false);
            break;
        }
    }

    void setInBackground(bool inBackground) {
        if (inBackground == inBackground_)
            return;
        inBackground_ = inBackground;
        if (inBackground) {
            input().touchCancel();
            app_.onEnterBackground();
        } else {
            app_.onEnterForeground();
        }
    }

    void advance() {
        const int steps = pacer_.takeDueSteps(now());
        for (int step = 0; step < steps; ++step)
            runtime_.step();

        stepsNotDrawn_ += steps;
        if (steps > 0 && stepsNotDrawn_ >= std::lround(stage().frameInterval() / kStepSeconds)) {
            stepsNotDrawn_ = 0;
            showFrame();
        }
    }

    void showFrame() {
        runtime_.draw();
        stage().view()->present();
    }

    /// Sleeps, but wakes for each completion, so that a chain of tasks isn't held to one link a frame.
    static void deliverUntil(FramePacer::Time deadline) {
        while (now() < deadline && tasks().waitForCompletion(deadline))
            tasks().deliver();
    }

    Runtime& runtime_;
    Application& app_;
    FramePacer pacer_{now()};
    int stepsNotDrawn_ = 0;
    bool inBackground_ = false;
};

} // namespace

void runMainLoop(Runtime& runtime, Application& app) {
    MainLoop(runtime, app).run();
}

void quitMainLoop() {
    quitWanted = true;
}

} // namespace engine
