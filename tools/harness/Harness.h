#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Node.h"
#include "engine/system/Log.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Application;
class Runtime;
} // namespace engine

inline constexpr engine::Size kPhone{1080, 1920};
inline constexpr engine::Size kTablet{1536, 2048};

struct HarnessOptions {
    std::string dataDir = {};     ///< empty for a temporary folder that goes with the harness
    engine::Size screen = kPhone; ///< in pixels
    float cutout = 0;             ///< in pixels
    std::string language = "en";  ///< the device's
    std::uint32_t seed = 1;
    std::int64_t now = 1'800'000'000; ///< Unix seconds
    bool printsLog = false;
    bool opensAddresses = true; ///< whether the machine has a browser and a mail program
};

/// Runs the engine off screen on a stepped clock with seeded randomness. Background work is finished between steps,
/// so a run repeats exactly. Points are world points unless they are called pixels.
class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    virtual ~Harness();

    /// The screen and the language may be changed before each launch.
    HarnessOptions& options() { return options_; }
    /// Ends in "/".
    const std::string& dataDir() const { return options_.dataDir; }
    /// The folder of this program, and so of the game's archive; ends in "/".
    static std::string installDir();

    /// Starts the engine alone, on an empty scene in which a point is a pixel.
    void launchEngine();
    /// Ends the run. The data folder and the clock stay for the next launch.
    virtual void shutDown();

    void step(int frames = 1);
    void run(float seconds);
    /// Steps until the condition holds; false when it still doesn't after `seconds` of game time.
    bool runUntil(const std::function<bool()>& condition, float seconds = 20);
    /// Runs until input is on.
    bool awaitInput(float seconds = 20);
    void moveClock(std::int64_t seconds);

    /// Each of these only delivers the event.
    void down(engine::Vec2 point);
    void move(engine::Vec2 point);
    void up(engine::Vec2 point);
    void back();
    /// Lines of the mouse wheel, positive away from the player.
    void wheel(engine::Vec2 pointer, float lines);
    /// Down, one step, up.
    void tap(engine::Vec2 point);
    void tap(const engine::Node* node) { tap(node->worldBounds().centre()); }
    /// Down, evenly along the line in `frames` steps, up.
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);

    /// As a player drags the window's edge: the view takes the new size, and the game learns of it only from the view.
    /// An off-screen surface keeps the size it was made with, so what is drawn in a larger window is cut off.
    void resizeWindow(engine::Size pixels);

    engine::Image draw();
    bool screenshot(const std::string& pngPath);

    engine::Node* scene() const;
    /// The visible nodes of the running scene, each parent before its children.
    std::vector<engine::Node*> visibleNodes() const;
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (engine::Node* node : visibleNodes())
            if (auto* match = dynamic_cast<T*>(node))
                found.push_back(match);
        return found;
    }
    /// The first visible node of a class, with a text or with a picture; null when there is none.
    template <class T>
    T* find() const {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }
    engine::Node* findText(const std::string& text) const;
    engine::Node* findImage(const std::string& name) const;

    /// The sound files played since the last call, by their names within the search paths.
    std::vector<std::string> takeSounds();
    const std::vector<std::string>& openedUrls() const;
    bool hasLogged(const std::string& fragment) const;
    /// The log's reports of broken assets since the last call.
    std::vector<std::string> takeBrokenAssets();

protected:
    /// Makes the runtime. Throws `FatalError` as a real launch does.
    void launch(engine::Application& app);
    engine::Runtime& runtime() const { return *runtime_; }
    /// Runs before each step, once the clock has advanced.
    virtual void beforeStep() {}
    /// The engine's own share of a step.
    virtual void advance();

private:
    class Machine;

    void startRuntime();

    HarnessOptions options_;
    bool ownsDataDir_ = false;
    std::unique_ptr<Machine> machine_;
    std::unique_ptr<engine::Runtime> runtime_;
};
