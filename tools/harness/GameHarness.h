#pragma once

#include "desktop/Sandbox.h"
#include "engine/runtime/Application.h"
#include "harness/Harness.h"

/// Runs the real game in the harness. A launch after a shut-down is like a new process on the same device.
class GameHarness : public Harness {
public:
    using Harness::Harness;
    ~GameHarness() override;

    /// Starts the game as a player would; the loading screen is then up.
    void launch();
    /// Launches and runs until the start screen takes input.
    bool launchToStartScreen();
    /// Starts the game on an empty scene, with the sheets, the database, the texts and the packs loaded.
    void launchBlank();
    void shutDown() override;
    /// Ends the run as a kill would: the next launch finds the data folder just as the disk holds it now, and none of
    /// the leaving work of a quit reaches it.
    void crash();
    /// Ends the run as a kill would have when `disk` was copied from the data folder, and moves that copy in its place.
    void crash(const std::string& disk);
    /// A place beside the data folder for such a copy.
    std::string diskCopyPath() const;

    /// The game that runs; there must be one.
    engine::Application& application() { return *application_; }

    /// The store and the videos, on the stepped clock. It may be set up before a launch, and stays for the next.
    desktop::Sandbox& sandbox() { return *sandbox_; }

    /// Before a launch: the tutorial has been seen and today's reward collected.
    void makeReturningPlayer();
    /// Before a launch: changes the stored settings.
    void storeSetting(const std::string& key, int value);
    void storeSetting(const std::string& key, const std::string& value);

    /// The first visible node with that interface text, in the selected language; null when there is none.
    engine::Node* findLabel(int text) const;
    /// Lets the pause between rewarded videos go by.
    void awaitVideoButton();

    /// Runs SQL on the player's database, which a launch must have made, and returns the first value of its result.
    std::string sql(const std::string& statements) const;
    int sqlInt(const std::string& statements) const { return std::atoi(sql(statements).c_str()); }

protected:
    void beforeStep() override { sandbox_->poll(); }

private:
    engine::Application* application_ = nullptr;
    std::shared_ptr<desktop::Sandbox> sandbox_ = std::make_shared<desktop::Sandbox>(desktop::openInHost);
};
