#include "desktop/LaunchLog.h"

#include "engine/system/Log.h"

#include <cstdlib>
#include <mutex>
#include <vector>

namespace desktop::launch_log {
namespace {

struct Held {
    std::mutex mutex;
    bool holding = false;
    std::vector<engine::LogLine> lines;
};

/// Never destroyed, since the log may be written while static objects go.
Held& held() {
    static auto* const instance = new Held;
    return *instance;
}

void letThrough(bool showingHeld) {
    Held& state = held();
    const std::lock_guard lock(state.mutex);
    if (showingHeld)
        for (const engine::LogLine& line : state.lines)
            engine::printLogLine(line);
    state.lines.clear();
    state.holding = false;
}

} // namespace

void holdBack() {
    if (std::getenv("LOG_DEBUG"))
        return;
    Held& state = held();
    {
        const std::lock_guard lock(state.mutex);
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

} // namespace desktop::launch_log
