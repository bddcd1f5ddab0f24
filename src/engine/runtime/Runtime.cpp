/*
 * Builds the engine's services as one object, publishes it through a file-level pointer and
 * advances it in fixed steps. The free accessors go through that pointer, so they work from the
 * end of the constructor until the services have been destroyed. A step delivers finished tasks
 * first, then advances the schedule, and only then settles the stage and the input, so changes
 * asked for by either take effect within the same step.
 */
#include "engine/runtime/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Settings.h"
#include "engine/system/Host.h"
#include "engine/system/Tasks.h"
#include "engine/text/Fonts.h"

#include <cassert>
#include <optional>

namespace engine {

/// In the order of their dependence: each may use those above it while it is destroyed.
struct Runtime::Services {
    // `host` is the first member, so the initialisers after it can read their paths through it.
    explicit Services(Host& machine)
        : host(machine), lock(host.writablePath()), files(host.installPath(), host.writablePath()),
          settings(host.writablePath()), audio(host.openAudio()) {}

    Host& host;
    FolderLock lock; ///< before anything reads or writes the saves
    Files files;
    Settings settings;
    Tasks tasks;
    Audio audio;
    Input input; ///< below the stage, whose nodes let go of it as they go
    Stage stage;
    std::optional<Renderer> renderer;
    Pictures pictures;
    Fonts fonts;
    Notifications notifications;
    std::int64_t stepCount = 0;
};

namespace {

Runtime::Services* current = nullptr;

// Needs a living Runtime; `runtimeExists` lets code ask first.
Runtime::Services& services() {
    assert(current && "the engine's services need a Runtime");
    return *current;
}

} // namespace

Runtime::Runtime(Host& host) : services_(std::make_unique<Services>(host)) {
    assert(!current);
    // Set once all services are built, so their constructors can't use the accessors and get what
    // they need as arguments.
    current = services_.get();
}

Runtime::~Runtime() {
    // Background work may point into nodes, and nodes hold textures, which need the view.
    services_->tasks.shutDown();
    services_->stage.clear();
    services_->input = {};
    releaseUnheldNodes();
    // `current` is still set while the members go in reverse order, so a destructor can reach the
    // services declared above its own.
    services_.reset();
    current = nullptr;
}

bool runtimeExists() {
    return current != nullptr;
}

std::int64_t stepCount() {
    return services().stepCount;
}

bool Runtime::launch(Application& app) {
    services_->stage.setSurfaceFormat(app.surfaceFormat());
    const bool launched = app.onLaunch();
    // Runs even when the hook returned false, but not when it threw.
    services_->stage.settle();
    return launched;
}

void Runtime::step() {
    if (!services_->stage.isAnimating())
        return;
    // Counted before any work, so whatever runs in the first step reads 1. Steps skipped while the
    // stage is stopped don't count.
    ++services_->stepCount;
    services_->tasks.deliver();
    Schedule::advanceAll(kStepSeconds);
    services_->stage.settle();
    services_->input.settle();
    releaseUnheldNodes();
}

void Runtime::draw() {
    renderer().drawFrame(services_->stage.runningScene());
}

// The first call builds the renderer and later calls return the same one.
Renderer& renderer() {
    std::optional<Renderer>& renderer = services().renderer;
    return renderer ? *renderer : renderer.emplace();
}

// clang-format off
Host& host() { return services().host; }
Files& files() { return services().files; }
Settings& settings() { return services().settings; }
Tasks& tasks() { return services().tasks; }
Audio& audio() { return services().audio; }
Stage& stage() { return services().stage; }
Pictures& pictures() { return services().pictures; }
Fonts& fonts() { return services().fonts; }
Notifications& notifications() { return services().notifications; }
Input& input() { return services().input; }
// clang-format on

} // namespace engine
