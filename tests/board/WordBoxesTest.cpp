/*
 * Checks the panel of empty slots for the words to find: how a text such as "0#0#1" spreads the
 * words over rows, how large the slots become, and what the slots and the words' dots do. The
 * fixture is also the BoardOwner, so a panel created with it as owner can reach the test's board.
 * Creating a panel writes the row numbers into `words`, where the tests read them.
 */
#include "BoardTest.h"

#include "board/BoardOwner.h"
#include "board/LetterBox.h"
#include "board/LetterPop.h"
#include "board/WordBoxes.h"
#include "core/SoundManager.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class WordBoxesTest : public BoardTest, public BoardOwner {
protected:
    Grid* board() override { return grid; }

    WordBoxes* makeBoxes(const std::string& rowsText, Size size = {500, 400}, BoardOwner* owner = nullptr) {
        return add(WordBoxes::create(words, rowsText, size, 100, owner));
    }

    LetterButton* makeTile(const std::string& letter) {
        LetterButton* tile = add(LetterButton::create(20, LetterButton::kSlotFrame));
        tile->setLetter(letter);
        return tile;
    }

    std::vector<int> rowsOfWords() const { return {words[0].row, words[1].row, words[2].row}; }

    std::vector<Word> words{{.word = "КОТ"}, {.word = "FISH"}, {.word = "HORSE"}};
};

TEST_F(WordBoxesTest, TheWidestRowDecidesTheSlotsAndRowsAreCentredFromTheTop) {
    WordBoxes* boxes = makeBoxes("0#0#1");
    // КОТ and FISH share the first row with 3 + 4 = 7 slots against HORSE's 5, so that row limits
    // the size. КОТ gets three slots although it takes six bytes.
    EXPECT_NEAR(boxes->boxSize, 53.737, 0.001);
    EXPECT_THAT(rowsOfWords(), ElementsAre(0, 0, 1));
    EXPECT_EQ(boxes->letterBoxes(0).size(), 3u);

    const auto wordBox = [&](int word) { return boxes->getLetterWrapperByIndex(word)->worldBounds(); };
    const Rect panel = boxes->worldBounds();
    EXPECT_NEAR(wordBox(1).x - wordBox(0).right(), boxes->boxSize / 2, 0.01);
    EXPECT_NEAR(wordBox(0).x - panel.x, panel.right() - wordBox(1).right(), 0.01);
    EXPECT_NEAR(wordBox(2).centre().x, panel.centre().x, 0.01);
    EXPECT_NEAR(panel.top() - wordBox(0).top(), wordBox(2).y - panel.y, 0.01);
    EXPECT_GT(wordBox(0).y, wordBox(2).top());
    EXPECT_NEAR(boxes->letterBox(1, 3)->worldBounds().right(), wordBox(1).right(), 0.01);
}

TEST_F(WordBoxesTest, SlotsAreBoundedByThePanelsHeightAndByTheirMaximum) {
    EXPECT_NEAR(makeBoxes("0#1#2", {500, 100})->boxSize, 24.11, 0.01);
    // With room to spare, the slots stop at the maximum of 100 that makeBoxes() passes on.
    EXPECT_EQ(makeBoxes("0#1#2", {2000, 2000})->boxSize, 100);
}

TEST_F(WordBoxesTest, AFaultyRowsTextGivesEachWordARow) {
    // The faults are a wrong number of entries, something that is not a plain number, an empty
    // entry, a row that goes back, skips one or does not start at 0, and a number too large for an
    // int.
    for (const std::string text :
         {"", "0#0", "0#x#1", "0#1x#1", "0##0", "0#1#0", "0#2#2", "1#1#1", "0#0#99999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(makeBoxes(text)->getWordCount(), 3u);
        EXPECT_THAT(rowsOfWords(), ElementsAre(0, 1, 2));
        EXPECT_TRUE(hasLogged('"' + text + '"'));
    }
}

TEST_F(WordBoxesTest, ADotTogglesTheBadgesOfTheOwnersBoard) {
    makeGrid("ABCD");
    grid->touchEnabled = false;
    grid->tileAt(0, 0)->setNumber(LetterButton::colorOf(0), 0, 1, 0);
    const auto badgeScaleAfterTap = [this](WordBoxes* boxes) {
        tap(boxes->getLetterWrapperByIndex(1)->childTagged(WordBoxes::kDotTag));
        run(1);
        return find<NumContainer>()->scale();
    };
    // Without an owner the dot has no board to act on, so the badge stays and no click is heard.
    // That is why only two clicks are expected below.
    EXPECT_EQ(badgeScaleAfterTap(makeBoxes("0#0#1")), 1);

    WordBoxes* boxes = makeBoxes("0#0#1", {500, 400}, this);
    // The badge belongs to word 0 and the dot to word 1, so showing only word 1's colour hides it.
    // The second tap shows all colours again.
    EXPECT_EQ(badgeScaleAfterTap(boxes), 0);
    EXPECT_EQ(badgeScaleAfterTap(boxes), 1);
    EXPECT_THAT(takeSounds(), ElementsAre(sound::kClick, sound::kClick));
}

TEST_F(WordBoxesTest, ASlotHoldsOneHintTileAndOneBorder) {
    LetterBox* box = makeBoxes("0#0#1")->letterBox(0, 0);
    // The weak pointer shows that removeHintLB() destroys the tile and does not merely let go of
    // it.
    const Weak<LetterButton> first = makeTile("A");
    box->setHintLB(first);
    box->setHintLB(makeTile("B"));
    EXPECT_EQ(box->getHintLB(), first.get());
    EXPECT_TRUE(hasLogged("lb already exists for letter: B"));
    box->removeHintLB();
    EXPECT_EQ(first.get(), nullptr);

    // The repeated `true` would leave two borders if switching on did not check for an existing
    // one, and the first `false` has nothing to remove.
    for (const bool on : {false, true, true, false, true}) {
        box->setHighlight(on, kWhite);
        EXPECT_EQ(box->children().size(), on ? 1u : 0u);
    }
}

TEST_F(WordBoxesTest, AHintLetterPopsUpOnceItsSlotHasShrunkAway) {
    LetterBox* box = makeBoxes("0#0#1")->letterBox(0, 0);
    LetterButton* tile = makeTile("A");
    std::vector<float> scales;
    const auto note = [&] { scales.push_back(tile->scale()); };
    animateLetter(tile, box, 0.5f, {.atPeak = note, .done = note});
    // The slot is on its way down while the letter is still small, so the two never cover each
    // other at full size.
    ASSERT_TRUE(runUntil([&] { return box->scale() < 0.5f; }));
    EXPECT_LT(tile->scale(), 0.5f);
    run(1);
    // One value comes from the peak, slightly over full size, and one from the end, in that order
    // and once each.
    EXPECT_THAT(scales, ElementsAre(testing::FloatEq(1.1012f), 1));
    EXPECT_EQ(box->scale(), 1);
}

} // namespace
