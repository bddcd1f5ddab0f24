/*
 * Checks a single letter tile: where its number badges go, which of them show while the board
 * filters colours, and how its letter scales with the tile. The fixture takes the bottom left tile
 * of a small board, because the colour filter is set on the board and has to reach its tiles.
 * Badge scales are read after the animations have had time to end.
 */
#include "BoardTest.h"

#include "engine/text/Label.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class LetterButtonTest : public BoardTest {
protected:
    LetterButtonTest() {
        makeGrid("ABCD");
        tile = grid->tileAt(0, 0);
    }

    void mark(unsigned number, unsigned word, float delay = 0) {
        tile->setNumber(LetterButton::colorOf(word), delay, number, word);
    }

    Rect badgeBox(std::size_t index) const { return tile->badges.at(index).second->bounds(); }

    std::vector<float> settledBadgeScales() {
        run(2);
        std::vector<float> scales;
        for (const auto& [word, badge] : tile->badges)
            scales.push_back(badge->scale());
        return scales;
    }

    LetterButton* tile = nullptr;
};

TEST_F(LetterButtonTest, BadgesRunDownTheLeftEdgeAndThenTheRight) {
    for (unsigned number = 1; number <= 6; ++number)
        mark(number, 0);
    run(1);
    EXPECT_NEAR(badgeBox(0).x, 2, 0.01);
    // Badges keep 2 from the tile's edges, so on a tile of 100 the top one ends at 98. Four fit on
    // the left with gaps of 1, and the fifth starts again at the top right.
    EXPECT_NEAR(badgeBox(0).top(), 98, 0.01);
    EXPECT_NEAR(badgeBox(3).top(), badgeBox(2).y - 1, 0.01);
    EXPECT_NEAR(badgeBox(4).right(), 98, 0.01);
    EXPECT_NEAR(badgeBox(4).top(), 98, 0.01);
    EXPECT_NEAR(badgeBox(5).top(), badgeBox(4).y - 1, 0.01);

    const Rect first = badgeBox(0);
    tile->clearNumbers();
    mark(1, 0);
    run(1);
    EXPECT_EQ(findAll<NumContainer>().size(), 1u);
    EXPECT_EQ(badgeBox(0), first);
}

TEST_F(LetterButtonTest, ANumberIsShownOnceInEachColourAndThePaletteWrapsRound) {
    mark(1, 1);
    mark(1, 1);
    mark(1, 13);
    ASSERT_EQ(tile->badges.size(), 2u);
    EXPECT_EQ(tile->badges[1].second->badgeColor, (Color{156, 77, 25}));
}

TEST_F(LetterButtonTest, TheBoardsFilterAlsoHoldsBackBadgesThatAreStillToPopIn) {
    mark(1, 0);
    // This badge is still waiting out its delay when the filter is set, and the next two are added
    // under it. Hiding only the badges already shown would miss both cases.
    mark(1, 1, 0.5f);
    grid->hideColorsExcept(LetterButton::colorOf(0));
    mark(2, 0);
    mark(2, 1);
    EXPECT_THAT(settledBadgeScales(), ElementsAre(1, 0, 1, 0));
    grid->showAllColors();
    EXPECT_THAT(settledBadgeScales(), ElementsAre(1, 1, 1, 1));
}

TEST_F(LetterButtonTest, TheLetterKeepsItsProportionIntoASlotAndBack) {
    // What the eye sees is font size times scale. On a tile of 50 it stays 30, whether that comes
    // from a smaller font or from a scaled one.
    const auto shownFontSize = [this] { return tile->label->font().size * tile->label->scale(); };
    tile->setSize({50, 50});
    EXPECT_FLOAT_EQ(shownFontSize(), 30);
    tile->setSolvedFontSize();
    EXPECT_FLOAT_EQ(tile->label->font().size, 30);
    EXPECT_FLOAT_EQ(shownFontSize(), 30);
    tile->setOriginalFontSize();
    EXPECT_FLOAT_EQ(shownFontSize(), 30);
    tile->setSize({kTile, kTile});
    EXPECT_FLOAT_EQ(shownFontSize(), 60);
    EXPECT_EQ(tile->label->position(), tile->centre());
}

} // namespace
