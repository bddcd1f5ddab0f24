/*
 * Opens the game in windows of several shapes and compares the world bounds of its parts, then
 * resizes a running game and checks the viewport and the drawn pixels. Window size is an option
 * read at launch, so the loops set it first and shut the game down before the next size.
 */
#include "board/CategoryDisplay.h"
#include "board/Grid.h"
#include "board/WordBoxes.h"
#include "core/ConfigManager.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "harness/Playing.h"
#include "menus/side_menu/MainMenu.h"
#include "platform/SDK.h"
#include "scenes/top_panel/TopPanel.h"
#include "support/Fixtures.h"

using namespace engine;

namespace {

/// The game in windows of every shape, and in one that changes its shape.
class WindowShapeTest : public GameTest {
protected:
    GameScene* openIn(Size window, int pack) {
        options().screen = window;
        makeReturningPlayer();
        return playing::openLevel(*this, pack, 1);
    }

    static Rect shown(const Node* node) { return node->worldBounds(); }
};

constexpr Size kScreens[] = {{1280, 720}, {1920, 1080}, {720, 1280}, {540, 960}, {100, 100}, {2048, 1536}};
constexpr float kSlack = 0.5f;

TEST_F(WindowShapeTest, TheBoardLiesBetweenTheClueAndTheWordSlotsOnEveryShape) {
    for (const Size window : kScreens) {
        for (const int pack : {10, 22}) { // 5 x 5 and 7 x 7
            SCOPED_TRACE(std::to_string(int(window.width)) + "x" + std::to_string(int(window.height)) + " pack " +
                         std::to_string(pack));
            const GameScene* play = openIn(window, pack);
            run(1);
            const Rect screen = Rect::of(visibleSize());
            const Rect clue = shown(play->categoryDisplay);
            const Rect board = shown(play->grid);
            const Rect slots = shown(play->wordBoxes);
            // In these bounds y is the lower edge and top() the upper one, so the larger value
            // lies higher on the screen.
            EXPECT_LE(clue.top(), screen.top() + kSlack);
            EXPECT_LE(board.top(), clue.y + kSlack);
            EXPECT_LE(board.top(), shown(play->topPanel).y + kSlack);
            EXPECT_GE(board.y, slots.top() - kSlack);
            // Slots squeezed to no height could still pass the check above.
            EXPECT_GT(slots.height, 0);
            for (const Node* hint : {play->singleHintBtn, play->multipleHintBtn, play->revealWordAndLocBtn})
                EXPECT_LE(shown(hint).top(), slots.y + kSlack);
            EXPECT_GE(board.x, screen.x);
            EXPECT_LE(board.right(), screen.right());
            shutDown();
        }
    }
}

TEST_F(WindowShapeTest, TheVersionLiesInTheMenuUnderItsCards) {
    for (const Size window : kScreens) {
        SCOPED_TRACE(window.width);
        options().screen = window;
        makeReturningPlayer();
        ASSERT_TRUE(launchToStartScreen());
        tap(SDK::common_scene->menuBtn);
        ASSERT_TRUE(runUntil([] { return SDK::common_scene->mainMenu && input().isEnabled(); }));
        run(1);
        const MainMenu* menu = SDK::common_scene->mainMenu;
        const Node* label = findText("v " + SDK::getAppVersion());
        ASSERT_NE(label, nullptr);
        const Rect version = shown(label);
        EXPECT_GE(version.y, shown(menu).y);
        EXPECT_LE(version.top(), shown(menu->rows.front()).y);
        shutDown();
    }
}

TEST_F(WindowShapeTest, AResizedWindowShowsTheWholeGameInItsMiddleWithTheBackgroundAround) {
    openIn({720, 1280}, 2);
    // Smaller than the window that the game opened in, since an off-screen surface keeps its first size.
    resizeWindow({720, 480});
    run(1);
    ASSERT_EQ(stage().view()->frameSize(), (Size{720, 480}));
    // The game keeps its 720 by 1280 shape: 480 / 1280 = 0.375, so it becomes 720 * 0.375 = 270
    // wide, and (720 - 270) / 2 = 225 is left on either side.
    EXPECT_EQ(stage().viewport(), (Rect{225, 0, 270, 480}));
    // The background beside the game, a little darker than in it.
    const Image frame = draw();
    ASSERT_EQ(frame.width, 720);
    // Five pixels inside the game, which spans x from 225 to 495. Of the columns below, 10 and 220
    // lie to its left, 500 and 710 to its right.
    const Color inside = frame.at(230, 240);
    for (const int x : {10, 220, 500, 710}) {
        SCOPED_TRACE(x);
        const Color beside = frame.at(x, 240);
        // Both sides must show one colour at this height, up to the very edge of the game. The two
        // checks after it allow 2 colour levels for rounding.
        EXPECT_EQ(beside, frame.at(10, 240));
        EXPECT_NEAR(beside.r, 0.88 * inside.r, 2);
        EXPECT_NEAR(beside.g, 0.88 * inside.g, 2);
    }
}

} // namespace
