#pragma once

#include "core/DailyRewardManager.h"
#include "core/Observer.h"
#include "core/SqliteManager.h"

#include <string>

/// Loads all that the start screen needs, in a chain of steps that work in the background and never overlap.
/// Once started, it must live until the chain has finished or the engine has shut down.
class PreloadManager {
public:
    /// Settings: the time of the first launch in Unix milliseconds (a string), and the number of launches.
    static constexpr const char* kFirstOpenKey = "APP_FIRST_OPEN";
    static constexpr const char* kOpenCountKey = "APP_OPEN_COUNT";

    /// What the daily-reward check at start-up decided; all zero when it did not run.
    static inline std::uint64_t lastLogin = 0;
    static inline int days_in_a_row = 0;
    static inline bool open_reward_flag = false;

    explicit PreloadManager(engine::Node* scene = nullptr) : scene(scene) {}

    void attachObserver(Observer* newObserver) { observer = newObserver; }
    void removeObserver() { observer = nullptr; }

    void start();
    /// From 0 to 1. A sound that can't be loaded keeps it short of 1.
    float getValue() const;

    /// Counts this launch, unless the player has rated the game.
    static void saveLifeCycle();

private:
    using Step = void (PreloadManager::*)();

    void loadMainPng();
    void loadCountriesPng();
    void loadGameScenePng();
    void initSoundManager();
    void loadSounds() { loadSoundFile(false); }
    void loadSoundFile(bool loaded);
    void loadDb();
    /// Refuses the launch, or tells what was kept of a damaged save.
    void reportDb();
    void startSaveLifeCycle();
    void checkLanguage();
    void getMainListData();
    void initDailyRewardCheck();
    void rewardDialogAction(bool show, int day, std::uint64_t collectedAt);
    void finish();
    /// The last task hands its result over itself, which leaves nothing for its completion.
    static void dummy() {}

    void loadSheet(const std::string& name, Step next);
    void runFileTask(const std::string& name, std::function<void()> work, Step next);
    void completeStep(const std::string& name);
    void incrementProgress(const std::string& name);
    void notifyObserver();

    Observer* observer = nullptr;
    int total = 0;
    int progress = 0;
    engine::Node* scene;
    DailyRewardManager dailyRewardManager;
    unsigned soundIndex = 0;
    /// What the database step made of the save.
    SqliteManager::Launch database;
    /// Whether the packs' step could read them. A start screen without them would show no pack to play.
    bool packsRead = false;
    /// What the steps may still wait for another program that holds the save.
    int waitLeft = SqliteManager::LaunchWait::kMillis;
};
