/*
 * Collects log lines and greetings while the launch lasts, then prints or discards them together.
 * `holdBack` installs a log sink that asks the shared state, line by line, whether to store or
 * print; `show` and `drop` turn the storing off and leave the sink in place. One mutex guards that
 * state, so lines may come from several threads.
 */
#include "desktop/LaunchLog.h"

#include "engine/system/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace desktop::launch_log {
namespace {

struct Held {
    std::mutex mutex;
    bool holding = false;
    std::vector<engine::LogLine> lines;
    std::vector<std::string> greetings;
};

/// Never destroyed, since the log may be written while static objects go.
Held& held() {
    static auto* const instance = new Held;
    return *instance;
}

// Prints under the lock, so a line that another thread logs meanwhile comes after those held back.
// The lists end up empty, which makes a second call harmless.
void letThrough(bool showingHeld) {
    Held& state = held();
    const std::lock_guard lock(state.mutex);
    if (showingHeld) {
        for (const std::string& line : state.greetings)
            std::puts(line.c_str());
        std::fflush(stdout);
        for (const engine::LogLine& line : state.lines)
            engine::printLogLine(line);
    }
    state.lines.clear();
    state.greetings.clear();
    state.holding = false;
}

} // namespace

void holdBack() {
    // `holding` stays false on this path, so `greet` prints at once too.
    if (std::getenv("LOG_DEBUG"))
        return;
    Held& state = held();
    {
        const std::lock_guard lock(state.mutex);
        // Set before the sink is installed, or the first lines could slip through.
        state.holding = true;
    }
    engine::setLogSink([&state](const engine::LogLine& line) {
        const std::lock_guard lock(state.mutex);
        if (state.holding)
            state.lines.push_back(line);
        else
            engine::printLogLine(line);
    });
}

void show() {
    letThrough(true);
}

void drop() {
    letThrough(false);
}

void greet(std::string line) {
    Held& state = held();
    const std::lock_guard lock(state.mutex);
    if (state.holding) {
        state.greetings.push_back(std::move(line));
        return;
    }
    std::puts(line.c_str());
    std::fflush(stdout);
}

} // namespace desktop::launch_log
