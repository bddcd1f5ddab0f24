/*
 * Launches the game with a chosen device language, screen size and words.db, then watches the
 * loading scene frame by frame: its logo, its progress bar, its handover to the start screen and
 * its answer to a damaged or locked save. Tests that need an existing save make one with
 * launchBlank(), and those that damage or lock it from outside call shutDown() first and launch
 * again afterwards. The refusals of a locked save come out of runUntil() as a FatalError and not
 * out of launch(), because the loading goes on in the frames that follow. InstantWaits lets one of
 * these tests measure SQLite's waiting without spending the time.
 */
#include "scenes/loading/PreloadScene.h"

#include "core/GameData.h"
#include "core/Language.h"
#include "core/ShippedLanguages.h"
#include "core/StringUtil.h"
#include "core/Text.h"
#include "engine/scene/Input.h"
#include "engine/storage/Disk.h"
#include "engine/system/FatalError.h"
#include "menus/start/StartScene.h"
#include "scenes/dialogs/Toast.h"
#include "scenes/top_panel/TopPanel.h"
#include "support/Fixtures.h"
#include "support/ForeignLock.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace testing;

namespace {

/// While it lives, SQLite's waits for a lock take no time, and are added up.
class InstantWaits {
public:
    // Copies the default VFS, so that file access still goes through the real functions, and
    // replaces just its name and its sleep. A connection picks its VFS when it is opened, so this
    // object must exist before the database under test is opened.
    InstantWaits() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "instant-waits";
        // SQLite takes a plain function pointer here, so the lambda can't capture and has to count
        // in a static member. It reports the whole time as slept, which lets the caller's waiting
        // go on as if the time had passed.
        vfs_.xSleep = [](sqlite3_vfs* /*vfs*/, int micros) {
            waited_ += micros;
            return micros;
        };
        // The sum is shared by all instances, so each one starts it from zero.
        waited_ = 0;
        sqlite3_vfs_register(&vfs_, /*makeDflt=*/1);
    }
    // SQLite keeps a pointer to vfs_ and not a copy, so the entry has to go before the member
    // does. That is also why the class can't be copied.
    ~InstantWaits() { sqlite3_vfs_unregister(&vfs_); }
    InstantWaits(const InstantWaits&) = delete;
    InstantWaits& operator=(const InstantWaits&) = delete;

    // SQLite counts its sleeps in microseconds. The division drops a remainder, so 1999999 would
    // give 1999.
    static long long millis() { return waited_ / 1000; }

private:
    static inline long long waited_ = 0;
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
};

class PreloadSceneTest : public GameTest {
protected:
    // Takes a single step after the launch, so the logo has to be there in the first frame, before
    // the loading has got far. The language is set before launch(), and it stays set for later
    // launches in the same test.
    bool launchShows(const std::string& deviceLanguage, const std::string& logo) {
        options().language = deviceLanguage;
        launch();
        step();
        return findImage(logo) != nullptr;
    }
};

TEST_F(PreloadSceneTest, AFirstRunShowsTheLogoOfTheDevicesLanguage) {
    for (const ShippedLanguage& language : kShippedLanguages)
        EXPECT_TRUE(launchShows(std::string(language.code), std::string(language.logo))) << language.code;
    // Neither language is shipped, so both fall back to the English logo.
    EXPECT_TRUE(launchShows("de", "logo_en.png"));
    EXPECT_TRUE(launchShows("ja", "logo_en.png"));
}

TEST_F(PreloadSceneTest, ALaterRunShowsTheStoredLanguagesLogoWhileTheDatabaseHasOne) {
    options().language = "ru";
    // This run stores Russian. The next launch comes from a French device and still has to show
    // the Russian logo.
    launchBlank();
    EXPECT_TRUE(launchShows("fr", "logo_ru.png"));

    // From here on the database can't name a usable logo, and the device's language decides again.
    // The three cases are a logo without an image, a file that is no database and no file at all.
    // The UPDATE comes first because it needs a database that still works.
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
    // Stops at whichever comes first, input or the start screen. As input must still be off after
    // it, the start screen has to be there before the player can touch anything.
    EXPECT_TRUE(runUntil([&] { return input().isEnabled() || find<StartScene>(); }));
    EXPECT_FALSE(input().isEnabled());
}

TEST_F(PreloadSceneTest, HandsOverToTheStartScreenWithoutASeam) {
    // A tall screen with a cutout and a squat one without, as the layout of both scenes depends on
    // these.
    for (const auto& [screen, cutout] : {std::pair{Size{360, 780}, 30.f}, std::pair{Size{384, 512}, 0.f}}) {
        options().screen = screen;
        options().cutout = cutout;
        launch();
        ASSERT_TRUE(runUntil([&] { return findImage("ic_help.png"); }));
        Image last;
        while (find<PreloadScene>()) {
            // Drawing comes before the step, so that when the loop ends `last` holds the final
            // frame in which the loading scene still stood. The other way round it would already
            // show the start screen.
            last = draw();
            step();
        }
        ASSERT_TRUE(find<StartScene>());
        const Image first = draw();

        // In the last frame the menu button is a hair short of its place.
        int largest = 0;
        // Keeps the largest difference of any colour channel over the whole picture. One pixel
        // that goes from 100 to 109 is enough to fail the limit of 8.
        for (std::size_t i = 0; i < first.pixels.size(); ++i)
            for (const auto channel : {&Color::r, &Color::g, &Color::b})
                largest = std::max(largest, std::abs(first.pixels[i].*channel - last.pixels[i].*channel));
        EXPECT_LE(largest, 8) << screen.width << " wide";
    }
}

TEST_F(PreloadSceneTest, TheStartScreenTellsOnceWhatWasKeptOfADamagedSave) {
    makeReturningPlayer();
    launchBlank();
    const int level = sqlInt("SELECT id FROM sub_category WHERE level = 1 AND main_cat_id = " +
                             std::to_string(GameData::mainListData.at(0).id));
    // Gives the save some progress to rescue: one solved level and its words. The words are
    // counted over the whole table, so the number also takes in what the returning player had
    // solved before.
    sql("UPDATE sub_category SET solved = 1 WHERE id = " + std::to_string(level));
    sql("UPDATE words SET solved = 1 WHERE sub_cat_id = " + std::to_string(level));
    const std::string found = sql("SELECT count(*) FROM words WHERE solved");
    shutDown();
    std::string save = *readFile(dataDir() + "words.db");
    // Overwrites 4096 bytes from offset 614400 and leaves the length and the header as they were,
    // so the file still looks like a database and the damage lies inside it.
    save.replace(150 * 4096, 4096, std::string(4096, '\x5a'));
    replaceFile(dataDir() + "words.db", save);

    launch();
    ASSERT_TRUE(runUntil([&] { return find<StartScene>() && find<Toast>(); }));
    std::string expected = Language::getLabel(Text::kSaveMadeAnewKeeping);
    // Each pass fills one placeholder, so the order of the values is the order in the label: 1,
    // the number of solved words, 0.
    for (const std::string& value : {std::string("1"), found, std::string("0")})
        expected = StringUtil::fillPlaceholder(expected, value);
    EXPECT_TRUE(runUntil([&] { return findText(expected); })) << "on the start screen, not the loading screen";
    // The second message appears once the first has been closed, and names the file under which
    // the damaged save was kept.
    back();
    const std::string where =
        StringUtil::fillPlaceholder(Language::getLabel(Text::kDamagedSaveKeptAs), "words.db.unreadable");
    EXPECT_TRUE(runUntil([&] { return findText(where); }));
    back();
    run(2);
    EXPECT_FALSE(find<Toast>());

    ASSERT_TRUE(launchToStartScreen());
    run(2);
    EXPECT_FALSE(find<Toast>()) << "told once";
}

TEST_F(PreloadSceneTest, ASaveThatAnotherProgramHoldsRefusesTheLaunchAfterAMoment) {
    launchBlank();
    shutDown();
    const ForeignLock other(dataDir());
    launch();
    // The condition never holds, so the run can end early just by the exception.
    EXPECT_THAT([this] { runUntil([] { return false; }); },
                ThrowsMessage<FatalError>(EndsWith("words.db: another program is using it")));
}

TEST_F(PreloadSceneTest, ASaveThatAnotherProgramTakesAfterItsCheckRefusesTheLaunchOnceTheReadsHaveWaited) {
    launchBlank();
    shutDown();
    launch();
    // The database's step is done, and the launch's reads of the language and the packs are still to come.
    ASSERT_TRUE(runUntil([this] { return hasLogged("PRELOAD:0.906977"); }));
    // Taken only now, so that the check of the save has passed and a later read is the first to
    // meet the lock. The message therefore starts differently from that of a save which is locked
    // from the beginning.
    const ForeignLock other(dataDir(), ForeignLock::Kind::Exclusive);
    EXPECT_THAT([this] { runUntil([] { return false; }, 60); },
                ThrowsMessage<FatalError>(
                    AllOf(StartsWith("can't read the game in "), EndsWith("words.db: another program is using it"))));
}

TEST_F(PreloadSceneTest, ALockThatKeepsEvenReadsOutIsWaitedForTwoSecondsInAll) {
    launchBlank();
    shutDown();
    // Declared before both connections are opened, so that the game's waits are counted.
    const InstantWaits waits;
    sqlite3* other = nullptr;
    sqlite3_open((dataDir() + "words.db").c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    launch();
    EXPECT_THAT([this] { runUntil([] { return false; }); },
                ThrowsMessage<FatalError>(EndsWith("words.db: another program is using it")));
    // The waits of all steps share one allowance. If each step had its own two seconds, a launch
    // with several reads would add up to more than 2000.
    EXPECT_EQ(waits.millis(), 2000) << "over every step that reads the save";
    // Closing the connection also rolls back the transaction that is still open, and so frees the
    // lock.
    sqlite3_close(other);
}

} // namespace
