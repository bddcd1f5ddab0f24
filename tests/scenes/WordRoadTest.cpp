/*
 * Plays whole levels through the finger, the buttons and the clock, and checks the board, slots,
 * title, sounds and stored progress that follow. A swiped word goes through a chain: its tiles fly
 * off in turn, land in the slots, the board falls and input comes back, while the stars outlast
 * all of that. Many tests act in the middle of this chain, some by forcing input on, to show that
 * nothing breaks it. Board texts read from the top row down, whereas row 0 of the grid is the
 * bottom one.
 */
#include "PlayTest.h"

#include "board/CategoryDisplay.h"
#include "board/LetterBox.h"
#include "board/Particle.h"
#include "board/UndoButton.h"
#include "board/WordBoxes.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "engine/system/Running.h"
#include "scenes/top_panel/TopPanel.h"
#include "support/DiskTrace.h"

#include <algorithm>

using namespace engine;
using namespace playing;
using testing::Contains;
using testing::ElementsAre;

namespace {

class WordRoadTest : public PlayTest {
protected:
    std::string title() const { return play()->categoryDisplay->label->text(); }

    /// The stars that the landing tiles threw.
    long stars() const {
        // Only particles placed directly in the content layout count, so those of other parts of
        // the screen don't disturb the timing.
        return std::ranges::count_if(findAll<Particle>(),
                                     [this](const Particle* star) { return star->parent() == play()->contentLayout; });
    }
};

TEST_F(WordRoadTest, LaysOutTheLargestBoardBetweenThePanelAndTheFooter) {
    const GameScene* game = openLevel(*this, 22, 1);
    run(1);
    EXPECT_FLOAT_EQ(game->grid->tileSize, 102);
    EXPECT_NEAR(game->grid->worldBounds().x, 81, 0.01f);
    EXPECT_LT(game->grid->worldBounds().top(), game->topPanel->worldBounds().y);
    // The slots fill the space between board and footer without a gap: their upper edge meets the
    // board and their lower edge the footer.
    EXPECT_NEAR(game->wordBoxes->worldBounds().top(), game->grid->worldBounds().y, 0.01f);
    EXPECT_NEAR(game->wordBoxes->worldBounds().y, game->footer->worldBounds().top(), 0.01f);
}

TEST_F(WordRoadTest, ARightWordFliesToItsSlotsIsStoredAndLetsTheBoardFall) {
    open();
    EXPECT_EQ(title(), "Clue FROG");
    // Drops the sounds made while the level opened, so that the list checked below holds the swipe
    // alone.
    takeSounds();
    // The finger stays down after the trace, which lets the title be read while it spells the
    // selected letters.
    const Vec2 finger = trace(*this, {{1, 1}, {2, 1}, {2, 0}, {1, 0}});
    EXPECT_EQ(title(), "FROG");
    up(finger);
    EXPECT_FALSE(input().isEnabled());
    ASSERT_TRUE(awaitBoard(*this));

    EXPECT_THAT(takeSounds(), ElementsAre(sound::selection(1), sound::selection(2), sound::selection(3),
                                          sound::selection(4), sound::sparkle(1)));
    EXPECT_EQ(slots(), "FROG __ ___");
    // F, R, O and G leave the two lower rows of columns 1 and 2, so A and T drop from row 2 to row
    // 0, while column 0 keeps C, U and P.
    EXPECT_EQ(boardText(*this), "C..U..PAT");
    EXPECT_EQ(stored("solved"), "1,0,0");
    EXPECT_EQ(title(), "Clue UP");
    EXPECT_EQ(play()->undoBtn->titleText(), "1");
    EXPECT_FALSE(play()->undoBtn->isUpdating());
}

TEST_F(WordRoadTest, AWordThatCantBeStoredPlaysOnAndIsStoredOnceTheDiskHasRoom) {
    open();
    DiskTrace disk(dataDir());
    disk.refuseWrites(ENOSPC);
    findWord("FROG");
    run(2);
    // The refused write doesn't hold up play: the clue moves on to the next word although nothing
    // has reached the disk.
    EXPECT_EQ(stored("solved"), "0,0,0");
    EXPECT_EQ(title(), "Clue UP");

    // On the timer, with nothing else to store.
    disk.allowWrites();
    run(1.5f);
    EXPECT_EQ(stored("solved"), "1,0,0");
}

TEST_F(WordRoadTest, EachFoundTileFliesAboveTheBoardAndThoseThatLeaveAfterItAndLandsBeneathThem) {
    const Grid* grid = open()->grid;
    // Looked up before the swipe, because the cells hold other tiles or none once the board has
    // fallen.
    const std::vector<LetterButton*> word = {grid->tileAt(1, 1), grid->tileAt(2, 1), grid->tileAt(2, 0),
                                             grid->tileAt(1, 0)};
    // The place among the grid's children is the drawing order: a higher index is drawn later and
    // so on top.
    const auto drawnAt = [grid](const LetterButton* tile) {
        return std::ranges::find(grid->children(), tile, [](const Ref<Node>& child) { return child.get(); }) -
               grid->children().begin();
    };
    // A tile counts as landed once its background shows the frame of a slot, which needs no
    // knowledge of the flight times.
    const auto hasLanded = [](const LetterButton* tile) {
        return tile->background->shownImage() == LetterButton::kSlotFrame;
    };
    swipe(*this, {{1, 1}, {2, 1}, {2, 0}, {1, 0}});

    std::vector<const LetterButton*> staying;
    for (const LetterButton* tile : grid->allTiles)
        if (std::ranges::find(word, tile) == word.end())
            staying.push_back(tile);
    ASSERT_EQ(staying.size(), grid->allTiles.size() - word.size());

    // Frame by frame, from the swipe until the last tile lands: a tile that is on its way (waiting or flying) is
    // drawn above the tiles that stay on the board and above each later one that is on its way too, and every tile
    // that has landed is drawn beneath them all.
    int landings = 0;
    // The step comes after the body, so frame 0 checks the order right after the swipe, before
    // time moves on. The limit of 60 ends the loop if the last tile doesn't land.
    for (int frame = 0; frame < 60 && !hasLanded(word.back()); ++frame, step()) {
        for (const LetterButton* tile : word)
            if (!hasLanded(tile))
                for (const LetterButton* other : staying) {
                    SCOPED_TRACE("frame " + std::to_string(frame) + ": " + tile->letter + " over " + other->letter);
                    EXPECT_GT(drawnAt(tile), drawnAt(other));
                }
        for (std::size_t first = 0; first < word.size(); ++first)
            for (std::size_t later = first + 1; later < word.size(); ++later) {
                SCOPED_TRACE("frame " + std::to_string(frame) + ": " + word[first]->letter + " and " +
                             word[later]->letter);
                // Tiles land in the order of the word, so a later one can't be down while an
                // earlier one is still on its way.
                ASSERT_FALSE(hasLanded(word[later]) && !hasLanded(word[first]));
                // With both on their way the earlier tile is above; with both landed it is below.
                // The mixed case left over is an earlier tile that has landed, which must lie
                // under the later one still in flight.
                if (hasLanded(word[first]) == hasLanded(word[later]))
                    EXPECT_EQ(drawnAt(word[first]) > drawnAt(word[later]), !hasLanded(word[first]));
                else
                    EXPECT_LT(drawnAt(word[first]), drawnAt(word[later]));
                // Counts pairs and frames, not tiles. It only proves that the loop did see landed
                // tiles, without which the checks on them would pass unused.
                landings += hasLanded(word[first]) ? 1 : 0;
            }
    }
    EXPECT_TRUE(hasLanded(word.back()));
    EXPECT_GT(landings, 0);
}

TEST_F(WordRoadTest, AWordSwipedInOneQuickStrokeIsFound) {
    setPuzzle(kBoard, {"CAT", "FROG", "UP"});
    open();
    const Grid* grid = play()->grid;
    // From the first letter to the last between two reports of the finger, as a quick stroke on a phone goes.
    down(grid->toWorld(grid->cellCentre(0, 2)));
    step();
    // The finger jumps from column 0 to column 2 and is never reported over column 1, yet the
    // title must include the A between them.
    move(grid->toWorld(grid->cellCentre(2, 2)));
    step();
    EXPECT_EQ(title(), "CAT");
    up(grid->toWorld(grid->cellCentre(2, 2)));
    ASSERT_TRUE(awaitBoard(*this));
    EXPECT_EQ(slots(), "CAT ____ __");
    EXPECT_EQ(stored("solved"), "1,0,0");
}

TEST_F(WordRoadTest, AWrongWordChangesNothingAndPlayGoesOn) {
    open();
    swipe(*this, {{0, 2}, {1, 2}});
    EXPECT_THAT(takeSounds(), Contains(sound::kFail));
    EXPECT_EQ(title(), "Clue FROG");
    EXPECT_FALSE(takesSwipes(*this));
    expectUntouchedBoard();
    EXPECT_EQ(stored("solved"), "0,0,0");
    // The last word in the list can be found while the clue still asks for the first.
    findWord("CAT");
    EXPECT_EQ(slots(), "____ __ CAT");
}

TEST_F(WordRoadTest, ADeadEndSpinsTheUndoButtonAndUndoLeadsOutOfIt) {
    setPuzzle("LITPFRSGO", {"SPLIT", "FROG"});
    const UndoButton* button = open()->undoBtn;
    findWord("FROG");
    run(3);
    EXPECT_TRUE(button->isUpdating());

    undo();
    run(2);
    EXPECT_FALSE(button->isUpdating());
    EXPECT_TRUE(solveLevel(*this));
    run(1);
    EXPECT_EQ(sqlInt("SELECT solved FROM sub_category WHERE id = 10201"), 1);
}

TEST_F(WordRoadTest, UndoTakesWordsBackAsHintsAndThenRestarts) {
    open();
    findWord("FROG");
    findWord("UP");
    // Words come back last first: UP returns and leaves the board as it was after FROG alone.
    undo();
    EXPECT_EQ(boardText(*this), "C..U..PAT");
    undo();
    expectUntouchedBoard();
    // The letters stay in the slots as hints although both words are to be found again.
    EXPECT_EQ(slots(), "FROG UP ___");
    EXPECT_EQ(title(), "Clue FROG");

    const Weak<Grid> before = play()->grid;
    takeSounds();
    undo();
    // With no word left to take back, undo builds the level anew: the weak reference shows that
    // the old grid is gone. The hints outlive the restart.
    EXPECT_EQ(before.get(), nullptr);
    EXPECT_THAT(takeSounds(), testing::Not(Contains(sound::kClick)));
    expectUntouchedBoard();
    EXPECT_EQ(slots(), "FROG UP ___");
    EXPECT_EQ(play()->undoBtn->titleText(), "0");
    EXPECT_TRUE(solveLevel(*this));
}

TEST_F(WordRoadTest, UndoAtTheFirstPossibleMomentPutsTheBoardBackExactly) {
    open();
    for (const char* word : {"UP", "FROG", "CAT"}) {
        SCOPED_TRACE(word);
        ASSERT_TRUE(swipeWord(*this, word));
        // A press that comes too early may do nothing, so it is repeated until no word is left to
        // take back. The limit of 100 keeps a dead button from hanging the test.
        for (int tries = 0; tries < 100 && play()->undoBtn->titleText() != "0"; ++tries) {
            // As the last coin of a reward does, whatever the screen is busy with.
            input().setEnabled(true);
            pressUndo(*this);
        }
        expectUntouchedBoard();
        EXPECT_TRUE(takesSwipes(*this));
    }
}

TEST_F(WordRoadTest, ASwipeThatEndsWhilePlayWaitsClearsQuietlyAndTheBoardPlaysOn) {
    // The long word lands well after the board has fallen:
    //     F R O G
    //     C A T S
    //     T N A H
    //     E L E P
    setPuzzle("FROGCATSTNAHELEP", {"ELEPHANT", "FROG", "CATS"});
    // Sixteen letters need a board of 4 x 4, and the size is stored with the category that the
    // level belongs to, not with the level.
    sql("UPDATE main_category SET grid_size = 4 WHERE id = (SELECT main_cat_id FROM sub_category WHERE id = " +
        std::to_string(kLevelId) + ")");
    open();
    ASSERT_TRUE(swipeWord(*this, "ELEPHANT"));
    // Here the grid already takes touches while the game isn't playing yet, the gap that this test
    // is about.
    ASSERT_TRUE(runUntil([this] { return play()->grid->touchEnabled; }));
    ASSERT_FALSE(play()->isPlaying());

    // As the end of another chain could, while the word is still on its way.
    input().setEnabled(true);
    takeSounds();
    ASSERT_TRUE(swipeWord(*this, "FROG"));
    // FROG is a right word, but in the gap it is neither found nor failed: the selection goes, no
    // fail sound plays, and the word is still to be found below.
    EXPECT_TRUE(play()->grid->selection.empty());
    ASSERT_TRUE(awaitBoard(*this));
    EXPECT_THAT(takeSounds(), testing::Not(Contains(sound::kFail)));
    EXPECT_EQ(title(), "Clue FROG");
    EXPECT_EQ(stored("solved"), "1,0,0");
    EXPECT_TRUE(solveLevel(*this));
}

TEST_F(WordRoadTest, NothingGetsBetweenAWordAndItsCollapse) {
    open();
    ASSERT_TRUE(swipeWord(*this, "UP"));
    // The second tile of UP leaves at 0.1 s and lands at 0.5 s, so at 0.3 s it is still in the air
    // and the board hasn't fallen.
    run(0.3f);
    input().setEnabled(true);
    // The result is ignored on purpose, since the swipe, the hint and both ways back must come to
    // nothing.
    swipeWord(*this, "FROG");
    pressHint(*this, HintType::SingleLetter);
    tap(play()->backBtn);
    back();
    run(2);

    ASSERT_TRUE(takesSwipes(*this));
    EXPECT_EQ(slots(), "____ UP ___");
    // Only column 0 has changed: U and P are gone and C has dropped to the bottom.
    EXPECT_EQ(boardText(*this), ".AT.FRCGO");
}

TEST_F(WordRoadTest, AFingerThatSlidesFromUndoOverTheBoardAndBackLeavesNoSelection) {
    const GameScene* game = open();
    findWord("UP");
    const Vec2 button = game->undoBtn->worldBounds().centre();
    down(button);
    // The finger went down on the button, so passing over a tile must not select it, and lifting
    // on the button still undoes UP.
    move(game->grid->tileAt(0, 0)->worldPosition());
    up(button);
    expectUntouchedBoard();
    findWord("FROG");
    // UP keeps its stored 1 although it was taken back.
    EXPECT_EQ(stored("solved"), "1,1,0");
}

TEST_F(WordRoadTest, TheStarsOfAWordOutlastTheTimerOfTheWordBefore) {
    open();
    findWord("FROG");
    ASSERT_TRUE(swipeWord(*this, "UP"));
    run(0.6f);
    // Now 1.15 s after the swipe. The last tile of UP landed at about 0.5 s and its stars last 1.3
    // s more, to about 1.8 s, so the game must still be updating; a second later it must not be.
    run(0.55f);
    EXPECT_TRUE(play()->isUpdating());
    run(1);
    EXPECT_FALSE(play()->isUpdating());
    EXPECT_EQ(stars(), 0);
}

TEST_F(WordRoadTest, TheTilesFlyInTurnAndTheBoardFallsAndTheStarsGoOnTime) {
    open();
    const Grid* grid = play()->grid;
    const LetterPath frog{{1, 1}, {2, 1}, {2, 0}, {1, 0}};
    std::vector<const LetterButton*> tiles;
    std::vector<Vec2> homes;
    for (const auto& [column, row] : frog) {
        tiles.push_back(grid->tileAt(column, row));
        homes.push_back(tiles.back()->position());
    }
    const LetterButton* fallingA = grid->tileAt(1, 2);

    // Seconds since the finger lifted, at which each thing was first seen.
    constexpr int kFramesToWatch = 180;
    // A value of -1 means not seen yet. Whatever never happens keeps it and fails the checks at
    // the end.
    std::vector<float> leaves(tiles.size(), -1);
    std::vector<float> lands(tiles.size(), -1);
    float falls = -1;
    float inputOn = -1;
    float starsGone = -1;
    up(trace(*this, frog));
    for (int frame = 1; frame <= kFramesToWatch && starsGone < 0; ++frame) {
        step();
        const float now = static_cast<float>(frame) * kStepSeconds;
        for (std::size_t k = 0; k < tiles.size(); ++k) {
            if (leaves[k] < 0 && (tiles[k]->position() - homes[k]).length() > 0.001f)
                leaves[k] = now;
            // A tile has landed when the slot's letter box holds that very tile, not just one with
            // the same letter.
            if (lands[k] < 0 && play()->wordBoxes->letterBox(0, k)->getNormalLB() == tiles[k])
                lands[k] = now;
        }
        if (falls < 0 && fallingA->row != 2)
            falls = now;
        if (inputOn < 0 && input().isEnabled())
            inputOn = now;
        // Before the first landing there are no stars either, so without the first condition this
        // would be recorded on frame 1.
        if (lands[0] >= 0 && stars() == 0)
            starsGone = now;
    }

    // Events are seen only at frame ends, so they may be a frame off; the extra hundredth covers
    // float rounding.
    constexpr float kOneFrame = 1.01f * kStepSeconds;
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        SCOPED_TRACE(tiles[k]->letter);
        EXPECT_NEAR(leaves[k], 0.1f * k, kOneFrame);
        // For the fourth tile that means leaving at 0.3 s and landing at 0.7 s, when the board
        // falls too. Input follows at 0.8 s and the last star goes at 2.0 s.
        EXPECT_NEAR(lands[k], 0.1f * k + 0.4f, kOneFrame);
    }
    EXPECT_NEAR(falls, 0.7f, kOneFrame);
    EXPECT_NEAR(inputOn, lands.back() + 0.1f, kOneFrame);
    EXPECT_NEAR(starsGone, lands.back() + 1.3f, kOneFrame);
    EXPECT_FALSE(play()->isUpdating());
}

TEST_F(WordRoadTest, TheSparkleCountsTheWordsFoundAndTakenBackUpToEleven) {
    // Twelve words, so that the last one goes past the highest sparkle: pairs across the first four columns, and
    // the last column from the top down in three letters and two.
    //     A B C D E
    //     F G H I J
    //     K L M N O
    //     P Q R S T
    //     U V W X Y
    constexpr int kFiveByFiveLevel = 11001;
    // In this order each word has only empty cells above it when it is taken, so nothing falls and
    // the later words stay whole.
    setPuzzle("ABCDEFGHIJKLMNOPQRSTUVWXY", {"AB", "CD", "FG", "HI", "KL", "MN", "PQ", "RS", "UV", "WX", "EJO", "TY"},
              kFiveByFiveLevel);
    openLevel(*this, 10, 1);
    // Taking the sounds empties the record, so a call returns just the sparkles since the call
    // before.
    const auto sparkles = [this] {
        std::vector<std::string> played;
        std::ranges::copy_if(takeSounds(), std::back_inserter(played),
                             [](const std::string& name) { return name.starts_with("sfx/SPARKLE_"); });
        return played;
    };
    std::vector<std::string> heard;
    const auto findNext = [&] {
        // Failing here stops the loop below through its assertion; otherwise a word that can't be
        // found would keep it going forever.
        if (!findActiveWord(*this))
            return false;
        run(1); // the last tile has landed
        std::ranges::copy(sparkles(), std::back_inserter(heard));
        return true;
    };

    for (int word = 0; word < 3; ++word)
        ASSERT_TRUE(findNext());
    undo();
    while (std::ranges::any_of(GameData::wordsToFind, &Word::stillToFind))
        ASSERT_TRUE(findNext());

    std::vector<std::string> expected;
    // Undo after the third word brings the count back to 2, so the next word sounds 3 again. The
    // twelfth word stays at 11, which makes 13 sounds for 12 words.
    for (const int count : {1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11})
        expected.push_back("sfx/SPARKLE_" + std::to_string(count) + ".mp3");
    EXPECT_EQ(heard, expected);
}

} // namespace
