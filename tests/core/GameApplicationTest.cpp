/*
 * Launches the game through the fixture and checks what stands afterwards: the scaling, the view,
 * the search paths, the music and the save. There are two ways in: launch() goes straight through,
 * while launchEngine() followed by startApplication() leaves a test to call the application's
 * events itself. Options such as the screen are set before the launch that is to use them. The
 * last test does without the fixture and runs in a child process, because settings once read stay
 * for the process.
 */
#include "core/GameApplication.h"

#include "core/AppConfig.h"
#include "core/ConfigManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "support/Fixtures.h"

#include <filesystem>

using namespace engine;

namespace {

using GameApplicationTest = GameTest;

TEST_F(GameApplicationTest, FitsTheDesignAreaToTheScreen) {
    const struct {
        // The rows hang together: contentScale times the design width is 1536 (1536 / 900 =
        // 1.70667), and the two scales multiply to 1.3. A changed row has to keep both.
        Size frame, design;
        float contentScale, deviceScale;
    } cases[] = {
        {{1080, 1920}, {900, 1600}, 1.70667f, 0.76172f},
        {{1536, 2048}, {975, 1300}, 1.57538f, 0.82520f},
        {{720, 1010}, {940, 1300}, 1.63404f, 0.79557f},
        {{900, 1300}, {900, 1300}, 1.70667f, 0.76172f},
        // Squatter than a tablet held upright, the game is a column in the middle.
        {{2048, 1536}, {975, 1300}, 1.57538f, 0.82520f},
        {{1280, 720}, {975, 1300}, 1.57538f, 0.82520f},
        {{100, 100}, {975, 1300}, 1.57538f, 0.82520f},
    };
    for (const auto& screen : cases) {
        SCOPED_TRACE(screen.frame.width);
        options().screen = screen.frame;
        launch();
        EXPECT_EQ(stage().view()->frameSize(), screen.frame);
        EXPECT_NEAR(visibleSize().width, screen.design.width, 0.01);
        EXPECT_NEAR(visibleSize().height, screen.design.height, 0.01);
        EXPECT_NEAR(stage().contentScale(), screen.contentScale, 1e-4);
        EXPECT_NEAR(ConfigManager::deviceScale, screen.deviceScale, 1e-4);
    }
}

TEST_F(GameApplicationTest, OpensItsViewItsArchiveAndAScene) {
    launch();
    EXPECT_EQ(stage().view()->title(), "Quillora");
    EXPECT_EQ(files().fullPath("sfx/CLICK.mp3"), "Data/sfx/CLICK.mp3");
    EXPECT_EQ(files().fullPath("main.plist"), "Data/HDR/main.plist");
    EXPECT_TRUE(scene());
}

TEST_F(GameApplicationTest, KeepsAViewThatIsAlreadyOpen) {
    launchEngine();
    // A view is open by now. Its title tells whether onLaunch() put another in its place, which
    // would be called Quillora.
    EXPECT_TRUE(startApplication().onLaunch());
    EXPECT_EQ(stage().view()->title(), "Harness");
}

TEST_F(GameApplicationTest, IsStillAndSilentInTheBackground) {
    launchEngine();
    GameApplication& app = startApplication();
    app.onLaunch();
    step();
    bool ran = false;
    // Unless the scene is held, the action runs at the next step. Its running after the return
    // shows that it was kept and not dropped.
    scene()->run(call([&] { ran = true; }));
    audio().playMusic("sfx/BONUS.mp3", true);

    app.onEnterBackground();
    step(3);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(audio().isMusicPlaying());

    app.onEnterForeground();
    step(3);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(audio().isMusicPlaying());

    endApplication();
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(GameApplicationTest, SavesInADataFolderThatIsALink) {
    const std::string linked = dataDir() + "linked/";
    std::filesystem::create_directory(dataDir() + "real");
    std::filesystem::create_directory_symlink(dataDir() + "real", dataDir() + "linked");
    {
        // The inner game ends with this block, before the folder is examined.
        GameHarness game(HarnessOptions{.dataDir = linked});
        EXPECT_NO_THROW(game.launchToStartScreen());
        EXPECT_GT(game.sqlInt("SELECT count(*) FROM main_category"), 0);
    }
    // The path avoids the link, so this fails if the save went anywhere but into the folder that
    // the link points to.
    EXPECT_TRUE(std::filesystem::is_regular_file(dataDir() + "real/words.db"));
}

/// As a port may do: the settings are read before they are in place, and the game launches once they are.
[[noreturn]] void launchAfterAnEarlyReading() {
    const std::string early = testing::TempDir() + "early-app.json";
    std::filesystem::remove(early);
    EXPECT_THAT(AppConfig::load(early), testing::HasSubstr("is missing"));
    {
        GameHarness game;
        EXPECT_NO_THROW(game.launch());
        EXPECT_FALSE(AppConfig::adIds().bannerId.empty());
    }
    // The parent process sees just the exit code, so failed expectations have to be turned into
    // one here. std::_Exit leaves without running exit handlers or static destructors.
    std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

TEST(GameApplicationStartTest, LaunchesAfterTheSettingsCouldNotBeReadEarlier) {
    // A reading that succeeds is kept for the process, so this needs a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style starts the test program anew for the child, so settings read by earlier
    // tests are not carried over as they would be in a plain fork.
    EXPECT_EXIT(launchAfterAnEarlyReading(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
