/*
 * Drives a board of letter tiles with simulated touches and checks the words selected, the tiles
 * that fall, the paths found and the way tiles fly in. The fixture notes the selected letters at
 * each change in `changes` and at each lift in `lifts`, and the touch tests compare these with
 * expected lists. Columns count from the left and rows from the bottom, while a board's text
 * starts with its top row. Found words are imitated by marking tiles as taken, after which
 * collapse() lets the others fall.
 */
#include "BoardTest.h"

#include "core/GameData.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GridTest : public BoardTest {
protected:
    GridTest() {
        // `grid` is still null here. The listeners read it only when an event arrives, so they
        // follow whichever board makeGrid() made last.
        scene()->listenToEvent(Grid::SELECTING_LETTERS, [this] { changes.push_back(selectedLetters()); });
        scene()->listenToEvent(Grid::LETTER_SELECTION_FINISHED, [this] { lifts.push_back(selectedLetters()); });
    }

    Vec2 cell(int column, int row) const { return grid->toWorld(grid->cellCentre(column, row)); }

    void swipe(const LetterPath& path) {
        down(cell(path.front().first, path.front().second));
        // The first cell is visited twice, by down() and by the first move(), which must not
        // report a second change.
        for (const auto& [column, row] : path)
            move(cell(column, row));
        up(cell(path.back().first, path.back().second));
    }

    /// Takes tiles off the board as a found word does.
    void take(const LetterPath& path) {
        // A tile and its cell each keep their own state, so both must change for the board to
        // count the tile as found and the cell as empty.
        for (const auto& [column, row] : path) {
            grid->tileAt(column, row)->solved = true;
            grid->tileData[column][row].occupied = false;
        }
    }

    std::string selectedLetters() const {
        std::string letters;
        for (const LetterButton* tile : grid->selectedTiles())
            letters += tile->letter;
        return letters;
    }

    std::vector<std::string> changes;
    std::vector<std::string> lifts;
};

TEST_F(GridTest, ShowsItsTextAsWritten) {
    // The nine letters read АБВ, ГДЕ, ЖЗИ from the top. Three tiles and two gaps give 3 * 100 + 2
    // * 10 = 320, and the tile at column 2, row 1 starts at 2 * 110 = 220 and 110.
    makeGrid("АБВГДЕЖЗИ");
    EXPECT_EQ(grid->size(), (Size{320, 320}));
    EXPECT_EQ(grid->tileAt(0, 0)->letter, "Ж");
    EXPECT_EQ(grid->tileAt(0, 2)->letter, "А");
    EXPECT_EQ(grid->tileAt(2, 1)->letter, "Е");
    EXPECT_EQ(grid->tileAt(2, 1)->bounds(), (Rect{220, 110, 100, 100}));
}

TEST_F(GridTest, ATextOfTheWrongLengthGivesNoBoard) {
    // "ЖЖ" takes four bytes in UTF-8 but is two letters, so it fails for a board of four cells
    // only if letters are counted.
    for (const std::string text : {"ABC", "ABCDE", "ЖЖ"}) {
        EXPECT_EQ(Grid::create(2, 2, text, false, kTile, kGap), nullptr);
        EXPECT_TRUE(hasLogged('"' + text + '"'));
    }
}

TEST_F(GridTest, ASwipeExtendsToNeighboursAndStepsBack) {
    makeGrid("ABCDEFGHI");
    // The jump from A to H, a knight's move, passes between the tiles.
    swipe({{0, 2}, {1, 0}, {0, 2}, {1, 2}, {1, 1}, {0, 2}, {2, 0}, {1, 1}, {1, 2}});
    EXPECT_THAT(changes, ElementsAre("A", "AB", "ABE", "ABEI", "ABE", "AB"));
    EXPECT_THAT(lifts, ElementsAre("AB"));
    EXPECT_TRUE(grid->tileAt(1, 2)->selected);
    EXPECT_FALSE(grid->tileAt(1, 1)->selected);
    EXPECT_FALSE(grid->tileData[1][1].selected);
}

TEST_F(GridTest, AMoveThatJumpsPastTilesTakesThemInOrderAsASlowerOneWould) {
    // Board points by column and row; a whole number is a tile's centre.
    using Point = std::pair<float, float>;
    const struct {
        const char* name;
        std::vector<Point> moves; ///< the first is where the finger goes down, the last where it lifts
        std::vector<std::string> changes;
        LetterPath found = {};
    } strokes[] = {
        {"along a row", {{0, 2}, {2, 2}}, {"A", "AB", "ABC"}},
        {"along a diagonal", {{0, 2}, {2, 0}}, {"A", "AE", "AEI"}},
        {"up a column, from outside the board to beyond it", {{1, -1}, {1, 3}}, {"H", "HE", "HEB"}},
        {"across the board from outside", {{-1, 1}, {3, 1}}, {"D", "DE", "DEF"}},
        {"back over two", {{0, 0}, {1, 0}, {2, 0}, {0, 0}}, {"G", "GH", "GHI", "GH", "G"}},
        {"on past the last letter", {{0, 0}, {1, 0}, {2, 0}, {2, 2}}, {"G", "GH", "GHI", "GHIF", "GHIFC"}},
        {"past a found tile", {{0, 1}, {2, 1}}, {"D"}, {{1, 1}}},
    };
    for (const auto& stroke : strokes) {
        SCOPED_TRACE(stroke.name);
        makeGrid("ABCDEFGHI");
        take(stroke.found);
        // Whole numbers give the same points as cell(), but this also works outside the board:
        // column -1 becomes -110 + 50 = -60, where there is no tile to ask.
        const auto at = [this](Point point) {
            return grid->toWorld({point.first * (kTile + kGap) + kTile / 2, point.second * (kTile + kGap) + kTile / 2});
        };
        changes.clear();
        lifts.clear();
        down(at(stroke.moves.front()));
        for (std::size_t i = 1; i < stroke.moves.size(); ++i)
            move(at(stroke.moves[i]));
        up(at(stroke.moves.back()));
        EXPECT_EQ(changes, stroke.changes);
        EXPECT_THAT(lifts, ElementsAre(stroke.changes.back()));
        grid->clear();
    }
}

TEST_F(GridTest, OnlyTheInnerSquareOfATileIsHitSoThatDiagonalsPass) {
    makeGrid("ABCD");
    // The point is 40 from the centre of a tile that reaches 50, so it lies on the tile but
    // outside the part that reacts.
    tap(cell(0, 0) + Vec2{40, 0});
    EXPECT_THAT(lifts, IsEmpty());

    // The stroke runs 20 below the diagonal through the centres of C and B. Its nearest point to D
    // is 45 away both across and up, which is on D's tile but must not select it.
    drag(cell(0, 0) - Vec2{190, 210}, cell(1, 1) + Vec2{10, -10}, 60);
    EXPECT_THAT(changes, ElementsAre("C", "CB"));
}

TEST_F(GridTest, TakesNoSwipeWhileSwitchedOff) {
    makeGrid("ABCD");
    grid->touchEnabled = false;
    swipe({{0, 0}, {1, 0}});
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_THAT(lifts, IsEmpty());
}

TEST_F(GridTest, ALiftIsAnnouncedOnceAlsoWhereATileFellIntoAFoundTilesCell) {
    // The selected pack has boards of 2 while this test uses 3. If the two were equal, a board
    // that wrongly took its size from the pack would pass unnoticed.
    ASSERT_EQ(GameData::getMainCategoryItem()->gridSize, 2) << "the board must not go by the selected pack";
    makeGrid("ABCDEFGHI");
    take({{1, 0}, {2, 0}});
    grid->collapse();
    run(0.3f);
    swipe({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_THAT(lifts, ElementsAre("GEF"));
}

TEST_F(GridTest, TilesFallIntoHolesAndTheLastToLandSwitchesTouchesOn) {
    makeGrid("ABCDEFGHI");
    grid->touchEnabled = false;
    // B is in the top row, so nothing falls, and with no tile landing nothing switches touches on
    // again.
    take({{1, 2}});
    EXPECT_THAT(grid->collapse(), IsEmpty());
    run(0.3f);
    EXPECT_FALSE(grid->touchEnabled);

    take({{0, 0}, {0, 1}, {2, 0}});
    std::string fallen;
    const std::vector<LetterButton*> tiles = grid->collapse();
    for (const LetterButton* tile : tiles)
        fallen += tile->letter + std::to_string(tile->rowHistory.at(0)) + std::to_string(tile->row) + " ";
    // Each entry is the letter, its old row and its new row: A drops from row 2 to 0 past the two
    // tiles taken below it. The order is by column, then from the bottom up.
    EXPECT_EQ(fallen, "A20 F10 C21 ");
    run(0.1f);
    EXPECT_FALSE(grid->touchEnabled);
    run(0.2f);
    EXPECT_TRUE(grid->touchEnabled);
    for (const LetterButton* tile : tiles)
        EXPECT_EQ(tile->position(), grid->cellCentre(tile->column, tile->row));

    EXPECT_FALSE(grid->isSubCategoryCompletelySolved());
    // These are the cells after the fall: A now stands at 0, 0, F at 2, 0 and C at 2, 1. Using the
    // old places would leave tiles behind.
    take({{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}});
    EXPECT_TRUE(grid->isSubCategoryCompletelySolved());
}

TEST_F(GridTest, FindsEveryPathInOrderAndUsesNoCellTwice) {
    makeGrid("XXXXXXABA");
    EXPECT_THAT(grid->findLetterPositions("ABA"),
                ElementsAre(LetterPath{{0, 0}, {1, 0}, {2, 0}}, LetterPath{{2, 0}, {1, 0}, {0, 0}}));
    // "BAB" would need the only B twice, and "AA" fails because the two A tiles are not
    // neighbours.
    for (const char* word : {"", "Q", "BAB", "AA"})
        EXPECT_THAT(grid->findLetterPositions(word), IsEmpty()) << word;
}

TEST_F(GridTest, PathsFollowTheTilesThatHaveFallen) {
    makeGrid("КЖЖДОЖАЖТ");
    EXPECT_THAT(grid->findLetterPositions("КОТ"), ElementsAre(LetterPath{{0, 2}, {1, 1}, {2, 0}}));
    take({{0, 1}, {0, 0}});
    // Taken tiles drop out of the search at once, even before collapse() moves К down to row 0.
    EXPECT_THAT(grid->findLetterPositions("ДА"), IsEmpty());
    grid->collapse();
    EXPECT_THAT(grid->findLetterPositions("КОТ"), ElementsAre(LetterPath{{0, 0}, {1, 1}, {2, 0}}));
}

TEST_F(GridTest, ATileThatWasMovedAwayOutlivesItsBoardSafely) {
    makeGrid("ABCD");
    // The point must be worked out before clear(), since cell() asks the board, which is gone
    // afterwards.
    const Vec2 point = cell(0, 0);
    scene()->addChild(grid->tileAt(0, 0));
    grid->clear();
    step();
    tap(point);
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(GridTest, EverySizeFliesInCallsBackOnceAndEndsAtRest) {
    for (const auto& [size, callbackFrame] : {std::pair{2, 25}, {3, 25}, {4, 35}, {5, 35}, {6, 46}, {7, 46}}) {
        SCOPED_TRACE(size);
        makeGrid(std::string(size * size, 'A'), true);
        int frame = 0;
        std::vector<int> calls;
        grid->appear([&] { calls.push_back(frame); });
        // `frame` is raised after each step, so the callback notes the index of the step it ran
        // in. Size 2 calls back in step 25 and makes its last update in step 45, which is 20
        // later.
        for (; grid->isUpdating(); ++frame)
            step();
        EXPECT_THAT(calls, ElementsAre(callbackFrame));
        EXPECT_EQ(frame - 1, callbackFrame + 20);
        for (const LetterButton* tile : grid->allTiles) {
            EXPECT_EQ(tile->position(), tile->homePosition);
            EXPECT_EQ(tile->scale(), 1);
            EXPECT_EQ(tile->opacity(), 255);
        }
        grid->clear();
    }
}

TEST_F(GridTest, TilesStartRingByRingFromTheirOwnSide) {
    // The upper left quarters: the length of each tile's track, its start frame and its direction.
    const std::pair<int, const char*> quarters[] = {
        {6, "35:31/6 34:27/6 34:23/6 34:27/6 35:20/6 34:17/6 34:23/6 34:17/6 35:10/6 "},
        {7, "35:31/6 34:27/6 34:23/6 33:22/2 34:27/6 35:20/6 34:17/6 33:14/2 "
            "34:23/6 34:17/6 35:10/6 33:7/2 33:22/1 33:14/1 33:7/1 39:0/0 "},
    };
    for (const auto& [size, expected] : quarters) {
        makeGrid(std::string(size * size, 'A'), true);
        grid->appear({});
        std::ostringstream plan;
        for (int row = size - 1; row >= size / 2; --row) {
            for (int column = 0; column <= (size - 1) / 2; ++column) {
                const LetterButton* tile = grid->tileAt(column, row);
                plan << tile->track->size() << ':' << tile->startFrame << '/' << static_cast<int>(tile->direction)
                     << ' ';
            }
        }
        EXPECT_EQ(plan.str(), expected);
    }

    makeGrid("ABCDEFGHI", true);
    grid->appear({});
    step(11);
    for (const LetterButton* tile : grid->allTiles) {
        // Dividing by the distance between cells gives -1, 0 or 1 on each axis. A corner tile such
        // as A must then be 33.6 out both ways, an edge tile 37 out one way, and the centre tile
        // at home.
        const Vec2 outwards = (tile->homePosition - grid->centre()) / (kTile + kGap);
        const float reach = outwards.x != 0 && outwards.y != 0 ? 0.336f : 0.37f;
        EXPECT_LT((tile->position() - tile->homePosition - outwards * reach * kTile).length(), 0.2f) << tile->letter;
    }
}

TEST_F(GridTest, ABoardOfAnotherSizeAppearsAtOnceAndStillCallsBack) {
    for (const int size : {1, 8}) {
        makeGrid(std::string(size * size, 'A'), true);
        int calls = 0;
        grid->appear([&] { ++calls; });
        // Checked before any step: sizes outside 2 to 7 must be fully visible as soon as appear()
        // returns.
        EXPECT_EQ(grid->allTiles.back()->scale(), 1);
        EXPECT_EQ(grid->allTiles.back()->opacity(), 255);
        step(3);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(GridTest, MayBeClearedFromItsOwnCallback) {
    makeGrid("ABCD", true);
    grid->appear([this] { grid->clear(); });
    run(1);
    // The callback has removed the board that called it, so the test searches the scene and leaves
    // the `grid` pointer alone.
    EXPECT_EQ(find<Grid>(), nullptr);
}

} // namespace
