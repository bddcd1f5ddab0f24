/*
 * Drives the engine step by step, with its own clock, random numbers, sound device and log in
 * place of the machine's. One Machine serves all launches of a harness, and each launch builds a
 * new runtime on it. A step waits for background tasks, moves the clock by a sixtieth of a second
 * and runs the engine. Input methods only deliver events, and the finders search the visible nodes
 * of the running scene. Sounds, addresses and log lines gather in the Machine until they are asked
 * for.
 */
#include "harness/Harness.h"

#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Window.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/system/Clock.h"
#include "engine/system/FatalError.h"
#include "engine/system/Host.h"
#include "engine/system/Random.h"
#include "engine/system/Tasks.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <random>

using namespace engine;

namespace {

constexpr int kStepsPerSecond = 60;
constexpr std::int64_t kMicrosPerSecond = 1'000'000;
/// Long runs must not grow by what the harness remembers.
constexpr std::size_t kHistoryLength = 2000;

// Drops the oldest entry beyond the limit, so hasLogged() searches only the latest 2000 lines and
// takeSounds() returns at most 2000 names.
template <class T>
void remember(std::deque<T>& history, T entry) {
    history.push_back(std::move(entry));
    if (history.size() > kHistoryLength)
        history.pop_front();
}

/// Plays nothing and writes down what it was asked to play.
class RecordingAudio : public AudioDevice {
public:
    explicit RecordingAudio(std::deque<std::string>& played) : played_(played) {}

    std::shared_ptr<Sound> decode(const std::string& name, const std::string& /*bytes*/) override {
        auto sound = std::make_shared<NamedSound>();
        sound->name = name.starts_with(kSearchPath) ? name.substr(kSearchPath.size()) : name;
        return sound;
    }
    int play(const std::shared_ptr<Sound>& sound, bool loop, float /*volume*/) override {
        remember(played_, static_cast<const NamedSound&>(*sound).name);
        // Only looping sounds are kept as alive, until stop(). Any other counts as finished as
        // soon as it has started.
        if (loop)
            looping_.push_back(nextVoice_);
        return nextVoice_++;
    }
    void setVolume(int /*voice*/, float /*volume*/) override {}
    void setPaused(int /*voice*/, bool /*paused*/) override {}
    void stop(int voice) override { std::erase(looping_, voice); }
    bool isAlive(int voice) const override { return std::ranges::count(looping_, voice) > 0; }

private:
    static constexpr std::string_view kSearchPath = "Data/";
    struct NamedSound : Sound {
        std::string name;
    };

    std::deque<std::string>& played_;
    std::vector<int> looping_;
    int nextVoice_ = 0;
};

std::string makeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "quillora-XXXXXX";
    // mkdtemp replaces the six X's in place, so the string itself becomes the name of the new
    // folder.
    if (!mkdtemp(path.data()))
        throw FatalError("can't make a temporary folder");
    return path;
}

void collectVisible(Node* node, std::vector<Node*>& found) {
    // A hidden node hides all below it, even children that are themselves set visible. A null
    // scene gives an empty list.
    if (!node || !node->isVisible())
        return;
    found.push_back(node);
    for (Node* child : node->children())
        collectVisible(child, found);
}

} // namespace

/// All that the engine takes from the machine it runs on.
class Harness::Machine : public Host, public Clock, public RandomDevice {
public:
    explicit Machine(const HarnessOptions& options) : seconds(options.now), options_(options), random_(options.seed) {
        setClock(this);
        setRandomDevice(this);
        setLogSink([this](const LogLine& line) { record(line); });
    }
    ~Machine() override {
        // The engine is pointed away from this object before its members, which the sink writes
        // to, are destroyed.
        setLogSink({});
        setRandomDevice(nullptr);
        setClock(nullptr);
    }

    std::unique_ptr<View> createView(const std::string& title, const SurfaceFormat& format) override {
        return openWindow({title, format, options_.screen, true, options_.cutout});
    }
    std::unique_ptr<AudioDevice> openAudio() override { return std::make_unique<RecordingAudio>(sounds); }
    std::string writablePath() const override { return options_.dataDir; }
    std::string installPath() const override { return installDir(); }
    std::string languageCode() const override { return options_.language; }
    bool openUrl(const std::string& url) override {
        if (options_.opensAddresses)
            urls.push_back(url);
        return options_.opensAddresses;
    }

    std::int64_t microsSinceEpoch() const override {
        // Steps are multiplied before they are divided, so rounding doesn't add up: 1 step gives
        // 16,666 microseconds, 3 give 50,000 and 60 exactly a second. Adding 16,666 per step would
        // lose 40 microseconds each second.
        return seconds * kMicrosPerSecond + steps * kMicrosPerSecond / kStepsPerSecond;
    }
    std::uint32_t next() override { return random_(); }

    std::atomic<std::int64_t> seconds;
    std::atomic<std::int64_t> steps = 0;
    std::deque<std::string> sounds;
    std::vector<std::string> urls;
    std::mutex logMutex;
    std::deque<std::string> log;
    std::vector<std::string> brokenAssets;

private:
    void record(const LogLine& line) {
        if (options_.printsLog)
            printLogLine(line);
        const std::scoped_lock lock(logMutex);
        remember(log, line.text);
        if (line.level == LogLevel::BrokenAsset)
            brokenAssets.push_back(line.text);
    }

    // Refers to the harness's own options, so a screen or language changed between launches is
    // seen by the next one. The start time and the seed of `random_` are read once, when this
    // object is made; a later launch goes on with the same clock and number sequence.
    const HarnessOptions& options_;
    std::mt19937 random_;
};

// Ownership is settled from the still empty path, before a temporary folder fills it in. It relies
// on `options_` being declared first, and it decides whether the destructor deletes the folder.
Harness::Harness(HarnessOptions options) : options_(std::move(options)), ownsDataDir_(options_.dataDir.empty()) {
    if (ownsDataDir_)
        options_.dataDir = makeTemporaryFolder();
    std::filesystem::create_directories(options_.dataDir);
    // File names are appended to this path directly, as in dataDir() + "words.db".
    if (!options_.dataDir.ends_with('/'))
        options_.dataDir += '/';
    machine_ = std::make_unique<Machine>(options_);
}

Harness::~Harness() {
    // The runtime goes first, while the machine it refers to and the folder it may write to still
    // exist. The error code keeps a failed removal from throwing out of the destructor.
    runtime_.reset();
    std::error_code ignored;
    if (ownsDataDir_)
        std::filesystem::remove_all(options_.dataDir, ignored);
}

std::string Harness::installDir() {
    // Joining with an empty name adds the closing "/": "/opt/game/drive" gives "/opt/game/".
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "";
}

void Harness::startRuntime() {
    // Without this the new runtime would be built while the old one still exists, since the
    // assignment below destroys the old one last.
    runtime_.reset();
    runtime_ = std::make_unique<Runtime>(*machine_);
}

void Harness::launch(Application& app) {
    startRuntime();
    if (!runtime_->launch(app))
        throw FatalError("the app did not launch");
    // Only now, since a graphics driver may draw from this generator while it starts.
    std::srand(options_.seed);
}

void Harness::launchEngine() {
    startRuntime();
    stage().openView("Harness");
    stage().setDesignSize(options_.screen);
    stage().run(Scene::create());
    stage().settle();
}

void Harness::shutDown() {
    runtime_.reset();
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Work begun since the last step, for instance by input, is finished before time moves on.
        // The second wait finishes what this step began, so the caller finds the same state in
        // every run. The clock advances before beforeStep(), whose overrides may depend on it.
        tasks().waitUntilIdle();
        ++machine_->steps;
        beforeStep();
        advance();
        tasks().waitUntilIdle();
    }
}

void Harness::advance() {
    runtime_->step();
}

void Harness::run(float seconds) {
    // Rounds to the nearest step: 0.3 seconds make 18 steps, and less than half a step makes none.
    step(static_cast<int>(std::lround(seconds * kStepsPerSecond)));
}

bool Harness::runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each step, so one that already holds costs no time. It is
    // asked once more at the end and must therefore bear being called repeatedly.
    for (long left = std::lround(seconds * kStepsPerSecond); left > 0 && !condition(); --left)
        step();
    return condition();
}

bool Harness::awaitInput(float seconds) {
    return runUntil([] { return input().isEnabled(); }, seconds);
}

void Harness::moveClock(std::int64_t seconds) {
    // Only the wall clock jumps. No step runs, so the game can't react before the next one.
    machine_->seconds += seconds;
}

void Harness::down(Vec2 point) {
    input().touchDown(point);
}

void Harness::move(Vec2 point) {
    input().touchMove(point);
}

void Harness::up(Vec2 point) {
    input().touchUp(point);
}

void Harness::back() {
    input().keyReleased(Key::Back);
}

void Harness::wheel(Vec2 pointer, float lines) {
    input().wheelTurned(pointer, lines);
}

void Harness::tap(Vec2 point) {
    // The press lasts one step. None follows the release, so what needs a frame to happen shows
    // only after the caller's next step.
    down(point);
    step();
    up(point);
}

void Harness::drag(Vec2 from, Vec2 to, int frames) {
    down(from);
    for (int i = 1; i <= frames; ++i) {
        // From 0 to 100 in 10 frames the finger visits 10, 20 and so on up to 100, so the last
        // move lands on the target before the release. With 0 frames there is no move at all.
        move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        step();
    }
    up(to);
}

void Harness::resizeWindow(Size pixels) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), static_cast<int>(pixels.width), static_cast<int>(pixels.height));
}

Image Harness::draw() {
    // The clock stands still here, so taking a picture costs no game time.
    runtime_->draw();
    return renderer().readFrame();
}

bool Harness::screenshot(const std::string& pngPath) {
    return draw().savePng(pngPath);
}

Node* Harness::scene() const {
    return stage().runningScene();
}

std::vector<Node*> Harness::visibleNodes() const {
    std::vector<Node*> found;
    collectVisible(scene(), found);
    return found;
}

Node* Harness::findText(const std::string& text) const {
    const std::vector<Node*> nodes = visibleNodes();
    const auto found = std::ranges::find(nodes, text, &Node::shownText);
    return found == nodes.end() ? nullptr : *found;
}

Node* Harness::findImage(const std::string& name) const {
    const std::vector<Node*> nodes = visibleNodes();
    const auto found = std::ranges::find(nodes, name, &Node::shownImage);
    return found == nodes.end() ? nullptr : *found;
}

std::vector<std::string> Harness::takeSounds() {
    const std::deque<std::string> sounds = std::exchange(machine_->sounds, {});
    return {sounds.begin(), sounds.end()};
}

const std::vector<std::string>& Harness::openedUrls() const {
    return machine_->urls;
}

bool Harness::hasLogged(const std::string& fragment) const {
    // record() takes the same lock, since lines may be logged from background threads.
    const std::scoped_lock lock(machine_->logMutex);
    return std::ranges::any_of(machine_->log,
                               [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

std::vector<std::string> Harness::takeBrokenAssets() {
    const std::scoped_lock lock(machine_->logMutex);
    return std::exchange(machine_->brokenAssets, {});
}
