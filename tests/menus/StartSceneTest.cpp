/*
 * Plays the start screen, its pack list and its level lists through touches, keys, the wheel and
 * whole launches, and checks what is shown and where the player ends up. Progress is usually
 * stored before the launch, and then the selection, a pack and a level are opened in that order.
 * Packs and levels are counted from zero in the helpers, while the stored level column counts from
 * one, so row 2 is level 3. Tests that find their way back end in one shared check of the resting
 * screen.
 */
#include "menus/start/StartScene.h"
#include "core/DailyRewardManager.h"
#include "core/SavedValues.h"

#include "core/GameData.h"
#include "core/HintManager.h"
#include "core/Language.h"
#include "core/SaveRetry.h"
#include "core/SpriteBlur.h"
#include "core/StringUtil.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Settings.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "harness/Navigating.h"
#include "harness/Playing.h"
#include "menus/levels/LevelView.h"
#include "menus/levels/SubListItem.h"
#include "platform/JavaMethods.h"
#include "scenes/dialogs/Toast.h"
#include "scenes/play/GameScene.h"
#include "scenes/top_panel/TopPanel.h"
#include "support/Fixtures.h"
#include "support/Following.h"
#include "support/ForeignLock.h"
#include "support/Looks.h"
#include "teaching/tutorial/TutorialView.h"

#include <random>

using namespace engine;
using State = LevelView::State;

namespace {

class StartSceneTest : public GameTest {
protected:
    // Tests change stored progress, settings and tables before their own launch, so one launch has
    // already come and gone when a test body starts.
    StartSceneTest() {
        launchBlank();
        shutDown();
        makeReturningPlayer();
    }

    // Looked up at each call, because a rebuild replaces the screen. It can be null while a level
    // is being played.
    StartScene* screen() const { return find<StartScene>(); }
    // Null while the screen is at home, so reach through it only after the selection has been
    // opened.
    LevelView* view() const { return screen()->levelView; }
    MainListItem* packCard(int row) const { return static_cast<MainListItem*>(view()->mainList->getItemAt(row)); }

    // Both numbers count from zero: launchAt(1, 2) leaves pack 0 solved and two levels of pack 1
    // solved, so row 2 of pack 1 is the next to play.
    void launchAt(int pack, int level = 0) {
        solveLevelsBefore(*this, pack, level);
        ASSERT_TRUE(launchToStartScreen());
    }

    // Pops the play scene directly, with no key or dialog involved, then lets one second pass for
    // the screen beneath to settle.
    void leavePlay() {
        stage().pop();
        run(1);
    }

    // Text and picture are joined so that one string tells the states apart: "3/" and the total
    // for the active pack, "checkmark.png" for a solved one, and nothing for a locked one, which
    // may have no right part at all.
    static std::string progressOf(const MainListItem* card) {
        return card->rightPart ? card->rightPart->shownText() + card->rightPart->shownImage() : "";
    }

    // A row counts as pulsing while its content node has running actions. Only live rows are
    // looked at, so one that is scrolled far out of sight is not reported.
    static std::vector<int> pulsingRows(const CustomListView* list) {
        std::vector<int> rows;
        for (const ListItem* row : list->liveItems())
            if (row->contentNode->hasActions())
                rows.push_back(row->tag());
        return rows;
    }

    // Besides the missing level view, this checks that the button, the menu button and the top
    // panel are back in place, in full colour and taking input. Positions get a small tolerance
    // because animations end on rounded numbers.
    void expectHome() const {
        EXPECT_TRUE(input().isEnabled());
        EXPECT_FALSE(view());
        EXPECT_TRUE(screen()->backStack.empty());
        EXPECT_LT((screen()->playBtn->position() - screen()->centre()).length(), 0.01);
        EXPECT_EQ(screen()->playBtn->scale(), 1);
        EXPECT_EQ(screen()->playIcon->shownColor(), kWhite);
        EXPECT_NEAR(screen()->menuBtn->y(), screen()->menuBtnRestY(), 0.01);
        ASSERT_TRUE(screen()->topPanel);
        EXPECT_TRUE(screen()->topPanel->isEnabled());
        EXPECT_EQ(screen()->topPanel->shownColor().a, 255);
        EXPECT_NEAR(screen()->topPanel->worldBounds().top(), screen()->height(), 0.01);
    }
};

TEST_F(StartSceneTest, LockedRowsRefuseAndAnOpenOneStartsItsLevel) {
    launchAt(1, 2);
    ASSERT_TRUE(openLevelSelection(*this));
    // Pack 0 is solved and pack 1 is the active one, so pack 2 is the first locked row. Inside
    // pack 1, row 2 is open and row 3 is the first to refuse.
    EXPECT_FALSE(openPack(*this, 2));
    ASSERT_TRUE(openPack(*this, 1));
    EXPECT_THAT(pulsingRows(view()->subList), testing::ElementsAre(2));
    EXPECT_FALSE(startLevel(*this, 3));
    ASSERT_TRUE(startLevel(*this, 2));
    EXPECT_EQ(GameData::getMainListDataIndex(), 1u);
    EXPECT_EQ(GameData::getSubCategoryItem()->level, 3);
}

TEST_F(StartSceneTest, RecycledCardsShowTheirOwnPackAndOpenIt) {
    launchAt(12, 3);
    ASSERT_TRUE(openLevelSelection(*this));
    const std::size_t cards = findAll<MainListItem>().size();
    // The targets jump both ways, so a card that showed a locked pack must later show a solved or
    // the active one, and drop its dimming or take up the pulse.
    for (const int target : {25, 12, 0, 10}) {
        ASSERT_TRUE(scrollToRow(*this, view()->mainList, target));
        for (const MainListItem* card : findAll<MainListItem>()) {
            const int row = card->tag();
            const MainCategoryItem& pack = GameData::mainListData[row];
            EXPECT_EQ(card->title->text(), pack.label);
            EXPECT_EQ(card->icon->shownImage(), pack.flag);
            // Pack 12 is active with three levels solved. The rows before it carry the mark, and
            // the rows after it carry nothing and are dimmed.
            EXPECT_EQ(progressOf(card), row < 12 ? "checkmark.png" : row > 12 ? "" : "3/" + std::to_string(pack.total));
            EXPECT_EQ(card->title->opacity(), row > 12 ? 100 : 255);
            EXPECT_EQ(card->contentNode->hasActions(), row == 12);
        }
    }
    // The same number of cards as before the scrolling shows that they were reused and that none
    // piled up.
    EXPECT_EQ(findAll<MainListItem>().size(), cards);

    ASSERT_TRUE(openPack(*this, 10));
    EXPECT_THAT(pulsingRows(view()->subList), testing::IsEmpty());
    ASSERT_TRUE(startLevel(*this, 14));
    // The id is compared, not just the level number, because a card that kept its former pack
    // could start a level 15 that belongs elsewhere.
    EXPECT_EQ(GameData::getSubCategoryItem()->id,
              sqlInt("SELECT id FROM sub_category WHERE level = 15 AND main_cat_id = " +
                     std::to_string(GameData::mainListData[10].id)));
}

TEST_F(StartSceneTest, TheWheelScrollsThePackListAndTheLevelListByTheirRows) {
    launchAt(0);
    ASSERT_TRUE(openLevelSelection(*this));
    // Negative lines scroll down, which moves the container up: -3 lines must raise it by three
    // row steps. A step is a row's height plus the spacing, measured before the wheel turns.
    const auto expectWheelScrolls = [this](CustomListView* list, Vec2 pointer, float lines, float rows) {
        const float before = list->container->y();
        const float rowStep = list->getItemAt(list->visibleIndex)->height() + list->getSpacing();
        wheel(pointer, lines);
        run(1);
        EXPECT_NEAR(list->container->y() - before, rows * rowStep, 0.01);
    };
    const Vec2 onPacks = view()->mainList->worldBounds().centre();
    expectWheelScrolls(view()->mainList, onPacks, -3, 3);
    expectWheelScrolls(view()->mainList, onPacks, 1, -1);
    // With the pointer over the top panel the list must stay where it is, hence zero rows.
    expectWheelScrolls(view()->mainList, screen()->topPanel->worldBounds().centre(), -1, 0);

    // The wheel has left the list two rows down, three forward and one back, so it returns to the
    // top before the first pack is opened.
    ASSERT_TRUE(scrollToRow(*this, view()->mainList, 0));
    ASSERT_TRUE(openPack(*this, 0));
    const float packsAt = view()->mainList->container->y();
    expectWheelScrolls(view()->subList, view()->subList->worldBounds().centre() - Vec2{0, 100}, -2, 2);
    // The wheel over the level list must not also move the pack list behind it.
    EXPECT_EQ(view()->mainList->container->y(), packsAt);
}

TEST_F(StartSceneTest, LevelCardsShowTheirGridInTheFontOfItsSizeAndTheirNumberAndAreMarkedOrDimmed) {
    // The first pack of each size; all before the last are solved, and the last up to its third level.
    const struct {
        int pack, gridSize;
        const char* font;
    } packs[]{{0, 2, "ubuntu_medium_12.fnt"}, {1, 3, "ubuntu_medium_10.fnt"}, {4, 4, "ubuntu_medium_10.fnt"},
              {9, 5, "ubuntu_medium_8.fnt"},  {15, 6, "ubuntu_medium_8.fnt"}, {21, 7, "ubuntu_medium_6.fnt"}};
    constexpr int kSolvedInLastPack = 2;
    launchAt(packs[std::size(packs) - 1].pack, kSolvedInLastPack);
    ASSERT_TRUE(openLevelSelection(*this));

    for (const auto& [pack, gridSize, font] : packs) {
        SCOPED_TRACE(testing::Message() << "pack " << pack);
        ASSERT_EQ(GameData::mainListData[pack].gridSize, gridSize);
        ASSERT_TRUE(openPack(*this, pack));
        // Comparing addresses works only because the loop binds by reference. Bound by value, the
        // pack would be a copy and never match.
        const bool lastPack = &pack == &packs[std::size(packs) - 1].pack;
        const std::vector<ListItem*> cards = view()->subList->liveItems();
        ASSERT_FALSE(cards.empty());
        for (const ListItem* card : cards) {
            const int level = card->tag() + 1;
            SCOPED_TRACE(testing::Message() << "level " << level);
            // In the last pack levels 1 and 2 are solved, level 3 is open without a mark, and
            // level 4 and later are dimmed. In the earlier packs every level is solved.
            const bool solved = !lastPack || level <= kSolvedInLastPack;
            const bool open = solved || level == kSolvedInLastPack + 1;

            const std::vector<Label*> titles = allBelow<Label>(card);
            ASSERT_EQ(titles.size(), 1u);
            EXPECT_EQ(titles[0]->text(), Language::getLabel(Text::kLevel) + " " + std::to_string(level));
            EXPECT_EQ(titles[0]->shownColor().a, open ? 255 : 100);
            EXPECT_EQ(picturesAndTexts(card).count("checkmark.png"), solved ? 1u : 0u);

            // The letters fill the rows from the top left, a cell apart, in a square as high as the card.
            const std::string grid = sql("SELECT grid_text FROM sub_category WHERE level = " + std::to_string(level) +
                                         " AND main_cat_id = " + std::to_string(GameData::mainListData[pack].id));
            const std::vector<BitmapLabel*> letters = allBelow<BitmapLabel>(card);
            ASSERT_EQ(letters.size(), static_cast<std::size_t>(gridSize * gridSize));
            // One cell more than the letters in a row leaves a margin on both sides. With size 4
            // and a card 100 high a cell is 20: letter 0 sits at (20, 80) and letter 5, in the
            // second row and column, at (40, 60).
            const float cell = card->height() / static_cast<float>(gridSize + 1);
            for (int index = 0; index < gridSize * gridSize; ++index) {
                const BitmapLabel* letter = letters[index];
                const Vec2 place{cell * static_cast<float>(index % gridSize + 1),
                                 cell * static_cast<float>(gridSize - index / gridSize)};
                EXPECT_EQ(letter->tag(), index);
                EXPECT_EQ(letter->shownText(), StringUtil::characterAt(grid, index));
                EXPECT_LT((letter->position() - place).length(), 0.01f) << "letter " << index;
                // The font is checked through its measure: a fresh label with the same letter in
                // the expected font must come out equally large.
                EXPECT_EQ(letter->size(), BitmapLabel::create(letter->shownText(), font)->size());
                EXPECT_EQ(letter->shownColor().a, open ? 255 : 100);
            }
            EXPECT_EQ(letters[0]->parent()->size(), Size(card->height(), card->height()));
        }
        // Returns to the pack list, from which the next pack is opened.
        back();
        ASSERT_TRUE(awaitInput());
    }
}

TEST_F(StartSceneTest, TheArrowAndTheKeyCloseThePackFirstAndThenTheSelection) {
    launchAt(0);
    // While the selection is open the play button serves as the arrow back. The screen is asked
    // for at each call, not captured once.
    const std::function<void()> waysBack[] = {[&] { tap(screen()->playBtn); }, [&] { back(); }};
    for (const auto& goBack : waysBack) {
        ASSERT_TRUE(openLevelSelection(*this));
        const Rect place = packCard(0)->worldBounds();
        const std::size_t children = view()->children().size() + 1; // the level list is still to come
        // The second round would add another child if the level list were made anew at each
        // opening. The count allows for just one.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(openPack(*this, 0));
            goBack();
            ASSERT_TRUE(awaitInput());
        }
        EXPECT_EQ(view()->children().size(), children);
        EXPECT_TRUE(packCard(0)->isShown());
        EXPECT_NEAR(packCard(0)->worldBounds().y, place.y, 0.01);
        EXPECT_FALSE(find<SubListItem>());

        goBack();
        ASSERT_TRUE(awaitInput());
        expectHome();
    }
    // At home with nothing on the back stack, the key must change nothing.
    back();
    expectHome();
}

TEST_F(StartSceneTest, GoingBackWhileAPackOpensClosesTheWholeSelection) {
    launchAt(0);
    // The key comes at different moments of the opening, from right after the tap to 41 frames
    // later. One press must close both the pack and the selection.
    for (const int frames : {0, 10, 20, 41}) {
        ASSERT_TRUE(openLevelSelection(*this));
        tap(packCard(0));
        step(frames);
        back();
        ASSERT_TRUE(awaitInput());
        expectHome();
    }
}

TEST_F(StartSceneTest, ComingBackFromPlayShowsThePackThatIsActiveNow) {
    launchAt(0);
    ASSERT_TRUE(enterLevel(*this));
    // Progress moves to pack 15 while a level of pack 0 is being played, so the selection must
    // drop the pack it was opened on and show the new one.
    solveLevelsBefore(*this, 15, 9);
    leavePlay();

    ASSERT_EQ(view()->state(), State::PackOpen);
    const MainCategoryItem& pack = GameData::mainListData[15];
    EXPECT_EQ(view()->tempMainItem->title->text(), pack.label);
    EXPECT_EQ(progressOf(view()->tempMainItem), "9/" + std::to_string(pack.total));
    EXPECT_THAT(pulsingRows(view()->subList), testing::ElementsAre(9));
    // There is one entry, although two presses of back lie between an open pack and home.
    EXPECT_EQ(screen()->backStack.size(), 1u);

    // Here the view is refreshed in place, without a trip through play, and the pulse must move on
    // by one row.
    solveLevelsBefore(*this, 15, 10);
    view()->refresh();
    EXPECT_THAT(pulsingRows(view()->subList), testing::ElementsAre(10));
    ASSERT_TRUE(startLevel(*this, 10));
    leavePlay();
    for (int level = 0; level < 2; ++level) {
        back();
        ASSERT_TRUE(awaitInput());
    }
    expectHome();
}

TEST_F(StartSceneTest, WhatAnotherProgramKeepsFromBeingReadIsWaitedForToldAndShownOnceItCanBeRead) {
    launchAt(1, 2);
    ASSERT_TRUE(openLevelSelection(*this));
    std::optional<ForeignLock> lock;
    const auto hold = [&] { lock.emplace(dataDir(), ForeignLock::Kind::Exclusive); };
    // Each step waits on the lock, then goes on as it would have without it.
    const struct {
        const char* name;
        std::function<void()> step;
        std::function<bool()> done;
    } steps[] = {
        {"opening a pack",
         [&] {
             hold();
             ASSERT_TRUE(openPack(*this, 0));
         },
         [&] { return !view()->subList->liveItems().empty(); }},
        {"starting a level",
         [&] {
             back();
             ASSERT_TRUE(runUntil([&] { return view()->state() == State::PackList && input().isEnabled(); }));
             ASSERT_TRUE(openPack(*this, 1));
             ListItem* level = scrollToRow(*this, view()->subList, 2);
             ASSERT_TRUE(level);
             // The lock is taken only after the row has been found and scrolled to, so that the
             // start of the level is what meets it.
             hold();
             tap(level);
         },
         [&] { return find<GameScene>() != nullptr; }},
        {"coming back from play",
         [&] {
             ASSERT_TRUE(awaitInput());
             hold();
             leavePlay();
         },
         [&] { return !view()->subList->liveItems().empty(); }},
    };
    // The steps build on one another and must keep their order: the second goes back from the pack
    // the first opened, and the third leaves the level the second started. Inside this loop the
    // name step hides the fixture's method for advancing frames.
    for (const auto& [name, step, done] : steps) {
        SCOPED_TRACE(name);
        step();
        // At half the patience the work is still waiting and nothing is said. The notice must then
        // come within twice the patience, while the work remains undone.
        run(SaveRetry::kPatience / 2);
        EXPECT_FALSE(done());
        EXPECT_FALSE(findLabel(Text::kNotReadInUse)) << "a moment's hold is not told";
        ASSERT_TRUE(runUntil([&] { return findLabel(Text::kNotReadInUse); }, 2 * SaveRetry::kPatience));
        EXPECT_FALSE(done());

        // Once the lock is gone, the waiting work must finish by itself within a second, with no
        // new touch.
        lock.reset();
        ASSERT_TRUE(runUntil(done, 1));
        EXPECT_TRUE(runUntil([&] { return !findLabel(Text::kNotReadInUse); }, 1)) << "taken back";
    }
    // Level 3 of pack 1 was the one started, so the selection must come back to that pack with row
    // 2 pulsing.
    EXPECT_EQ(GameData::getSubCategoryItem()->level, 3);
    EXPECT_EQ(view()->tempMainItem->title->text(), GameData::mainListData[1].label);
    EXPECT_THAT(pulsingRows(view()->subList), testing::ElementsAre(2));
    EXPECT_THAT(view()->mainList->liveItems(), testing::SizeIs(testing::Gt(1u))) << "the packs are kept";
}

TEST_F(StartSceneTest, ALockThatEndsAsItsNoticeDropsInLeavesNoEmptyToastOverTheLevels) {
    launchAt(1, 2);
    ASSERT_TRUE(openLevelSelection(*this));
    int onItsWay = 0;
    for (const int frames : {80, 90, 100}) { // from the tap on the pack to the lock's end
        SCOPED_TRACE(frames);
        std::optional<ForeignLock> lock(std::in_place, dataDir(), ForeignLock::Kind::Exclusive);
        ListItem* card = scrollToRow(*this, view()->mainList, 0);
        ASSERT_TRUE(card);
        tap(card);
        step(frames - 1);
        ASSERT_FALSE(findLabel(Text::kNotReadInUse)) << "not shown yet";
        // Counts the rounds in which the toast already exists while its label cannot be found yet,
        // the moment this test is about.
        onItsWay += find<Toast>() != nullptr;
        lock.reset();

        // The limit is short on purpose: a toast or blur that played out its full course over the
        // loaded levels would overrun it.
        EXPECT_TRUE(runUntil([&] { return !find<Toast>() && !find<SpriteBlur>(); }, 0.15f))
            << "nothing hides the levels once they are read";
        EXPECT_FALSE(findLabel(Text::kNotReadInUse));
        ASSERT_TRUE(runUntil([&] { return !view()->subList->liveItems().empty() && input().isEnabled(); }));
        back();
        ASSERT_TRUE(runUntil([&] { return view()->state() == State::PackList && input().isEnabled(); }));
    }
    // Without this the test could pass while missing its moment, for instance after a change of
    // timing. At least two of the three frame counts must hit it.
    EXPECT_GE(onItsWay, 2) << "the notice's toast had come";
}

TEST_F(StartSceneTest, ASolvedLevelOpensTheNextAlsoAfterARestart) {
    launchAt(0);
    ASSERT_TRUE(enterLevel(*this));
    playing::solveLevel(*this);
    run(10);

    // The new launch has to take the progress from storage, so "1/" proves that the solved level
    // was saved.
    ASSERT_TRUE(launchToStartScreen() && openLevelSelection(*this));
    EXPECT_THAT(progressOf(packCard(0)), testing::StartsWith("1/"));
    // At once, before the level list has been made.
    ASSERT_FALSE(view()->subList);
    ASSERT_TRUE(openPack(*this, 0));
    EXPECT_TRUE(startLevel(*this, 1));
}

TEST_F(StartSceneTest, AFinishedGameOpensOnAValidPackWithNothingPulsing) {
    launchAt(100);
    // The index now points one past the last pack, to a row the list does not have. The selection
    // must still open, with the last card present.
    GameData::setMainListDataIndex(GameData::mainListData.size());
    ASSERT_TRUE(openLevelSelection(*this));
    EXPECT_THAT(pulsingRows(view()->mainList), testing::IsEmpty());
    EXPECT_TRUE(packCard(GameData::mainListData.size() - 1));
}

TEST_F(StartSceneTest, AsksForAReviewAtEveryBuildOnceTheTutorialHasBeenSeen) {
    // Counts the calls since the test began, so the expected numbers add up over the launches: 0,
    // then 1, then 2.
    const auto reviews = [this] { return sandbox().timesCalled(java::kRequestReview.name); };
    Settings(dataDir()).setBool(SavedValues::kTutorialViewedKey, false);
    ASSERT_TRUE(launchToStartScreen());
    EXPECT_TRUE(following::tutorial(*this));
    back(); // skips the tutorial, which counts as seen
    ASSERT_TRUE(runUntil([this] { return !following::tutorial(*this) && input().isEnabled(); }));
    ASSERT_TRUE(TutorialView::wasTutorialViewed());
    EXPECT_EQ(reviews(), 0) << "not on the first launch";

    shutDown();
    ASSERT_TRUE(launchToStartScreen());
    EXPECT_EQ(reviews(), 1);
    ASSERT_TRUE(enterLevel(*this));
    leavePlay();
    EXPECT_EQ(reviews(), 1) << "coming back from play builds nothing";
    ASSERT_TRUE(startLevel(*this, 0));
    // The flag is set while the level is still open, so that the start screen finds it on the
    // return and rebuilds itself.
    GameScene::changedLanguage = true;
    leavePlay();
    EXPECT_EQ(reviews(), 2) << "a change of language rebuilds the screen";
}

TEST_F(StartSceneTest, ARebuildStartsCleanAndDoesNotPayTheRewardAgain) {
    // A last login of "0" lies far enough back for a daily reward to be due at this launch.
    storeSetting(DailyRewardManager::kLastLoginKey, "0");
    launchAt(0);
    // The reward shows itself by an entry on the back stack. Going back closes it, and the one
    // coin is counted after that.
    ASSERT_TRUE(runUntil([&] { return !screen()->backStack.empty(); }, 1));
    run(2);
    const int coinsBefore = HintManager::getRemaining();
    back();
    run(5);
    ASSERT_EQ(HintManager::getRemaining(), coinsBefore + 1);

    ASSERT_TRUE(enterLevel(*this));
    GameScene::changedLanguage = true;
    leavePlay();
    expectHome();
    // A second panel would mean that the old build was left under the new one.
    EXPECT_EQ(findAll<TopPanel>().size(), 1u);
    EXPECT_EQ(HintManager::getRemaining(), coinsBefore + 1);
    EXPECT_TRUE(enterLevel(*this));
}

TEST_F(StartSceneTest, ADamagedLevelIsLoggedAndNotStarted) {
    launchAt(0);
    ASSERT_TRUE(openLevelSelection(*this) && openPack(*this, 0));
    // The damages add up, and each must be reported in spite of those before it: when the words
    // are gone, the grid is still "ABC".
    const std::pair<const char*, const char*> damages[] = {
        {"UPDATE sub_category SET grid_text = 'ABC' WHERE level = 1", "has a bad grid"},
        {"DELETE FROM words", "has no words"},
        {"DELETE FROM sub_category", "is missing"},
    };
    for (const auto& [damage, report] : damages) {
        // The pack was opened before the damage, so its card is there to be tapped and the fault
        // is met at the start of the level.
        sql(damage);
        EXPECT_FALSE(startLevel(*this, 0));
        // The refusal must also give the input back, or the player would be stuck on the list.
        EXPECT_TRUE(hasLogged(report));
        EXPECT_TRUE(input().isEnabled());
    }
}

TEST_F(StartSceneTest, WithoutPacksTheScreenShowsAndItsSelectionOpensAndCloses) {
    sql("DELETE FROM main_category");
    // The tutorial is marked as unseen as well, so the launch meets an empty pack list and a
    // first-time player together.
    Settings(dataDir()).setBool(SavedValues::kTutorialViewedKey, false);
    ASSERT_TRUE(launchToStartScreen());
    EXPECT_TRUE(hasLogged("words.db holds no packs"));
    ASSERT_TRUE(openLevelSelection(*this));
    // A tap and a drag where cards would be must do no harm to a list without rows.
    tap(screen()->centre());
    drag(screen()->centre(), {100, 100});
    back();
    ASSERT_TRUE(awaitInput());
    expectHome();
}

TEST_F(StartSceneTest, TouchesAndKeysAtAnyFrameLeaveAWayHome) {
    launchAt(8, 8);
    // The fixed seed repeats the same run each time. One more or one fewer draw changes all the
    // moves that follow.
    std::mt19937 random(5);
    // Points lie on the middle line, from the bottom up to 74 hundredths of the height, which
    // leaves out the top of the screen.
    const auto anywhereInTheLists = [&] { return screen()->size().at(0.5f, (random() % 75) / 100.f); };
    for (int i = 0; i < 1000; ++i) {
        // No start screen means that a move has started a level, so play is popped and the round
        // goes on from the selection.
        if (!screen()) {
            stage().pop();
            step();
        }
        const Vec2 arrow = screen()->playBtn->worldPosition();
        const Vec2 point = anywhereInTheLists();
        // One of the moves presses without letting go, so a later move may come while a touch is
        // still held.
        const std::function<void()> moves[] = {
            [&] { back(); },
            [&] { down(arrow), up(arrow); },
            [&] { down(point), up(point); },
            [&] { tap(point); },
            [&] { down(point); },
            [&] { drag(point, anywhereInTheLists(), 2); },
        };
        moves[random() % std::size(moves)]();
        // Between 0 and 19 frames pass, so the next move often lands in the middle of an
        // animation.
        step(random() % 20);
    }
    run(2);
    if (!screen())
        leavePlay();
    // Two presses suffice from the deepest place, an open pack. From home the extra ones must
    // change nothing.
    for (int level = 0; level < 2; ++level) {
        back();
        run(2);
    }
    expectHome();
}

} // namespace
