/*
 * Buys the three kinds of hint in a running puzzle and follows them through the coins, the slots
 * on screen and the save. A hint is written to two places, its letters and turn to the database
 * and its price to the settings, and it must reach both or neither. Several tests therefore break
 * one of the two and expect the same slots, the same stored counts and no cost. The turn,
 * hint_index, goes round the words, so the order of purchases decides which word is helped.
 */
#include "PlayTest.h"

#include "board/LetterBox.h"
#include "board/WordBoxes.h"
#include "core/Language.h"
#include "core/SoundManager.h"
#include "engine/storage/Settings.h"
#include "scenes/dialogs/Toast.h"
#include "support/DiskTrace.h"
#include "support/ForeignLock.h"

#include <filesystem>
#include <optional>

using namespace engine;
using namespace playing;

namespace {

class HintsTest : public PlayTest {
protected:
    // Enough for all that a test buys, so a refusal has another cause unless the test sets the
    // balance itself.
    HintsTest() { HintManager::setCount(100); }

    /// Returns what it cost.
    int buy(HintType type) {
        const int before = HintManager::getRemaining();
        pressHint(*this, type);
        // Input comes back once the hint has been given or refused, and only then is the balance
        // final.
        EXPECT_TRUE(awaitInput());
        return before - HintManager::getRemaining();
    }

    void expectRefusal(HintType type, int text) {
        EXPECT_EQ(buy(type), 0);
        EXPECT_TRUE(runUntil([&] { return findLabel(text); }, 2));
        back();
        EXPECT_TRUE(runUntil([this] { return play()->backStack.empty(); }));
        run(1);
    }
};

TEST_F(HintsTest, GoRoundTheWordsAndAreThereAgainAfterLeaving) {
    open();
    takeSounds();
    EXPECT_EQ(buy(HintType::SingleLetter), 1);
    EXPECT_THAT(takeSounds(), testing::ElementsAre(sound::kHint));
    EXPECT_EQ(buy(HintType::WholeWord), 7);
    EXPECT_EQ(buy(HintType::WordAndLocation), 15);
    EXPECT_EQ(buy(HintType::SingleLetter), 1);
    // The turns went to FROG, UP, CAT and FROG again: one letter, a whole word, a word with its
    // place, and one more letter.
    EXPECT_EQ(slots(), "FR__ UP CAT");
    // One badge for each letter of CAT, the only word whose location was bought.
    EXPECT_EQ(badgeCount(), 3u);
    EXPECT_EQ(stored("hint_count"), "2,2,3");
    EXPECT_EQ(stored("loc_hint"), "0,0,1");

    leave();
    open();
    EXPECT_EQ(slots(), "FR__ UP CAT");
    EXPECT_EQ(badgeCount(), 3u);
    // The turn was stored as well: after four hints it stands at UP, so the location goes there.
    buy(HintType::WordAndLocation);
    EXPECT_EQ(stored("loc_hint"), "0,1,1");
}

TEST_F(HintsTest, TooFewCoinsBuyNothingAndTheExactPriceDoes) {
    open();
    for (const HintType type : {HintType::SingleLetter, HintType::WholeWord, HintType::WordAndLocation}) {
        const std::string before = slots();
        // One coin short first, then the exact price, to pin the limit from both sides.
        HintManager::setCount(priceOf(type) - 1);
        takeSounds();
        EXPECT_EQ(buy(type), 0);
        EXPECT_EQ(slots(), before);
        EXPECT_THAT(takeSounds(), testing::IsEmpty());

        HintManager::setCount(priceOf(type));
        EXPECT_EQ(buy(type), priceOf(type));
    }
}

TEST_F(HintsTest, AHintThatCantBeStoredIsNeitherGivenNorPaidForAndTheReasonIsShown) {
    open();
    // Both live outside the cases, so that spoil can create them and mend can end them by a reset.
    std::optional<ForeignLock> lock;
    std::optional<DiskTrace> disk;
    const struct {
        const char* name;
        std::function<void()> spoil, mend;
        int reason;
    } cases[] = {
        {"the second of its writes fails alone",
         [this] {
             // Refuses only the update of hint_index, so a word's count already written in the
             // same purchase must be taken back.
             sql("CREATE TRIGGER refuse BEFORE UPDATE OF hint_index ON sub_category "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");
         },
         [this] { sql("DROP TRIGGER refuse"); }, Text::kNotSavedUnwritable},
        {"another program holds the save", [&] { lock.emplace(dataDir()); }, [&] { lock.reset(); },
         Text::kNotSavedInUse},
        {"a full disk", [&] { disk.emplace(dataDir()).refuseWrites(ENOSPC); }, [&] { disk.reset(); },
         Text::kNotSavedNoRoom},
        {"the settings can't be written, though the database can",
         [this] { std::filesystem::create_directory(dataDir() + Settings::kFileName + ".new"); },
         [this] { std::filesystem::remove(dataDir() + Settings::kFileName + ".new"); }, Text::kNotSavedUnwritable},
    };
    for (const auto& [name, spoil, mend, reason] : cases) {
        SCOPED_TRACE(name);
        const std::string before = slots();
        const std::string hints = stored("hint_count");
        spoil();
        takeSounds();
        expectRefusal(HintType::WholeWord, reason);
        EXPECT_EQ(slots(), before) << "nothing is shown";
        EXPECT_THAT(takeSounds(), testing::Not(testing::Contains(sound::kHint)));
        mend();
        // Read after mending, so that the check itself doesn't run into the lock or the trigger.
        EXPECT_EQ(stored("hint_count"), hints);

        // Once the database takes writes again, a hint is stored and paid as ever.
        EXPECT_EQ(buy(HintType::SingleLetter), 1);
        EXPECT_NE(slots(), before);
        EXPECT_NE(stored("hint_count"), hints);
    }
}

TEST_F(HintsTest, AHintThatTheSettingsCantPayForIsNotGivenAfterAKillEither) {
    open();
    const std::string hints = stored("hint_count");
    // A directory stands where the new settings file would be written, so that save fails while
    // the database still takes writes.
    std::filesystem::create_directory(dataDir() + Settings::kFileName + ".new");
    EXPECT_EQ(buy(HintType::SingleLetter), 0);
    // Ends the game without an orderly exit, so only what is already on the disk counts.
    crash();
    std::filesystem::remove(dataDir() + Settings::kFileName + ".new");
    launchBlank();
    EXPECT_EQ(HintManager::getRemaining(), 100);
    EXPECT_EQ(stored("hint_count"), hints);
    // Nor has the hint moved on to the next word: the next one goes where the one taken back would have.
    EXPECT_EQ(sqlInt("SELECT hint_index FROM sub_category WHERE id = " + std::to_string(kLevelId)), 0);
    open();
    EXPECT_EQ(buy(HintType::SingleLetter), 1);
    EXPECT_EQ(slots(), "F___ __ ___");
}

TEST_F(HintsTest, AHintWaitsForAnotherProgramThatHoldsTheSaveForAMomentAndIsPaidOnce) {
    open();
    const std::string before = slots();
    std::optional<ForeignLock> lock(dataDir());
    pressHint(*this, HintType::SingleLetter);
    // The hold is shorter than the wait before a refusal, so the purchase is still pending here,
    // neither shown nor told.
    EXPECT_FALSE(runUntil([this] { return find<Toast>() != nullptr; }, 0.3f)) << "a moment's hold is not told";
    EXPECT_EQ(slots(), before) << "not shown before it is stored";
    lock.reset();
    ASSERT_TRUE(awaitInput());
    EXPECT_EQ(HintManager::getRemaining(), 99);
    EXPECT_EQ(slots(), "F___ __ ___");
    EXPECT_EQ(stored("hint_count"), "1,0,0");
    // Gives a late toast time to appear before the check that there is none.
    run(2);
    EXPECT_FALSE(findLabel(Text::kNotSavedInUse));
}

TEST_F(HintsTest, OneThatRevealsNothingCostsNothing) {
    // A count of 99 exceeds the length of FROG and CAT, so they have no hidden letters left.
    sql("UPDATE words SET hint_count = 99 WHERE sub_cat_id = 10201 AND word != 'UP'");
    open();
    findWord("UP");
    // UP is back on the board, but a word once found has no letters left to reveal either.
    undo();
    expectRefusal(HintType::SingleLetter, Text::kNothingToReveal);
    expectRefusal(HintType::WholeWord, Text::kNothingToReveal);

    // A location is still worth its price for a word whose letters are all known, once for each of
    // the three words.
    for (int word = 0; word < 3; ++word)
        EXPECT_EQ(buy(HintType::WordAndLocation), 15);
    expectRefusal(HintType::WordAndLocation, Text::kNothingToReveal);
}

TEST_F(HintsTest, ALocationNeedsAWordThatCanBeTraced) {
    setPuzzle("LITPFRSGO", {"SPLIT", "FROG"});
    open();
    // With FROG gone, the letters left on the board no longer form a path for SPLIT.
    findWord("FROG");
    expectRefusal(HintType::WordAndLocation, Text::kNoWordTraceable);
    EXPECT_EQ(stored("hint_count"), "0,0");
}

// With three words, 7 wraps round to 1, which is UP. The hint goes there and the stored turn
// becomes 2.
TEST_F(HintsTest, ALaterHintKeepsAStoredLocationAndAStrayIndexWrapsRound) {
    sql("UPDATE words SET loc_hint = 1 WHERE sub_cat_id = 10201 AND word = 'UP';"
        "UPDATE sub_category SET hint_index = 7 WHERE id = 10201");
    open();
    buy(HintType::SingleLetter);
    EXPECT_EQ(slots(), "____ U_ ___");
    EXPECT_EQ(stored("loc_hint"), "0,1,0");
    EXPECT_EQ(sqlInt("SELECT hint_index FROM sub_category WHERE id = 10201"), 2);
}

TEST_F(HintsTest, BadgesFollowTheBoardThroughCollapseAndUndo) {
    sql("UPDATE words SET loc_hint = 1 WHERE sub_cat_id = 10201 AND word = 'CAT'");
    open();
    // Taking FROG out breaks the path of CAT, and its badges hide. Once UP is gone as well the
    // path is whole again, and undoing goes back through the same states.
    findWord("FROG");
    EXPECT_EQ(badgeCount(), 0u);
    findWord("UP");
    EXPECT_EQ(badgeCount(), 3u);
    undo();
    EXPECT_EQ(badgeCount(), 0u);
    undo();
    EXPECT_EQ(badgeCount(), 3u);
}

TEST_F(HintsTest, AWordFoundWhileItsHintPopsInLandsAtFullSize) {
    open();
    buy(HintType::WholeWord);
    // Follows the hint at once, while the slots of FROG may still be popping.
    findWord("FROG");
    run(1);
    // The hint made each slot pop, so a flight that took the slot's size mid-pop would land too small.
    for (const LetterBox* slot : play()->wordBoxes->letterBoxes(0)) {
        ASSERT_TRUE(slot->getNormalLB());
        EXPECT_NEAR(slot->getNormalLB()->worldBounds().width, slot->worldBounds().width, 0.01f);
    }
    const Grid* grid = play()->grid;
    for (const LetterButton* tile : grid->allTiles) {
        // Tiles of found words sit in the slots at the slots' size, so only those left on the
        // board must match the grid.
        if (!tile->solved) {
            EXPECT_FLOAT_EQ(tile->scaledSize().width, grid->tileSize);
        }
    }
}

TEST_F(HintsTest, WordsOfAnUnfinishedVisitShowAndMustBeFoundAgain) {
    open();
    findWord("CAT");
    leave();
    open();
    // CAT stays readable in its slots, but its tiles are back on the board and the word must be
    // traced again.
    EXPECT_EQ(slots(), "____ __ CAT");
    EXPECT_EQ(boardText(*this), kBoard);
    findWord("CAT");
    EXPECT_EQ(boardText(*this), "...UFRPGO");
}

} // namespace
