/*
 * Runs a whole game, from the first signal handler to the exit status. `play` holds the log back,
 * builds the runtime, the application and the payment thread in that order, and stays in the main
 * loop until it ends. Failures travel as exceptions: `play` drops the held log and passes them on,
 * and `runToTheEnd` makes one line and a status of them.
 */
#include "desktop/Play.h"

#include "core/GameApplication.h"
#include "desktop/DesktopHost.h"
#include "desktop/LaunchLog.h"
#include "desktop/Sandbox.h"
#include "desktop/SandboxThread.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/FatalError.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string_view>

namespace desktop {
namespace {

/// The application object, for as long as this lives.
struct StartedApplication {
    GameApplication& app = startApplication();
    ~StartedApplication() { endApplication(); }
};

void quitOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // As under nohup: a signal that the parent had us ignore stays ignored.
        if (std::signal(signal, [](int) { engine::quitMainLoop(); }) == SIG_IGN)
            std::signal(signal, SIG_IGN);
    }
}

std::shared_ptr<Sandbox> connectSandbox(Services services) {
    // Has to be owned by a shared pointer, because `connect` calls `shared_from_this`.
    auto sandbox = std::make_shared<Sandbox>(openInHost);
    if (services == Services::None)
        sandbox->switchOffStoreAndVideos();
    else
        launch_log::greet("The store and the videos are a sandbox: nothing is charged, and no ad is shown.");
    // Comes last, so that the game finds the store already switched off when it starts to ask.
    sandbox->connect();
    return sandbox;
}

} // namespace

void play(const Options& options) {
    DesktopHost host(options);
    play(host, options.services);
}

void play(engine::Host& host, Services services) {
    quitOnSignals();
    launch_log::holdBack(); // until the host hears that the launch is through
    try {
        // The order of these objects matters, as they go in reverse: the payment thread is joined
        // first, then the application ends, and the runtime goes last. That holds for exceptions
        // too.
        engine::Runtime runtime(host);
        const StartedApplication started;
        if (!runtime.launch(started.app))
            throw engine::FatalError("the game could not be launched");
        const SandboxThread payments(connectSandbox(services));
        engine::runMainLoop(runtime, started.app);
    } catch (...) {
        // The objects above are gone by now, so what they logged on their way out is dropped as
        // well.
        launch_log::drop(); // the one line that ends the program says why
        throw;
    }
    // Prints nothing more if the host has already shown the lines; it matters when the loop ends
    // before that.
    launch_log::show();
}

int runToTheEnd(const std::function<void()>& program) {
    const auto fail = [](std::string_view what) {
        // Keeps the first line only. Without a line break `find` gives `npos`, and the whole text
        // stays.
        const std::string_view line = what.substr(0, what.find('\n'));
        // A `string_view` needn't end in a null character, so the length is passed along.
        std::fprintf(stderr, "quillora: %.*s\n", static_cast<int>(line.size()), line.data());
        return EXIT_FAILURE;
    };
    try {
        program();
        return EXIT_SUCCESS;
    } catch (const engine::FatalError& error) {
        // `std::bad_alloc` is a `std::exception`, so its handler must stand before the general one
        // to give its own wording.
        return fail(error.what());
    } catch (const std::bad_alloc&) {
        return fail("there is not enough memory");
    } catch (const std::exception& error) {
        return fail(error.what());
    } catch (...) {
        return fail("the game ended on an error of an unknown kind");
    }
}

} // namespace desktop
