#include "scenes/loading/PreloadScene.h"

#include "engine/input/Input.h"
#include "menus/start/StartScene.h"
#include "scenes/top_panel/TopPanel.h"
#include "support/Fixtures.h"

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace testing;

namespace {

class PreloadSceneTest : public GameTest {
protected:
    bool launchShows(const std::string& deviceLanguage, const std::string& logo) {
        options().language = deviceLanguage;
        launch();
        step();
        return findImage(logo) != nullptr;
    }
};

TEST_F(PreloadSceneTest, AFirstRunShowsTheLogoOfTheDevicesLanguage) {
    EXPECT_TRUE(launchShows("ru", "logo_ru.png"));
    EXPECT_TRUE(launchShows("de", "logo_en.png"));
    EXPECT_TRUE(launchShows("ja", "logo_en.png"));
}

TEST_F(PreloadSceneTest, ALaterRunShowsTheStoredLanguagesLogoWhileTheDatabaseHasOne) {
    options().language = "ru";
    launchBlank();
    EXPECT_TRUE(launchShows("fr", "logo_ru.png"));

    sql("UPDATE locale SET logo = 'gone.png'");
    EXPECT_TRUE(launchShows("en", "logo_en.png"));
    std::ofstream(dataDir() + "words.db") << "not a database";
    EXPECT_TRUE(launchShows("fr", "logo_fr.png"));
    std::filesystem::remove(dataDir() + "words.db");
    EXPECT_TRUE(launchShows("fr", "logo_fr.png"));
}

TEST_F(PreloadSceneTest, FillsTheBarWithInputOff) {
    launch();
    ASSERT_TRUE(runUntil([&] { return find<LoadingBar>(); }));
    const LoadingBar* bar = find<LoadingBar>();
    EXPECT_TRUE(runUntil([&] { return bar->percent() > 0 && bar->percent() < 100; }));
    EXPECT_TRUE(runUntil([&] { return bar->percent() == 100; }));
    EXPECT_TRUE(runUntil([&] { return input().isEnabled() || find<StartScene>(); }));
    EXPECT_FALSE(input().isEnabled());
}

TEST_F(PreloadSceneTest, HandsOverToTheStartScreenWithoutASeam) {
    for (const auto& [screen, cutout] : {std::pair{Size{360, 780}, 30.f}, std::pair{Size{384, 512}, 0.f}}) {
        options().screen = screen;
        options().cutout = cutout;
        launch();
        ASSERT_TRUE(runUntil([&] { return findImage("ic_help.png"); }));
        Image last;
        while (find<PreloadScene>()) {
            last = draw();
            step();
        }
        ASSERT_TRUE(find<StartScene>());
        const Image first = draw();

        // In the last frame the menu button is a hair short of its place.
        int largest = 0;
        for (std::size_t i = 0; i < first.pixels.size(); ++i)
            for (const auto channel : {&Color::r, &Color::g, &Color::b})
                largest = std::max(largest, std::abs(first.pixels[i].*channel - last.pixels[i].*channel));
        EXPECT_LE(largest, 8) << screen.width << " wide";
    }
}

} // namespace
