/*
 * Plays levels from their first word to whatever comes after them, be it the next level, the end
 * of a pack or the way back out, and checks what the database, the coin balance and the screen
 * then hold. Tests shape the progress with SQL, launch the game or open a level, swipe its words,
 * and run frames until a view or label appears. DiskTrace and ForeignLock make saves or reads fail
 * for as long as they are in force, so when each is applied and released decides which step of the
 * game is hit. Many tests cut a pack down to its first level, since solving one level then
 * finishes the pack and brings its bonus into play.
 */
#include "PlayTest.h"

#include "board/CategoryDisplay.h"
#include "core/GameData.h"
#include "core/HintManager.h"
#include "core/PackBonus.h"
#include "core/SpriteBlur.h"
#include "core/Text.h"
#include "desktop/Sandbox.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Settings.h"
#include "engine/system/Log.h"
#include "platform/JavaMethods.h"
#include "scenes/celebrations/MainCategoryFinishedView.h"
#include "scenes/celebrations/SubCategoryFinishedView.h"
#include "scenes/dialogs/Toast.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"
#include "support/DiskTrace.h"
#include "support/ForeignLock.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>

using namespace engine;
using namespace playing;

namespace {

// level() and pack() dereference whatever GameData holds at that moment, so they follow the game
// from level to level and need a level to have been opened first.
class LevelFlowTest : public PlayTest {
protected:
    static int level() { return GameData::getSubCategoryItem()->level; }
    static const MainCategoryItem& pack() { return *GameData::getMainCategoryItem(); }

    // Packs are numbered from 1 and stored under 100 plus that number, so pack 26 is main_cat_id
    // 126. The answer reflects rows that a test has deleted before.
    int lastLevelOf(int packNumber) const {
        return sqlInt("SELECT max(level) FROM sub_category WHERE main_cat_id = " + std::to_string(100 + packNumber));
    }
    // `levels` is a bare SQL condition. The rows change behind the game's back, so counts that a
    // running screen has already made do not follow.
    void markSolved(const std::string& levels) { sql("UPDATE sub_category SET solved = 1 WHERE " + levels); }
    /// Opens the first level and finds its last word while the disk has no room, until the level waits for its save.
    void findTheLastWordOnAFullDisk(DiskTrace& disk) {
        // The first two words are found while the disk still takes writes, so that the last word's
        // save is the one that fails.
        open();
        findWord("FROG");
        findWord("UP");
        disk.refuseWrites(ENOSPC);
        ASSERT_TRUE(swipeWord(*this, "CAT"));
        ASSERT_TRUE(runUntil([this] { return findLabel(Text::kWaitingToSave); }));
    }
    // The count runs on for the whole test, so callers compare it with an earlier reading.
    int interstitials() { return sandbox().timesCalled(java::kShowInterstitial.name); }
};

TEST_F(LevelFlowTest, ALevelSolvedAtFullSpeedIsStoredAndFollowedByTheNextOnce) {
    open();
    ASSERT_TRUE(solveLevel(*this));
    ASSERT_TRUE(awaitBoard(*this));
    // Runs well past the arrival of the next level, so that a second step forward would show as
    // level 3 or as another completed level.
    run(8);
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(pack().completed, 1);
    EXPECT_EQ(sql("SELECT group_concat(id) FROM sub_category WHERE solved"), "10201");
    EXPECT_EQ(boardText(*this), GameData::getSubCategoryItem()->gridText);
    EXPECT_EQ(HintManager::getRemaining(), 10);
    // The level that came in must be playable, not merely shown.
    EXPECT_TRUE(solveLevel(*this));
}

TEST_F(LevelFlowTest, TheNextLevelThatAnotherProgramKeepsFromBeingReadComesInOnceItCanBeRead) {
    enum class Way { WaitedFor, BackKey, BackArrow };
    for (const Way way : {Way::WaitedFor, Way::BackKey, Way::BackArrow}) {
        SCOPED_TRACE(static_cast<int>(way));
        shutDown();
        // Every round starts from the same unsolved first level. The game is shut down before the
        // rows are reset, and launched only afterwards.
        sql("UPDATE words SET solved = 0; UPDATE sub_category SET solved = 0");
        launchBlank();
        CommonScene::tutorial_viewed = true;
        open();
        ASSERT_TRUE(solveLevel(*this));
        ASSERT_TRUE(runUntil([this] { return find<SubCategoryFinishedView>(); }));
        // The celebration comes after the solved level is stored, so a lock taken now hits the
        // read of the next level and not that save. It is exclusive because readers have to be
        // shut out as well. Being local to the loop body, it is also released by each `continue`,
        // before the next round writes to the database.
        std::optional<ForeignLock> lock(std::in_place, dataDir(), ForeignLock::Kind::Exclusive);
        GameScene* screen = play();
        ASSERT_TRUE(screen);
        // The notice's backdrop freezes what is under it: the frame, not the celebration.
        ASSERT_TRUE(runUntil([this] { return find<Toast>(); }, 8));
        EXPECT_FALSE(find<SubCategoryFinishedView>());
        EXPECT_NEAR(screen->topPanel->y(), screen->height(), 0.5f);
        ASSERT_TRUE(runUntil([this] { return findLabel(Text::kNotReadInUse); }));
        EXPECT_EQ(level(), 1) << "not yet read";
        // Further failed attempts must not move GameData on: it stays at level 1 until the read
        // succeeds.
        run(4);
        EXPECT_EQ(level(), 1);
        // The screen keeps its frame meanwhile: the top panel in place, with the pack's flag and the back arrow.
        EXPECT_TRUE(screen->topPanel->isShown());
        EXPECT_NEAR(screen->topPanel->y(), screen->height(), 0.5f);
        EXPECT_TRUE(screen->progressState()->getFlag()->isShown());
        EXPECT_TRUE(screen->playIcon->isShown());
        EXPECT_FALSE(screen->categoryDisplay->isShown()) << "no clue of a level that isn't there";

        if (way == Way::BackKey) {
            back(); // at once, notice and all
            EXPECT_TRUE(runUntil([this] { return !play(); }, 1));
            continue;
        }
        if (way == Way::BackArrow) {
            tap(screen->centre()); // the notice is sent away first, as a touch on it does
            ASSERT_TRUE(runUntil([this] { return !find<Toast>() && !find<SpriteBlur>(); }));
            tap(screen->backBtn);
            EXPECT_TRUE(runUntil([this] { return !play(); }, 1));
            continue;
        }

        // From here on the read can succeed, and the same screen has to carry on without being
        // opened again.
        lock.reset();
        ASSERT_TRUE(awaitBoard(*this));
        EXPECT_EQ(level(), 2);
        EXPECT_EQ(boardText(*this), GameData::getSubCategoryItem()->gridText);
        EXPECT_FALSE(findLabel(Text::kNotReadInUse)) << "taken back";
        EXPECT_TRUE(screen->categoryDisplay->isShown());
        EXPECT_NEAR(screen->topPanel->y(), screen->height(), 0.5f);
        run(8);
        EXPECT_TRUE(solveLevel(*this));
    }
}

TEST_F(LevelFlowTest, AfterAPackTheFirstLevelOfTheNextThatCantBeReadKeepsTheFrameAndTheBackKeyLeaves) {
    // Leaves pack 2 with a single level, so that solving it finishes the pack.
    sql("DELETE FROM sub_category WHERE main_cat_id = 102 AND level > 1");
    open();
    ASSERT_TRUE(solveLevel(*this));
    // The view alone is not enough to wait for: the tap on its button needs input to be on.
    ASSERT_TRUE(runUntil([this] { return find<MainCategoryFinishedView>() && input().isEnabled(); }));
    // Taken after the pack's end is stored and celebrated, so that what fails is the reading of
    // the next pack's first level.
    std::optional<ForeignLock> lock(std::in_place, dataDir(), ForeignLock::Kind::Exclusive);
    tap(findLabel(Text::kNextPack));
    run(3);
    tap(findLabel(Text::kPlay));
    ASSERT_TRUE(runUntil([this] { return findLabel(Text::kNotReadInUse); }, 8));
    GameScene* screen = play();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(find<MainCategoryFinishedView>());
    EXPECT_NEAR(screen->topPanel->y(), screen->height(), 0.5f);
    EXPECT_TRUE(screen->playIcon->isShown());
    EXPECT_EQ(screen->progressState()->getFlag()->shownImage(), pack().flag) << "the next pack's";
    back();
    EXPECT_TRUE(runUntil([this] { return !play(); }, 1));
}

TEST_F(LevelFlowTest, APackPaysItsBonusOnce) {
    sql("DELETE FROM sub_category WHERE main_cat_id = 102 AND level > 1");
    open();
    ASSERT_TRUE(solveLevel(*this));
    run(8);
    // The 10 coins of the start and 3 for the pack.
    EXPECT_EQ(HintManager::getRemaining(), 13);
    // mainListData counts from 0, so index 1 is pack 2, whose one remaining level is now complete.
    EXPECT_EQ(GameData::mainListData[1].completed, 1);
}

TEST_F(LevelFlowTest, APackThatPaysIsFollowedInTheSameScreenByOneThatPaysNoneAndShowsNone) {
    sql("DELETE FROM sub_category WHERE main_cat_id IN (102, 103) AND level > 1");
    open();
    // Stored as solved once the screen has counted the packs, so that the next pack's only level is a replay there
    // while its pack is not complete: it is celebrated as finished, with nothing to pay.
    markSolved("main_cat_id = 103");
    // Also waits for input, because the next-pack button is tapped right after the first use.
    const auto celebratePack = [this] {
        ASSERT_TRUE(solveLevel(*this));
        ASSERT_TRUE(runUntil([this] { return find<MainCategoryFinishedView>() && input().isEnabled(); }));
    };
    celebratePack();
    EXPECT_TRUE(findText("x3"));
    EXPECT_EQ(HintManager::getRemaining(), 13);

    tap(findLabel(Text::kNextPack));
    run(3);
    tap(findLabel(Text::kPlay));
    ASSERT_TRUE(awaitBoard(*this));
    // The check for a missing bonus means something only if the screen has really moved on to the
    // next pack.
    ASSERT_EQ(pack().id, 103);
    celebratePack();
    EXPECT_FALSE(findText("x3")) << "the bonus shown is this pack's";
    // Still 10 + 3: the second pack's celebration has added nothing.
    EXPECT_EQ(HintManager::getRemaining(), 13);
}

TEST_F(LevelFlowTest, APackBonusIsKeptByAKillBeforeItsCelebrationAndNotPaidAgainOnAReplay) {
    sql("DELETE FROM sub_category WHERE main_cat_id = 102 AND level > 1");
    open();
    ASSERT_TRUE(solveLevel(*this));
    // Stops as soon as the commit can be seen in the database. With no "NEXT VIEW" logged yet, the
    // kill falls between the save and the celebration.
    ASSERT_TRUE(runUntil([this] { return sqlInt("SELECT solved FROM sub_category WHERE id = 10201") == 1; }));
    ASSERT_FALSE(hasLogged("NEXT VIEW"));
    crash();
    launchBlank();
    // 10 + 3, whether the bonus was on the disk at the kill or paid by this launch; the balance
    // does not tell the two apart.
    EXPECT_EQ(HintManager::getRemaining(), 13);

    CommonScene::tutorial_viewed = true;
    open();
    // The level was stored as solved before the kill, so this is a replay, celebrated as a level
    // and not as a finished pack.
    ASSERT_TRUE(solveLevel(*this));
    ASSERT_TRUE(runUntil([this] { return find<SubCategoryFinishedView>(); }));
    EXPECT_FALSE(findText("x3")) << "a replay shows no bonus";
    ASSERT_TRUE(awaitBoard(*this));
    EXPECT_EQ(HintManager::getRemaining(), 13);
}

TEST_F(LevelFlowTest, ALevelWhoseLastWordCantBeStoredWaitsForItsSaveAndIsCelebratedOnceItIs) {
    sql("DELETE FROM sub_category WHERE main_cat_id = 102 AND level > 1"); // so that it finishes the pack
    // Both live outside the loop so that the `spoil` functions can fill them and one piece of code
    // can end either obstacle; resetting the empty one does nothing.
    std::optional<DiskTrace> disk;
    std::optional<ForeignLock> lock;
    const struct {
        const char* name;
        std::function<void()> spoil;
        int reason;
    } cases[] = {
        {"a full disk", [&] { disk.emplace(dataDir()).refuseWrites(ENOSPC); }, Text::kNotSavedNoRoom},
        {"another program's lock", [&] { lock.emplace(dataDir()); }, Text::kNotSavedInUse},
    };
    for (const auto& [name, spoil, reason] : cases) {
        SCOPED_TRACE(name);
        shutDown();
        sql("UPDATE words SET solved = 0; UPDATE sub_category SET solved = 0");
        // The balance and the note of paid bonuses are put back along with the progress. Otherwise
        // the second round would start from the 13 coins of the first, with this pack's bonus
        // already paid.
        storeSetting(HintManager::kBalanceKey, 10);
        storeSetting(PackBonus::kPaidKey, std::string());
        launchBlank();
        CommonScene::tutorial_viewed = true;
        open();
        findWord("FROG");
        findWord("UP");
        spoil();
        ASSERT_TRUE(swipeWord(*this, "CAT"));
        // Long enough for a celebration to have appeared if the level did not wait for its save.
        run(4);
        EXPECT_FALSE(find<MainCategoryFinishedView>()) << "not celebrated";
        EXPECT_TRUE(findLabel(Text::kWaitingToSave));
        EXPECT_TRUE(findLabel(reason));
        // The bonus waits together with the level: neither the balance nor the pack's count may
        // run ahead of the disk.
        EXPECT_EQ(HintManager::getRemaining(), 10);
        EXPECT_EQ(pack().completed, 0);
        EXPECT_EQ(sqlInt("SELECT solved FROM sub_category WHERE id = 10201"), 0);

        // Ends whichever obstacle this round used. No further input is given, so the waiting save
        // has to go through by itself.
        disk.reset();
        lock.reset();
        ASSERT_TRUE(runUntil([this] { return find<MainCategoryFinishedView>(); }));
        EXPECT_TRUE(runUntil([this] { return !find<Toast>(); }, 1)) << "the notice is taken back once all is stored";
        ASSERT_TRUE(runUntil([this] { return find<MainCategoryFinishedView>() && findText("x3"); }));
        EXPECT_EQ(sqlInt("SELECT solved FROM sub_category WHERE id = 10201"), 1);
        // One digit for each of the level's three words: the last one is stored along with the two
        // found earlier.
        EXPECT_EQ(stored("solved"), "1,1,1");
        EXPECT_EQ(HintManager::getRemaining(), 13);
        EXPECT_EQ(pack().completed, 1);
    }
}

TEST_F(LevelFlowTest, ASaveThatWaitsLogsItsRunOfFailuresOnceAndOnceWhenItEnds) {
    ASSERT_TRUE(launchToStartScreen());
    DiskTrace disk(dataDir());
    std::vector<std::string> lines;
    // The sink holds a reference to the local `lines`, so it is taken out again once the lines
    // needed are collected.
    setLogSink([&lines](const LogLine& line) { lines.push_back(line.text); });
    findTheLastWordOnAFullDisk(disk);
    run(4); // tried every frame or so
    disk.allowWrites();
    ASSERT_TRUE(runUntil([this] { return find<SubCategoryFinishedView>(); }));
    setLogSink({});

    const auto count = [&lines](const std::string& fragment) {
        return std::ranges::count_if(lines,
                                     [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    };
    // Seconds of repeated attempts give one line for the whole run of failures, and the first
    // success after them gives one more.
    EXPECT_EQ(count("database or disk is full"), 1);
    EXPECT_EQ(count("words.db takes writes again"), 1);
}

TEST_F(LevelFlowTest, AReadThatWaitsLogsItsRunOfFailuresOnce) {
    open();
    ASSERT_TRUE(solveLevel(*this));
    ASSERT_TRUE(runUntil([this] { return find<SubCategoryFinishedView>(); }));
    std::vector<std::string> lines;
    setLogSink([&lines](const LogLine& line) { lines.push_back(line.text); });
    // Locked once the celebration is up, so that the failures logged come from reading the next
    // level.
    std::optional<ForeignLock> lock(std::in_place, dataDir(), ForeignLock::Kind::Exclusive);
    ASSERT_TRUE(runUntil([this] { return findLabel(Text::kNotReadInUse); }));
    run(2); // tried every frame or so
    lock.reset();
    ASSERT_TRUE(awaitBoard(*this));
    setLogSink({});

    EXPECT_EQ(level(), 2);
    EXPECT_EQ(std::ranges::count_if(lines,
                                    [](const std::string& line) {
                                        // Counts only the errors of this one query, so other lines
                                        // logged meanwhile do not matter.
                                        return line.starts_with("Error in SqliteManager::getSubCategoryItemByLevel");
                                    }),
              1);
}

TEST_F(LevelFlowTest, AReaderThatHoldsTheSaveForAMomentDelaysNothing) {
    open();
    findWord("FROG");
    findWord("UP");
    {
        // Reading, as another program may: the commit has to wait until it is done.
        sqlite3* reader = nullptr;
        sqlite3_open((dataDir() + SqliteManager::kFileName).c_str(), &reader);
        // BEGIN keeps SQLite's shared lock after the SELECT has finished; without it the lock
        // would go as soon as the statement ended, and the swipe's commit would have nothing to
        // wait for.
        sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM words", nullptr, nullptr, nullptr);
        ASSERT_TRUE(swipeWord(*this, "CAT"));
        run(0.8f);
        // Closing the connection ends its open transaction and with it the lock, soon enough that
        // the player should see neither the waiting label nor a notice.
        sqlite3_close(reader);
    }
    ASSERT_TRUE(runUntil([this] { return find<SubCategoryFinishedView>(); }));
    EXPECT_FALSE(findLabel(Text::kWaitingToSave));
    EXPECT_FALSE(find<Toast>());
    EXPECT_EQ(sqlInt("SELECT solved FROM sub_category WHERE id = 10201"), 1);
    EXPECT_EQ(pack().completed, 1);
}

TEST_F(LevelFlowTest, ALevelLeftWhileItWaitsForItsSaveIsStoredFromTheStartScreen) {
    ASSERT_TRUE(launchToStartScreen());
    DiskTrace disk(dataDir());
    findTheLastWordOnAFullDisk(disk);
    ASSERT_TRUE(runUntil([this] { return findLabel(Text::kNotSavedNoRoom); }));
    back(); // the notice
    run(1);
    // The first press only sent the notice away; this one leaves the level.
    back();
    ASSERT_TRUE(runUntil([this] { return !play(); }));
    EXPECT_EQ(sqlInt("SELECT solved FROM sub_category WHERE id = 10201"), 0);
    // Time for further attempts while writes are still refused: the level must stay unsolved on
    // the disk.
    run(1.5f);
    EXPECT_EQ(sqlInt("SELECT solved FROM sub_category WHERE id = 10201"), 0);
    disk.allowWrites();
    // No level is open any more, so the save that now succeeds is made from the start screen.
    run(1.5f);
    EXPECT_EQ(sqlInt("SELECT solved FROM sub_category WHERE id = 10201"), 1);
}

TEST_F(LevelFlowTest, ALevelThatWaitsForItsSaveIsStoredWhenTheGameGoesToTheBackgroundOrCloses) {
    for (const bool closes : {false, true}) {
        SCOPED_TRACE(closes ? "closes" : "goes to the background");
        shutDown();
        sql("UPDATE words SET solved = 0; UPDATE sub_category SET solved = 0");
        ASSERT_TRUE(launchToStartScreen());
        DiskTrace disk(dataDir());
        findTheLastWordOnAFullDisk(disk);
        // Between two frames, so that only the game's leaving can store it.
        disk.allowWrites();
        if (closes)
            shutDown();
        else
            application().onEnterBackground();
        // No frame has run since writes were allowed, so the save must have been made within the
        // call that closed the game or sent it to the background.
        EXPECT_EQ(sqlInt("SELECT solved FROM sub_category WHERE id = 10201"), 1);
        // The word and the level are stored together, not just the level's mark.
        EXPECT_EQ(sqlInt("SELECT solved FROM words WHERE word = 'CAT' AND sub_cat_id = 10201"), 1);
    }
}

TEST_F(LevelFlowTest, ALaunchPaysTheBonusesThatAKillLeftOwedAndTakesAnEarlierSaveAsPaidUp) {
    // With one level left in each of the two packs, marking that level as solved completes the
    // pack.
    sql("DELETE FROM sub_category WHERE main_cat_id IN (101, 102) AND level > 1");
    markSolved("id = 10201");
    shutDown();
    // As a version before the note of paid bonuses left it: that pack's bonus was paid when it was finished.
    const std::string path = dataDir() + Settings::kFileName;
    std::string earlier = readFile(path).value();
    const std::string note = R"("paid_pack_bonuses": "")"; // as the first launch wrote it, after other keys
    const std::size_t at = earlier.find(note);
    ASSERT_NE(at, std::string::npos);
    // Cuts from the comma before the note to the note's end, so that the remaining JSON stays
    // valid. With the comma at 100 and the note at 103, three characters more than the note's own
    // length are removed.
    const std::size_t comma = earlier.rfind(',', at);
    earlier.erase(comma, at + note.size() - comma);
    ASSERT_TRUE(replaceFile(path, earlier));
    launchBlank();
    // Pack 2 is complete but no note says whether its bonus was paid; it counts as paid, so the
    // balance stays at 10.
    EXPECT_EQ(HintManager::getRemaining(), 10);

    // The first pack's last level was committed, and the game was killed before its bonus was paid.
    markSolved("id = 10101");
    crash();
    launchBlank();
    // Now the note exists and pack 1 is not in it, so this launch pays its 3 coins: 10 + 3.
    EXPECT_EQ(HintManager::getRemaining(), 13);
    crash();
    launchBlank();
    // The payment and its note have both survived the kill, so a further launch adds nothing.
    EXPECT_EQ(HintManager::getRemaining(), 13);
}

TEST_F(LevelFlowTest, TheEndOfTheGamePaysNothing) {
    openLevel(*this, 26, lastLevelOf(26));
    ASSERT_TRUE(solveLevel(*this));
    run(4);
    // Shows that the end was really reached; the unchanged balance would otherwise prove little.
    EXPECT_TRUE(hasLogged("NEXT VIEW: 4"));
    EXPECT_EQ(HintManager::getRemaining(), 10);
}

TEST_F(LevelFlowTest, ReplaysAreNotCountedAgain) {
    const int last = lastLevelOf(1);
    // The pack's last two levels count as complete from the start. Playing both again must leave
    // the count at 2, where counting replays would make it 4.
    markSolved("main_cat_id = 101 AND level >= " + std::to_string(last - 1));
    openLevel(*this, 1, last - 1);
    ASSERT_TRUE(solveLevel(*this));
    ASSERT_TRUE(awaitBoard(*this));
    EXPECT_EQ(level(), last);
    ASSERT_TRUE(solveLevel(*this));
    run(3);
    EXPECT_EQ(GameData::mainListData[0].completed, 2);
}

TEST_F(LevelFlowTest, ReplayingTheEndOfASolvedPackLeadsToTheNextWithoutABonus) {
    markSolved("main_cat_id = 101");
    openLevel(*this, 1, lastLevelOf(1));
    ASSERT_TRUE(solveLevel(*this));
    ASSERT_TRUE(awaitBoard(*this));
    // The board now shown is that of the next pack's first level.
    EXPECT_EQ(boardText(*this), kBoard);
    EXPECT_EQ(HintManager::getRemaining(), 10);
}

TEST_F(LevelFlowTest, ReplayingTheVeryLastLevelLeadsBack) {
    markSolved("main_cat_id = 126");
    openLevel(*this, 26, lastLevelOf(26));
    ASSERT_TRUE(solveLevel(*this));
    ASSERT_TRUE(runUntil([this] { return !play(); }));
    // The index counts from 0, so 25 is still pack 26: there is no pack after it to move to.
    EXPECT_EQ(GameData::getMainListDataIndex(), 25u);
    EXPECT_TRUE(input().isEnabled());
}

TEST_F(LevelFlowTest, AsksForInterstitialsByPackAndLevelAndNotOnARestart) {
    struct Case {
        // `ads` is the number of requests expected from opening the level and restarting it, taken
        // together.
        int pack, level, ads;
    };
    sandbox().setInterstitialLoaded(true);
    // The level number alone does not decide: level 1 asks in packs 2 and 3 but not in 1 and 8,
    // and level 3 asks in pack 7 but not in 2.
    for (const auto [packNumber, levelNumber, ads] :
         {Case{1, 1, 0}, {2, 1, 1}, {2, 3, 0}, {3, 1, 1}, {7, 2, 0}, {7, 3, 1}, {8, 1, 0}, {8, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << packNumber << "/" << levelNumber);
        const int before = interstitials();
        moveClock(200);
        openLevel(*this, packNumber, levelNumber);
        // The clock moves on as far before the restart as before the opening, yet only the opening
        // may ask: for pack 2, level 1, a request on the restart as well would make 2 instead of
        // 1.
        moveClock(200);
        undo();
        EXPECT_EQ(interstitials() - before, ads);
        leave();
    }
}

TEST_F(LevelFlowTest, LeavesOnceHoweverOftenAskedAndHandsOverWithInputOn) {
    // A spare scene under the game: leaving twice would take this one off too, and the scene count
    // would fall below 2.
    stage().push(Scene::create());
    step();
    const GameScene* game = open();
    trace(*this, {{0, 1}, {0, 0}});
    back();
    // Input is forced on again so that the second back key and the tap on the arrow get through
    // while the game is already leaving.
    input().setEnabled(true);
    back();
    tap(game->backBtn);
    // Switched off on purpose, so that the check for input at the end shows that leaving turns it
    // on.
    input().setEnabled(false);
    run(2);
    EXPECT_EQ(stage().sceneCount(), 2u);
    EXPECT_TRUE(input().isEnabled());
    EXPECT_FALSE(ObjCalls::AdsBannerIsVisibled());
    EXPECT_EQ(stored("solved"), "0,0,0");
}

TEST_F(LevelFlowTest, TakesNoInputUntilTheLevelHasStarted) {
    pushLevel(*this, 2, 1);
    for (int frame = 0; frame < 600 && !play()->isPlaying(); ++frame) {
        // Input is forced on in every frame, so that only the level's own state can turn away the
        // back key and the touch on the grid.
        input().setEnabled(true);
        back();
        down(play()->grid->worldPosition());
        ASSERT_TRUE(play()->grid->selection.empty());
        step();
    }
    EXPECT_TRUE(ObjCalls::AdsBannerIsVisibled());
    // Once the level has started, the same kind of request that was ignored before has to work.
    tap(play()->backBtn);
    EXPECT_TRUE(runUntil([this] { return !play(); }, 1));
}

TEST_F(LevelFlowTest, ALanguageChangeLeavesWhenTheMenuHasClosed) {
    // No language is changed here: the two calls are made directly, and the screen must leave
    // after clearMenu without any input.
    open()->updateProgressState();
    play()->clearMenu();
    EXPECT_TRUE(runUntil([this] { return !play(); }, 1));
}

TEST_F(LevelFlowTest, ALevelWhoseLettersDontFillTheBoardIsLeft) {
    // Three letters cannot fill the board. The level is reached in two ways below: opened
    // directly, and as the one that follows a solved first level.
    sql("UPDATE sub_category SET grid_text = 'ABC' WHERE id = 10202");
    pushLevel(*this, 2, 2);
    EXPECT_TRUE(runUntil([this] { return !play(); }, 1));

    open();
    ASSERT_TRUE(solveLevel(*this));
    EXPECT_TRUE(runUntil([this] { return !play(); }));
    // Solving a level and moving on can leave input off, so leaving by this way has to hand it
    // back as well.
    EXPECT_TRUE(input().isEnabled());
}

} // namespace
