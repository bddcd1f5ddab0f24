/*
 * Queues SDL events by hand and runs the real main loop over them. The fixture is both the test
 * and the Application that the loop calls, and it logs touches, wheel turns and changes to and
 * from the background in one list, with keys in another. Most tests queue their events first and
 * then call runUntilClosed, which adds the quit event that ends the loop.
 */
#include "engine/runtime/MainLoop.h"

#include "engine/runtime/Application.h"
#include "engine/scene/Stage.h"
#include "engine/system/Tasks.h"
#include "support/Fixtures.h"

#include <SDL.h>

#include <csignal>

using namespace engine;
using testing::ElementsAre;

namespace {

/// A design area of 100 x 200 points in a window of 400 x 400 pixels, which leaves a border on either side.
class MainLoopTest : public EngineTest, public Application {
protected:
    MainLoopTest() {
        // The scale is 400 / 200 = 2, so the area is 200 pixels wide and each border 100. Rows
        // count from the bottom: pixel (120, 39) is (20 / 2, 360 / 2), or point (10, 180).
        stage().setDesignSize({100, 200});
        SDL_PumpEvents();
        // Drops what is already queued, such as events from the opening of the window, which would
        // otherwise mix with those of the test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        const auto note = [this](const char* what) {
            return [=, this](const Touch& touch) {
                const Vec2 at = touch.position;
                // The brackets make a std::string first, since two plain character pointers can't
                // be added. The casts cut off the fraction, so 99.5 is logged as 99.
                heard.push_back(what + (" " + std::to_string(int(at.x))) + "," + std::to_string(int(at.y)));
                return true;
            };
        };
        scene()->listenToTouches({.began = note("down"),
                                  .moved = note("move"),
                                  .ended = note("up"),
                                  .cancelled = note("cancel"),
                                  .wheel = [this](Vec2 at, float lines) {
                                      heard.push_back("wheel " + std::to_string(int(at.x)) + "," +
                                                      std::to_string(int(at.y)) + " " + std::to_string(int(lines)));
                                      return true;
                                  }});
        scene()->listenToKeys([this](Key key) { keys.push_back(key); });
    }

    bool onLaunch() override { return true; }
    void onEnterBackground() override { heard.emplace_back("background"); }
    void onEnterForeground() override { heard.emplace_back("foreground"); }
    SurfaceFormat surfaceFormat() const override { return {}; }

    static void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        const Uint32 id = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        if (type == SDL_MOUSEMOTION)
            push({.motion = {type, 0, id, 0, 0, x, y, 0, 0}});
        else
            push({.button = {type, 0, id, 0, button, state, 1, 0, x, y}});
    }
    static void window(Uint8 event) { push({.window = {SDL_WINDOWEVENT, 0, 0, event, 0, 0, 0, 0, 0}}); }
    static void push(SDL_Event event) { SDL_PushEvent(&event); }

    void runUntilClosed() {
        // Queued last, so the loop handles the test's events before it ends. Without it,
        // runMainLoop would not return.
        push({.type = SDL_QUIT});
        runMainLoop(runtime(), *this);
    }

    std::vector<std::string> heard;
    std::vector<Key> keys;
};

TEST_F(MainLoopTest, TheLeftButtonTouchesTheDesignAreaButNotTheBorders) {
    // In the left border, so neither this press nor its release is heard. The right button starts
    // no touch either, and the motion after it has none to move.
    mouse(SDL_MOUSEBUTTONDOWN, 50, 200);
    mouse(SDL_MOUSEBUTTONUP, 50, 200);
    mouse(SDL_MOUSEBUTTONDOWN, 200, 200, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEMOTION, 200, 200);
    mouse(SDL_MOUSEBUTTONDOWN, 120, 39);
    mouse(SDL_MOUSEMOTION, 200, 199);
    // A touch that began inside is followed into the border: (380 - 100) / 2 = 140, beyond the
    // area's width of 100.
    mouse(SDL_MOUSEBUTTONUP, 380, 399);
    runUntilClosed();
    EXPECT_THAT(heard, ElementsAre("down 10,180", "move 50,100", "up 140,0"));
}

TEST_F(MainLoopTest, AfterAResizeTheMouseTouchesTheDesignAreaWhereItNowShows) {
    // Now 400 x 200: the design area fills the height, from pixel 150 to 250.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 200);
    // Inside the area before the resize, but in the border now. The scale is 1, so the next press,
    // at pixel 200, is 50 points from the left edge at 150.
    mouse(SDL_MOUSEBUTTONDOWN, 120, 100);
    mouse(SDL_MOUSEBUTTONDOWN, 200, 100);
    mouse(SDL_MOUSEBUTTONUP, 249, 0);
    runUntilClosed();
    EXPECT_THAT(heard, ElementsAre("down 50,99", "up 99,199"));
}

TEST_F(MainLoopTest, TheWheelTurnsUnderThePointerAndAFlippedOneTheRightWay) {
    const Uint32 id = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_Event turn{.wheel = {SDL_MOUSEWHEEL, 0, id, 0, 0, 1, SDL_MOUSEWHEEL_NORMAL, 0, 1, 200, 200}};
    push(turn);
    turn.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    // The whole-number y stays 1, so the expected -2 shows that the precise value is the one read,
    // with its sign turned for the flipped direction.
    turn.wheel.preciseY = 2;
    turn.wheel.mouseY = 0;
    push(turn);
    runUntilClosed();
    EXPECT_THAT(heard, ElementsAre("wheel 50,99 1", "wheel 50,199 -2"));
}

TEST_F(MainLoopTest, EscapeAndBackspaceGoBack) {
    for (const SDL_Keycode code : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_a}) {
        // Both the press and the release are sent, yet a key must be reported once.
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
            push({.key = {type, 0, 0, 0, 0, 0, 0, {SDL_SCANCODE_UNKNOWN, code, 0, 0}}});
    }
    runUntilClosed();
    EXPECT_THAT(keys, ElementsAre(Key::Back, Key::Backspace, Key::Other));
}

TEST_F(MainLoopTest, MinimisingCancelsTheTouchAndGoesToTheBackgroundOnce) {
    mouse(SDL_MOUSEBUTTONDOWN, 200, 199);
    // Two events for going away and two for coming back, as one change may bring both. Each pair
    // must give one call, with the touch cancelled before the background is entered.
    for (const auto event :
         {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED})
        window(event);
    runUntilClosed();
    EXPECT_THAT(heard, ElementsAre("down 50,100", "cancel 50,100", "background", "foreground"));
}

TEST_F(MainLoopTest, AnEndlessChainOfTasksDoesNotStarveTheSteps) {
    // Each task posts the next, so the queue never runs dry. A loop that emptied it before
    // stepping would never reach the action that quits, and the test would hang.
    std::function<void()> link = [&] { tasks().post(link); };
    link();
    scene()->run(after(0.05f, quitMainLoop));
    runMainLoop(runtime(), *this);
}

TEST_F(MainLoopTest, OpeningAWindowLeavesTheSignalsAlone) {
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        // A null new action makes this a pure query. SDL can install its own handlers for these
        // signals, and the fixture has already opened the window. SIG_IGN is accepted because a
        // process can inherit it from its parent.
        sigaction(signal, nullptr, &action);
        EXPECT_TRUE(action.sa_handler == SIG_DFL || action.sa_handler == SIG_IGN) << signal;
    }
}

} // namespace
