/*
 * Runs the start-up work as a chain in which the completion of each step starts the next. Sheets
 * and sounds load through callbacks, while the steps on files and the database go through
 * runFileTask. Results that a later step needs, such as `database` and `packsRead`, are kept in
 * members, so the order of the steps matters. The chain ends in finish, which tells the observer.
 */
#include "core/PreloadManager.h"

#include "core/GameData.h"
#include "core/Language.h"
#include "core/PackBonus.h"
#include "core/SoundManager.h"
#include "core/SqliteManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/Pictures.h"
#include "engine/storage/Settings.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"
#include "engine/system/Tasks.h"
#include "platform/SDK.h"
#include "teaching/tutorial/TutorialView.h"

#include <limits>

using namespace engine;

namespace {

// Three sheets, the sound switch, the database, the launch counters, the language, the packs and
// the daily reward. A step added to the chain must be counted here, or the progress would pass 1.
constexpr int kStepsBesideSounds = 9;

int soundCount() {
    return static_cast<int>(SoundManager::soundFiles.size());
}

} // namespace

void PreloadManager::start() {
    total = kStepsBesideSounds + soundCount();
    loadMainPng();
}

float PreloadManager::getValue() const {
    // Before start the total is 0, and the check avoids a division by it. With 11 sounds the total
    // is 20, so 5 finished steps give 0.25.
    const float value = total > 0 ? static_cast<float>(progress) / static_cast<float>(total) : 0;
    logDebug("PRELOAD:%f", value);
    return value;
}

void PreloadManager::saveLifeCycle() {
    if (SqliteManager::madeAReview())
        return;
    // The first launch sets time and counter together. Later ones raise the counter, which stays
    // at the largest int rather than overflow.
    if (settings().getString(kFirstOpenKey, "0") == "0") {
        settings().set({{kFirstOpenKey, std::to_string(nowMillis())}, {kOpenCountKey, 1}});
    } else if (const int launches = settings().getInt(kOpenCountKey); launches < std::numeric_limits<int>::max()) {
        settings().setInt(kOpenCountKey, launches + 1);
    }
}

void PreloadManager::loadMainPng() {
    loadSheet("main", &PreloadManager::loadCountriesPng);
}

void PreloadManager::loadCountriesPng() {
    loadSheet("countries", &PreloadManager::loadGameScenePng);
}

void PreloadManager::loadGameScenePng() {
    loadSheet("game_scene", &PreloadManager::initSoundManager);
}

void PreloadManager::initSoundManager() {
    runFileTask("sound switch", SoundManager::init, &PreloadManager::loadSounds);
}

// Called with false to begin, then as the callback of each preload, so the sounds load one after
// another. A failed one isn't counted, but the chain goes on.
void PreloadManager::loadSoundFile(bool loaded) {
    if (loaded)
        completeStep("sound");

    // With the sound off, the files are counted as done without loading, so that the progress can
    // still reach 1.
    if (!SoundManager::isEnabled()) {
        progress += soundCount();
        notifyObserver();
        loadDb();
    } else if (soundIndex < SoundManager::soundFiles.size()) {
        audio().preload(SoundManager::soundFiles[soundIndex++], std::bind_front(&PreloadManager::loadSoundFile, this));
    } else {
        loadDb();
    }
}

void PreloadManager::loadDb() {
    runFileTask(
        "database", [this] { database = SqliteManager::init(); }, &PreloadManager::reportDb);
}

void PreloadManager::reportDb() {
    SqliteManager::report(database);
    startSaveLifeCycle();
}

void PreloadManager::startSaveLifeCycle() {
    runFileTask("launch counters", saveLifeCycle, &PreloadManager::checkLanguage);
}

void PreloadManager::checkLanguage() {
    runFileTask("language", Language::checkLanguage, &PreloadManager::getMainListData);
}

void PreloadManager::getMainListData() {
    // Settling the bonuses needs the database, which an earlier step has set up.
    const auto readPacks = [this] {
        packsRead = SqliteManager::getMainList(GameData::mainListData);
        PackBonus::settleOwed();
    };
    runFileTask("packs", readPacks, &PreloadManager::initDailyRewardCheck);
}

void PreloadManager::initDailyRewardCheck() {
    if (!packsRead)
        SqliteManager::refuseUnread();
    // finish is reached directly, or through rewardDialogAction once the check has decided.
    const auto decide = [this] {
        if (SDK::isConnected() && TutorialView::wasTutorialViewed())
            dailyRewardManager.checkDailyReward(std::bind_front(&PreloadManager::rewardDialogAction, this), scene);
        else
            finish();
    };
    tasks().run(Tasks::Queue::Network, decide, dummy);
}

void PreloadManager::rewardDialogAction(bool show, int day, std::uint64_t collectedAt) {
    lastLogin = collectedAt;
    open_reward_flag = show;
    days_in_a_row = day;
    finish();
}

void PreloadManager::finish() {
    // Posted because finish can be reached from the network queue, while the observer is to be
    // called on the rendering thread.
    tasks().post([this] {
        completeStep("daily reward");
        if (observer)
            observer->preloadCompleted();
    });
}

void PreloadManager::loadSheet(const std::string& name, Step next) {
    pictures().loadTextureAsync(name + ".png", [=, this] {
        pictures().addSheet(name + ".plist", name + ".png");
        completeStep(name);
        (this->*next)();
    });
}

void PreloadManager::runFileTask(const std::string& name, std::function<void()> work, Step next) {
    // The wait object lives as long as the work does. Each file step passes the same `waitLeft`,
    // so they share one allowance instead of each having a full one.
    const auto patiently = [this, work = std::move(work)] {
        const SqliteManager::LaunchWait wait(waitLeft);
        work();
    };
    tasks().run(Tasks::Queue::File, patiently, [=, this] {
        completeStep(name);
        (this->*next)();
    });
}

void PreloadManager::completeStep(const std::string& name) {
    incrementProgress(name);
    notifyObserver();
}

void PreloadManager::incrementProgress(const std::string& /*name*/) {
    ++progress;
}

void PreloadManager::notifyObserver() {
    if (observer)
        observer->updateView();
}
