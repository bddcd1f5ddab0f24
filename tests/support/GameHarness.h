#pragma once

#include "support/Harness.h"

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

    /// Before a launch: the tutorial has been seen and today's reward collected.
    void makeReturningPlayer();
    /// Before a launch: changes the stored settings.
    void storeSetting(const std::string& key, int value);
    void storeSetting(const std::string& key, const std::string& value);

    /// Runs SQL on the player's database, which a launch must have made, and returns the first value of its result.
    std::string sql(const std::string& statements) const;
    int sqlInt(const std::string& statements) const { return std::atoi(sql(statements).c_str()); }
};
