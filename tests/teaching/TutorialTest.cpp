/*
 * Runs the first-run tutorials by following the hand, skipping, touching the wrong things,
 * crashing and relaunching, and checks that the game stays playable and that the free hints cost
 * nothing. A lesson borrows nodes of the play screen and must give them back, so the fixture notes
 * the remaining hints when a lesson opens and later compares both the hints and the place of each
 * borrowed node. The device suite checks the whole course and the tooltips on several screens and
 * languages; the other tests use the default device and look at single moments.
 */
#include "board/CategoryDisplay.h"
#include "board/Grid.h"
#include "board/LetterBox.h"
#include "board/WordBoxes.h"
#include "core/GameData.h"
#include "core/HintManager.h"
#include "core/Language.h"
#include "core/SavedValues.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Settings.h"
#include "harness/Navigating.h"
#include "harness/Playing.h"
#include "menus/levels/LevelView.h"
#include "menus/start/StartScene.h"
#include "scenes/dialogs/Toast.h"
#include "scenes/top_panel/CoinView.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"
#include "support/Fixtures.h"
#include "support/Following.h"
#include "teaching/tutorial/TutorialViewGameScene.h"

#include <algorithm>

using namespace engine;
using following::followHand;

namespace {

// Two opposite corners are enough, as both rectangles are upright.
bool holds(const Rect& outer, const Rect& inner) {
    return outer.contains({inner.x, inner.y}) && outer.contains({inner.right(), inner.top()});
}

// Rectangles that only touch don't overlap: with one from 0 to 10 and the other from 10 to 20, the
// test 10 < 10 fails.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

class TutorialTest : public GameTest {
protected:
    TutorialView* tutorial() const { return following::tutorial(*this); }
    TutorialViewGameScene* lesson() const { return dynamic_cast<TutorialViewGameScene*>(tutorial()); }
    GameScene* play() const { return playing::screen(*this); }

    /// A level of the first pack, as its lesson starts.
    void openLesson(int level) {
        // Only the first call launches. Later calls open another level in the running game, so a
        // test may go through several lessons.
        if (!launched)
            launchBlank();
        launched = true;
        // A skipped lesson marks the whole tutorial as viewed, so this is cleared before the level
        // opens; otherwise its lesson wouldn't come.
        CommonScene::tutorial_viewed = false;
        playing::openLevel(*this, 1, level);
        // The reference for later checks that the lesson's hint was free. It must be read before
        // the hint is pressed.
        coins = HintManager::getRemaining();
    }

    void leaveLevel() {
        stage().pop();
        step();
    }

    // Levels 2, 3 and 4 each teach one hint. Level 1 teaches none, and passing it would press the
    // hint of level 4.
    void pressLessonHint(int level) {
        playing::pressHint(*this, level == 2   ? HintType::SingleLetter
                                  : level == 3 ? HintType::WholeWord
                                               : HintType::WordAndLocation);
    }

    int pressedTiles() const {
        return static_cast<int>(
            std::ranges::count_if(play()->grid->allTiles, [](auto& tile) { return tile->selected; }));
    }

    // Checks that everything the lesson may have lifted is back under its own parent, in its
    // normal state, with no hint spent. A failed ASSERT leaves only this function, so the calling
    // test still goes on.
    void expectPlayScreenRestored() {
        ASSERT_FALSE(tutorial());
        // Comes before the checks that use these nodes, so that one lost along with the tutorial
        // fails here and isn't dereferenced.
        ASSERT_TRUE(play()->grid && play()->wordBoxes && play()->categoryDisplay);
        EXPECT_EQ(play()->grid->parent(), play()->contentLayout);
        EXPECT_EQ(play()->grid->zOrder(), GameScene::kGridZ);
        EXPECT_EQ(play()->wordBoxes->parent(), play()->contentLayout);
        EXPECT_EQ(play()->categoryDisplay->parent(), play()->topPanel);
        for (const Button* button : {play()->singleHintBtn, play()->multipleHintBtn, play()->revealWordAndLocBtn}) {
            EXPECT_EQ(button->parent(), play()->footer);
            EXPECT_TRUE(button->isEnabled());
            EXPECT_EQ(button->scale(), 1);
        }
        for (const LetterButton* tile : play()->grid->allTiles)
            EXPECT_TRUE(!tile->selected && tile->scale() == 1);
        EXPECT_TRUE(play()->backStack.empty());
        EXPECT_TRUE(playing::takesSwipes(*this));
        EXPECT_EQ(HintManager::getRemaining(), coins);
    }

    bool launched = false;
    int coins = 0;
};

struct Device {
    const char* language;
    Size screen;
    float cutout = 0;
};

constexpr Size kTallPhone{1080, 2340};
constexpr Size kSmallPhone{540, 960};

class TutorialOnDeviceTest : public TutorialTest, public testing::WithParamInterface<Device> {
protected:
    TutorialOnDeviceTest() {
        options().language = GetParam().language;
        options().screen = GetParam().screen;
        options().cutout = GetParam().cutout;
    }

    /// Waits for a tooltip with that text, and sees that it points at the target from the free space beside it.
    void expectToolTip(int text, const Rect& target) {
        const Node* label = nullptr;
        // The condition also keeps the label it finds, for the check below that the box holds it.
        ASSERT_TRUE(runUntil([&] { return (label = findText(Language::getLabel(text))) != nullptr; }));
        const Rect box = lesson()->tooltip->worldBounds();
        const Vec2 tip = lesson()->toolTipTip;
        // The box may lie on either side of its target. This decides which edge the tip must touch
        // and from which side the gap is measured.
        const bool above = box.y >= target.top();

        EXPECT_TRUE(holds(Rect::of(visibleSize()), box));
        EXPECT_TRUE(holds(box, label->worldBounds()));
        std::vector<Rect> taken = {play()->grid->worldBounds(), target, play()->topPanel->coinView->worldBounds()};
        // The flag counts as taken space only for a box below its target.
        if (!above)
            taken.push_back(play()->progressState()->getFlag()->worldBounds());
        for (const Rect& other : taken)
            EXPECT_FALSE(overlap(box, other)) << "over what lies at " << other.x << ", " << other.y;

        EXPECT_NEAR(tip.x, target.centre().x, 1);
        EXPECT_NEAR(tip.y, above ? target.top() : target.y, 1);
        EXPECT_TRUE(box.x < tip.x && tip.x < box.right());
        // The pointer spans the gap between the box and the tip, and no more.
        const float gap = above ? box.y - tip.y : tip.y - box.top();
        // For a target 50 high, the gap must lie between 10 and 50: wide enough for a pointer to
        // show, yet close to what it explains.
        EXPECT_GT(gap, 0.2f * target.height);
        EXPECT_LT(gap, target.height);
    }
};

TEST_P(TutorialOnDeviceTest, TheHandLeadsANewPlayerThroughFourLevelsForFree) {
    ASSERT_TRUE(launchToStartScreen());
    coins = HintManager::getRemaining();
    ASSERT_TRUE(following::completeTutorial(*this));
    // The course ends with level 4 solved, and the game then moves on to level 5 by itself,
    // without a lesson.
    ASSERT_TRUE(runUntil([&] { return GameData::getSubCategoryItem()->level == 5; }));
    ASSERT_TRUE(playing::awaitBoard(*this));

    EXPECT_FALSE(tutorial());
    EXPECT_EQ(GameData::getMainCategoryItem()->completed, 4);
    EXPECT_EQ(HintManager::getRemaining(), coins);
    // The next launch is like a new process, so only a stored flag can keep the tutorial from
    // coming back.
    shutDown();
    ASSERT_TRUE(launchToStartScreen());
    EXPECT_FALSE(tutorial());
}

TEST_P(TutorialOnDeviceTest, ToolTipsPointAtTheirTargetsAndTheSkipButtonCoversNoButton) {
    openLesson(1);
    expectToolTip(Text::kTutorialClue, play()->categoryDisplay->worldBounds());
    // The skip button lies over the play screen, and it must not hide the hints that the later
    // lessons ask for.
    for (const Node* button : {play()->singleHintBtn, play()->multipleHintBtn, play()->revealWordAndLocBtn})
        EXPECT_FALSE(overlap(tutorial()->skipButton->worldBounds(), button->worldBounds()));

    for (int level = 2; level <= 4; ++level) {
        SCOPED_TRACE(level);
        leaveLevel();
        openLesson(level);
        const Node* word = play()->wordBoxes->getLetterWrapperByIndex(0);
        const Rect first = word->childTagged(0)->worldBounds();
        // The whole word's tooltips point on from the first letter, a slot's width to its right.
        const Rect beside{first.x + 1.5f * first.width, first.y, first.width, first.height};
        pressLessonHint(level);
        if (level == 2)
            expectToolTip(Text::kTutorialFirstLetter, first);
        else
            expectToolTip(level == 3 ? Text::kTutorialWholeWord : Text::kTutorialWordPath, beside);
        // On level 4 a second tooltip follows from the same press of the hint, and points at the
        // dot of the word.
        if (level == 4)
            expectToolTip(Text::kTutorialDot, word->childTagged(WordBoxes::kDotTag)->worldBounds());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialOnDeviceTest,
                         testing::Values(Device{"en", kPhone}, Device{"de", kPhone}, Device{"fr", kTablet},
                                         Device{"ru", kTablet}, Device{"es", kTallPhone, 90}, Device{"it", kPhone},
                                         Device{"pt", kTallPhone, 90}, Device{"tr", kPhone}, Device{"tr", kTablet},
                                         Device{"de", kSmallPhone}, Device{"ru", kSmallPhone}),
                         [](const auto& info) {
                             // Some languages come with two screens, so the width is added to keep
                             // the test names unique, as in de_540 for the small phone.
                             return std::string(info.param.language) + "_" +
                                    std::to_string(static_cast<int>(info.param.screen.width));
                         });

TEST_F(TutorialTest, SkippingALessonAtAnyMomentLeavesAPlayableLevel) {
    struct Moment {
        int level;
        bool hintPressed;
        float seconds;
    };
    // Each moment gives the level, whether its hint is pressed first, and the seconds to wait
    // before the skip. Where a hint is pressed, the time counts from the press.
    constexpr Moment kMoments[] = {
        {1, false, 0}, {1, false, 1},   {1, false, 2.3f}, {1, false, 2.7f}, {1, false, 5.7f},
        {2, false, 0}, {2, false, 1},   {2, true, 0},     {2, true, 0.15f}, {2, true, 0.8f},
        {2, true, 3},  {3, true, 0.1f}, {3, true, 4},     {4, false, 0.5f}, {4, true, 0.1f},
        {4, true, 1},  {4, true, 4},    {4, true, 6},     {4, true, 9.4f},  {4, true, 10.5f},
    };
    bool byKey = false;
    for (const auto& [level, hintPressed, seconds] : kMoments) {
        SCOPED_TRACE(testing::Message() << "level " << level << " after " << seconds << " s");
        openLesson(level);
        if (hintPressed)
            pressLessonHint(level);
        run(seconds);
        byKey = !byKey;
        // The ways to skip take turns: the first moment uses the back key, the second the button,
        // and so on. While the button is disabled, the key takes its place.
        if (!byKey && tutorial()->skipButton->isEnabled())
            tap(tutorial()->skipButton);
        else
            back();
        ASSERT_TRUE(tutorial()->isClosing());
        step();
        // A second press while the lesson is closing must neither skip again nor leave the level.
        back();
        run(1.5f);

        expectPlayScreenRestored();
        EXPECT_TRUE(TutorialView::wasTutorialViewed());
        // No listed time falls between 0.15 s and 0.8 s, so 0.2 s parts the skips that come before
        // the hint is given from those after it. On level 2, a skip after 0.15 s must leave no
        // letter stored and one after 0.8 s a single letter; levels 3 and 4 give a word of four.
        const bool delivered = hintPressed && seconds > 0.2f;
        EXPECT_EQ(sqlInt("SELECT SUM(hint_count) FROM words"), !delivered ? 0 : level == 2 ? 1 : 4);
        EXPECT_EQ(sqlInt("SELECT SUM(loc_hint) FROM words"), delivered && level == 4);
        EXPECT_TRUE(playing::solveLevel(*this));
        leaveLevel();
        // The sums above run over all words, so what this round has stored must be cleared before
        // the next one.
        sql("UPDATE words SET hint_count = 0, loc_hint = 0 WHERE hint_count > 0");
    }
}

TEST_F(TutorialTest, AFreeHintIsStoredBeforeItIsShownAndLeavesTheNextHintWhereItWas) {
    struct Lesson {
        int level;
        int letters;
        bool location;
    };
    for (const auto& [level, letters, location] : {Lesson{2, 1, false}, Lesson{3, 4, false}, Lesson{4, 4, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        openLesson(level);
        const Word& word = GameData::wordsToFind.front();
        // The ids are copied before the crash, and `word` isn't used after it, since the relaunch
        // loads the game's data anew.
        const std::string id = std::to_string(word.id);
        const std::string levelId = std::to_string(GameData::getSubCategoryItem()->id);
        // The index of the level's next hint. A free hint must leave it alone, or the hints bought
        // later would start from another place.
        const int next = sqlInt("SELECT hint_index FROM sub_category WHERE id = " + levelId);
        pressLessonHint(level);
        ASSERT_TRUE(runUntil([&] { return word.hintCount == letters; }));
        // The crash comes in the very step in which the count in memory changes, so the letters
        // can be found afterwards only if they were stored by then.
        crash();
        // `launched` is still true, so the next openLesson goes on in this launch.
        launchBlank();

        EXPECT_EQ(sqlInt("SELECT hint_count FROM words WHERE id = " + id), letters);
        EXPECT_EQ(sqlInt("SELECT loc_hint FROM words WHERE id = " + id), location);
        EXPECT_EQ(sqlInt("SELECT hint_index FROM sub_category WHERE id = " + levelId), next);
        EXPECT_EQ(HintManager::getRemaining(), coins);
    }
}

TEST_F(TutorialTest, AFingerThatStaysOnTheFreeHintOverASkipBuysNothing) {
    openLesson(2);
    const Vec2 button = play()->singleHintBtn->worldBounds().centre();
    down(button);
    // The skip comes while the finger is down. By the time it lifts, the real button is back under
    // it, and that must not count as a press on a hint with a price; the remaining hints are
    // compared at the end.
    back();
    run(1);
    up(button);
    run(1);
    expectPlayScreenRestored();
}

TEST_F(TutorialTest, SkippingOnTheStartScreenAtAnyMomentLeavesTheWayIntoTheLevelOpen) {
    constexpr std::pair<int, float> kTapsAndSeconds[] = {{0, 0},    {0, 1},     {1, 0.1f}, {2, 0},
                                                         {2, 0.6f}, {2, 0.75f}, {2, 2}};
    for (const auto& [taps, seconds] : kTapsAndSeconds) {
        SCOPED_TRACE(testing::Message() << taps << " taps and " << seconds << " s");
        // The skip of the round before was stored, so the setting is cleared while the game is
        // shut down, before the launch reads it.
        Settings(dataDir()).setBool(SavedValues::kTutorialViewedKey, false);
        ASSERT_TRUE(launchToStartScreen());
        for (int i = 0; i < taps; ++i)
            ASSERT_TRUE(followHand(*this));
        // While input is disabled the back key might go unheard, so the seconds are counted from
        // when it is enabled.
        ASSERT_TRUE(awaitInput());
        run(seconds);
        back();
        back();
        run(1.5f);

        EXPECT_FALSE(tutorial());
        EXPECT_TRUE(TutorialView::wasTutorialViewed());
        EXPECT_TRUE(find<StartScene>()->playBtn->isEnabled());
        // Each tap of the hand has already gone one step of the way. After none, the level
        // selection and the pack must still be opened; after one, only the pack; after two,
        // neither, and the level can be started at once.
        ASSERT_TRUE(taps > 0 || openLevelSelection(*this));
        ASSERT_TRUE(taps > 1 || openPack(*this, 0));
        ASSERT_TRUE(startLevel(*this, 0));
        EXPECT_FALSE(tutorial());
        shutDown();
    }
}

TEST_F(TutorialTest, OnlyTheLiftedCardAnswersAndItKeepsItsPlace) {
    ASSERT_TRUE(launchToStartScreen());
    ASSERT_TRUE(followHand(*this));
    const StartScene* start = find<StartScene>();
    // The second round needs the tap on the card at the end of the first, which opens the pack.
    for (const LevelView::State state : {LevelView::State::PackList, LevelView::State::PackOpen}) {
        run(1.5f);
        const CustomListView* list =
            state == LevelView::State::PackList ? start->levelView->mainList : start->levelView->subList;
        const ListItem* card = list->getItemAt(0);
        // Where the card would lie if it were still in its list: at its own resting height, and at
        // the x of its neighbour. The card now belongs to the tutorial, so the places are compared
        // in world coordinates.
        const Vec2 place = list->container->toWorld({list->getItemAt(1)->x(), card->restY});
        const Vec2 below = list->getItemAt(1)->worldBounds().centre();
        ASSERT_EQ(card->parent(), tutorial());

        // Tries to scroll the list by the lifted card and by its neighbour, then taps the
        // neighbour and the play button. None of it may change the state or move a card.
        drag(card->worldBounds().centre(), below);
        drag(below, card->worldBounds().centre());
        tap(below);
        tap(start->playBtn);
        run(0.5f);
        EXPECT_EQ(start->levelView->state(), state);
        EXPECT_NEAR((card->worldPosition() - place).length(), 0, 0.01f);
        EXPECT_EQ(list->getItemAt(1)->worldBounds().centre(), below);
        tap(card);
    }
    // The level is already on its way, so this press must not count as a skip: the lesson still
    // has to appear.
    back();
    ASSERT_TRUE(playing::awaitBoard(*this));
    EXPECT_TRUE(lesson());
}

TEST_F(TutorialTest, TheDemonstrationGivesWayToThePlayerAndReturnsAfterAWrongWord) {
    openLesson(1);
    const Grid* grid = play()->grid;
    const Vec2 tile = grid->toWorld(grid->cellCentre(0, 1));
    // In a pass, between two passes, and just before the return after a wrong word.
    const std::function<bool()> moments[] = {
        [&] { return pressedTiles() == 3; },
        [&] { return !lesson()->isSwiping() && lesson()->hand->opacity() == 255; },
        [&] { return grid->touchEnabled; },
    };
    for (const auto& moment : moments) {
        ASSERT_TRUE(runUntil(moment));
        down(grid->toWorld(grid->centre()));
        move(tile);
        run(3);
        // Only the player's own tile is left. Those that the demonstration had pressed are let go,
        // and it stays away for the 3 s that the finger is down.
        EXPECT_EQ(pressedTiles(), 1);
        EXPECT_TRUE(grid->tileAt(0, 1)->selected);
        EXPECT_EQ(lesson()->hand->opacity(), 0);
        up(tile);
    }
    // Lifting the finger ends a word of one letter, which is wrong, and the demonstration must be
    // swiping again 0.4 s later.
    run(0.4f);
    EXPECT_TRUE(lesson()->isSwiping());
}

TEST_F(TutorialTest, FindingTheWordEndsOnlyThisLesson) {
    openLesson(1);
    EXPECT_FALSE(playing::findActiveWord(*this)) << "the board is under the dim at first";
    ASSERT_TRUE(runUntil([&] { return lesson()->isSwiping(); }));
    ASSERT_TRUE(playing::findActiveWord(*this));
    // Input is forced on so that the back key gets through to the lesson as it closes. The press
    // must not turn the found word into a skip, which would mark the whole tutorial as viewed.
    input().setEnabled(true);
    back();
    ASSERT_TRUE(runUntil([&] { return !tutorial(); }));
    ASSERT_TRUE(playing::awaitBoard(*this));
    EXPECT_TRUE(lesson());
    EXPECT_FALSE(TutorialView::wasTutorialViewed());
}

TEST_F(TutorialTest, TheBoardGoesBackUnderTheDimOnlyOnceItHasFadedWhetherTheWordIsFoundOrTheLessonSkipped) {
    for (const bool skips : {false, true}) {
        for (const int level : {1, 4}) {
            SCOPED_TRACE(std::string(skips ? "skipped" : "found") + " in level " + std::to_string(level));
            openLesson(level);
            if (level > 1)
                pressLessonHint(level);
            ASSERT_TRUE(runUntil([&] { return lesson()->isSwiping(); }));
            // The nodes that this lesson has taken under itself: one of the two on level 1, and
            // both on level 4.
            std::vector<const Node*> lifted;
            for (const Node* node : {static_cast<Node*>(play()->grid), static_cast<Node*>(play()->wordBoxes)})
                if (node->parent() == tutorial())
                    lifted.push_back(node);
            ASSERT_EQ(lifted.size(), level == 1 ? 1 : 2);
            if (skips)
                back();
            else
                ASSERT_TRUE(playing::findActiveWord(*this));

            // Put back under a dim that still shows, the tiles would turn grey and then white again.
            int framesUnder = 0;
            // The tutorial is looked up anew for each frame, as it is destroyed at the end of its
            // fade; the null then ends the loop.
            while (const TutorialView* dim = tutorial()) {
                for (const Node* node : lifted)
                    if (node->parent() != dim) {
                        // Reached only for a node that has gone back while the dim still exists,
                        // which is allowed once the dim is fully transparent.
                        EXPECT_EQ(dim->opacity(), 0) << "after " << framesUnder << " frames";
                        ++framesUnder;
                    }
                step();
            }
            if (skips) {
                expectPlayScreenRestored();
            } else {
                // Shows that the loop has really seen a node back under the dim. Had both gone in
                // the same step, the check on the opacity would never have run.
                EXPECT_GT(framesUnder, 0);
                EXPECT_EQ(play()->grid->parent(), play()->contentLayout);
                EXPECT_EQ(play()->wordBoxes->parent(), play()->contentLayout);
                ASSERT_TRUE(playing::awaitBoard(*this));
            }
            leaveLevel();
        }
    }
}

TEST_F(TutorialTest, AnInterruptedTutorialGoesOnAtTheFirstUnsolvedLevelEvenWithItsHintsStored) {
    ASSERT_TRUE(launchToStartScreen());
    coins = HintManager::getRemaining();
    // Solves the levels before index 2, which are levels 1 and 2, so the tutorial has to go on at
    // level 3.
    solveLevelsBefore(*this, 0, 2);
    // Makes it look as if each word had already had its hints, the state after an interruption
    // that came once a free hint was stored.
    sql("UPDATE words SET hint_count = 4, loc_hint = 1");
    shutDown();

    ASSERT_TRUE(launchToStartScreen());
    // Three taps lead through the start screen into the level, and the fourth presses the free
    // hint there, whose letters are already stored.
    for (int tap = 0; tap < 4; ++tap) {
        ASSERT_TRUE(followHand(*this));
        run(0.5f);
    }
    EXPECT_EQ(GameData::getSubCategoryItem()->level, 3);
    EXPECT_FALSE(find<Toast>());
    EXPECT_TRUE(following::completeTutorial(*this));
    EXPECT_EQ(HintManager::getRemaining(), coins);
}

} // namespace
