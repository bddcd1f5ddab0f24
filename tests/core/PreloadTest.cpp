/*
 * Runs the chain of loading steps and watches it as its observer. The fixture launches the game,
 * puts an empty scene in place of the loading screen and starts a PreloadManager of its own, which
 * reports a growing share after its steps and completion once at the end. Work is done as
 * background tasks, while the reports have to arrive on the thread that drives the frames. The
 * reported values are collected, and their number and size tell which steps were taken, skipped or
 * failed.
 */
#include "core/GameData.h"
#include "core/Language.h"
#include "core/PreloadManager.h"
#include "core/SoundManager.h"
#include "core/SqliteManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/system/Clock.h"
#include "engine/system/Tasks.h"
#include "support/Fixtures.h"

#include <thread>

using namespace engine;
using namespace testing;

namespace {

class PreloadTest : public GameTest, public Observer {
protected:
    // A task may still be at work and report to this observer. The game has to be shut down here,
    // while the manager and the values still exist, as the base class's destructor runs after they
    // are gone.
    ~PreloadTest() override { shutDown(); }

    /// Starts the chain in a new run, without the loading screen.
    void start() {
        launch();
        // The empty scene takes the place of the loading screen, so that the chain under test is
        // the one started below.
        stage().run(Scene::create());
        stage().settle();
        values.clear();
        completions = 0;
        manager = PreloadManager(scene());
        // The observer is attached before the start so that it misses no report.
        manager.attachObserver(this);
        manager.start();
    }
    void finish() {
        ASSERT_TRUE(runUntil([this] { return completions > 0; }));
        // The extra frames give a second completion or a late value the chance to show up.
        step(5);
        EXPECT_EQ(completions, 1);
    }
    void load() {
        start();
        finish();
    }

    void updateView() override {
        EXPECT_EQ(std::this_thread::get_id(), renderingThread);
        // A report after the completion would reach a screen that may have moved on.
        EXPECT_EQ(completions, 0);
        values.push_back(manager.getValue());
    }
    void atlasComplete() override { ADD_FAILURE(); }
    void preloadCompleted() override {
        EXPECT_EQ(std::this_thread::get_id(), renderingThread);
        ++completions;
    }

    const std::thread::id renderingThread = std::this_thread::get_id();
    PreloadManager manager;
    std::vector<float> values;
    int completions = 0;
};

TEST_F(PreloadTest, TheFirstLaunchLoadsEverythingStepByStep) {
    load();
    ASSERT_THAT(values, SizeIs(43));
    EXPECT_EQ(values.back(), 1);
    EXPECT_TRUE(pictures().findFrame("letter_tile.png"));
    EXPECT_TRUE(audio().isLoaded(sound::sparkle(11)));
    EXPECT_EQ(Language::getLabel(Text::kSkip), "Skip");
    EXPECT_THAT(GameData::mainListData, SizeIs(26));
    EXPECT_FALSE(PreloadManager::open_reward_flag) << "not before the tutorial";
}

TEST_F(PreloadTest, WithSoundOffTheSoundsAreSkippedAtOnce) {
    launchBlank();
    ASSERT_TRUE(SqliteManager::setSoundMute(1));
    load();
    ASSERT_THAT(values, SizeIs(10));
    // The 33 sound steps give no reports of their own: 43 - 33 = 10 remain, and the fifth jumps
    // from what would be 5 to 38 of 43.
    EXPECT_FLOAT_EQ(values[4], 38.f / 43);
    EXPECT_EQ(values.back(), 1);
    EXPECT_FALSE(audio().isLoaded(sound::kClick));
}

TEST_F(PreloadTest, AMissingSoundDoesNotStopTheChain) {
    start();
    runUntil([this] { return values.size() == 10; });
    // The files can't be found for the length of one step, so a single sound fails. The steps
    // after it find theirs again.
    files().setSearchPaths({"Elsewhere"});
    step();
    files().setSearchPaths({"Data", "Data/HDR"});
    finish();
    // A failed step is not counted in the share, so the chain completes at 42 of 43 and not at 1.
    EXPECT_FLOAT_EQ(values.back(), 42.f / 43);
    EXPECT_THAT(takeBrokenAssets(), SizeIs(1));
}

TEST_F(PreloadTest, LaunchesAreCountedUntilThePlayerHasRated) {
    load();
    const std::string firstOpen = settings().getString(PreloadManager::kFirstOpenKey);
    EXPECT_NEAR(std::stod(firstOpen), nowMillis(), 5000);
    load();
    ASSERT_TRUE(SqliteManager::setMadeAReview());
    load();
    // Three loads, the last of them after the rating: the count goes 1, 2 and then stays at 2.
    EXPECT_EQ(settings().getInt(PreloadManager::kOpenCountKey), 2);
    EXPECT_EQ(settings().getString(PreloadManager::kFirstOpenKey), firstOpen);
}

TEST_F(PreloadTest, AReturningPlayersRewardIsDecided) {
    makeReturningPlayer();
    const std::int64_t collected = nowSeconds();
    // Thirty hours are more than one day and less than two, so the streak isn't broken. The time
    // is noted before the clock moves because lastLogin has to hold the earlier visit.
    moveClock(30 * 3600);
    load();
    EXPECT_TRUE(PreloadManager::open_reward_flag);
    EXPECT_EQ(PreloadManager::days_in_a_row, 2);
    EXPECT_EQ(PreloadManager::lastLogin, collected);
    EXPECT_EQ(values.back(), 1);
}

TEST_F(PreloadTest, WithoutItsObserverTheChainRunsOnSilently) {
    start();
    manager.removeObserver();
    // Sixty frames leave room for the 43 steps.
    step(60);
    EXPECT_EQ(manager.getValue(), 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(PreloadTest, TheGameCanBeClosedWhileAStepIsAtWork) {
    // A sheet, a sound, the database, the language and the daily reward.
    for (const std::size_t done : {1, 20, 38, 40, 42}) {
        start();
        runUntil([&] { return values.size() == done - 1; });
        // Waiting lets the running step finish, and delivering its result adds one value to the
        // `done` - 1 there are. The step after it is then at work when the game closes, and must
        // not report.
        tasks().waitUntilIdle();
        tasks().deliver(); // starts the next step and, unlike `step`, doesn't wait for it
        shutDown();
        EXPECT_EQ(values.size(), done);
    }
    // Five broken-off runs must leave behind nothing that keeps a full one from working.
    load();
    EXPECT_THAT(GameData::mainListData, SizeIs(26));
}

} // namespace
