/*
 * Times launches from outside, as processes of their own. For each launch the bench starts itself
 * again as a probe, which runs the game in a host whose window notes two moments, prints them and
 * ends the main loop. The parent subtracts its own start time, which works because both read the
 * same steady clock. The bare window is timed in the same way and serves as the yardstick for the
 * first frame.
 */
#include "Sections.h"
#include "Table.h"
#include "core/SqliteManager.h"
#include "desktop/DesktopHost.h"
#include "desktop/Play.h"
#include "engine/runtime/MainLoop.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "harness/GameHarness.h"
#include "menus/start/StartScene.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace bench {
namespace {

constexpr int kRounds = 7;
constexpr int kChecks = 21;
/// Of the check that each launch makes of a whole save, in milliseconds: a small share of the launch's target.
constexpr double kCheckLimit = 100;

// Looks only at the direct children of the running scene, so a start screen nested deeper isn't
// found.
bool startScreenTakesInput() {
    const auto isStartScreen = [](Node* node) { return dynamic_cast<StartScene*>(node) != nullptr; };
    return input().isEnabled() && std::ranges::any_of(stage().runningScene()->children(), isStartScreen);
}

/// The game's own window, which notes the moments of a launch and then ends it.
class WatchedView : public View {
public:
    explicit WatchedView(std::unique_ptr<View> window) : window_(std::move(window)) {}

    std::string title() const override { return window_->title(); }
    Size frameSize() const override { return window_->frameSize(); }
    float cutoutHeight() const override { return window_->cutoutHeight(); }
    void setIcon(const Image& icon) override { window_->setIcon(icon); }

    // The loop's every frame passes here. The start screen is looked for only after the frame is
    // shown, so the second moment is that of a frame the player could see.
    void present() override {
        window_->present();
        // Without this the clock would be read while the frame may still be drawing.
        glFinish();
        if (firstFrame_ == 0)
            firstFrame_ = millisNow();
        if (startScreenTakesInput()) {
            std::printf("%f %f\n", firstFrame_, millisNow());
            quitMainLoop();
        }
    }

private:
    std::unique_ptr<View> window_;
    // 0 stands for no frame yet.
    double firstFrame_ = 0;
};

class WatchedHost : public desktop::DesktopHost {
public:
    using DesktopHost::DesktopHost;

    // Wraps the window that the desktop host makes, so the game draws to the real one and only
    // present() does more.
    std::unique_ptr<View> createView(const std::string& title, const SurfaceFormat& format) override {
        return std::make_unique<WatchedView>(DesktopHost::createView(title, format));
    }
};

struct Launches {
    Samples toFirstFrame;
    Samples toInput;

    void timeOne(const std::string& dataDir) {
        // Taken before the process is started, so its loading counts too. With a start at 1000 and
        // moments of 1400 and 2600, the samples are 400 ms and 1.6 s.
        const double start = millisNow();
        const Samples moments = readingsOf("quillora-bench", {"probe-launch", dataDir});
        toFirstFrame.push_back(moments.at(0) - start);
        // In seconds, as the rows for input are, while the first frame stays in milliseconds.
        toInput.push_back((moments.at(1) - start) / 1000);
    }
};

} // namespace

void probeLaunch(const std::string& dataDir) {
    WatchedHost host({.dataDir = dataDir, .size = {kWidth, kHeight}, .language = "en"});
    desktop::play(host, desktop::Services::Sandbox);
}

void measureLaunch(Table& table) {
    table.addSection("Launch, median of " + std::to_string(kRounds) + " processes each");
    Samples cleared;
    Samples bare;
    Launches first;
    Launches later;
    // Each round takes one sample of each kind, so that a slow spell of the machine falls on the
    // yardstick and the game alike.
    for (int round = 0; round < kRounds; ++round) {
        const double start = millisNow();
        const BareWindow window = runBareWindow();
        cleared.push_back(window.cleared.moment - start);
        bare.push_back(window.withPicture.moment - start);
        // A new data folder for each round. The first launch must come before the later one, which
        // finds what the first left there.
        const Harness newDevice;
        first.timeOne(newDevice.dataDir());
        later.timeOne(newDevice.dataDir());
    }
    table.add("(a bare window that is only cleared)", {median(cleared), "ms"});
    // If the bare window takes 300 ms and the game 450 ms, the figure is 1.5 times.
    table.add("to the first frame, first run", {median(first.toFirstFrame), "ms"}, median(bare), {2, "times"});
    table.add("to the first frame, later run", {median(later.toFirstFrame), "ms"}, median(bare), {2, "times"});
    table.add("to a start screen with input, first run", {median(first.toInput), "s"}, 2.5);
    table.add("to a start screen with input, later run", {median(later.toInput), "s"}, 2.5);

    GameHarness device;
    device.launchBlank();
    Samples checks(kChecks);
    // Timed in this process, since the launch probe reports only its two moments.
    std::ranges::generate(checks, [] { return millisOf([] { SqliteManager::passesCheck(); }); });
    table.add("  of which the save's check, later run", {median(checks), "ms"}, kCheckLimit);
}

} // namespace bench
