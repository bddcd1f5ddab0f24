/*
 * Plays levels to their end and checks the celebrations that follow: the praise after a level, the
 * bonus and the move to the next pack, the rating panel, and the shapes that are drawn. The shared
 * fixture starts as a returning player and prepares the database so that solving one level
 * finishes a pack. The tests then wait for input before they press the button, which serves twice:
 * a first tap announces the next pack, a second one opens it. Reading the selection back shows
 * when the next level or pack takes over. The progress circle and the spark are tested at the end
 * without a game being played.
 */
#include "board/Grid.h"
#include "core/GameData.h"
#include "core/HintManager.h"
#include "core/Language.h"
#include "core/PreloadManager.h"
#include "core/SoundManager.h"
#include "core/SqliteManager.h"
#include "core/StringUtil.h"
#include "engine/render/Image.h"
#include "engine/render/Picture.h"
#include "engine/render/Shape.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Settings.h"
#include "engine/system/Clock.h"
#include "harness/Navigating.h"
#include "harness/Playing.h"
#include "menus/start/StartScene.h"
#include "platform/JavaMethods.h"
#include "scenes/celebrations/MainCategoryFinishedView.h"
#include "scenes/celebrations/ProgressCircle.h"
#include "scenes/celebrations/RateView.h"
#include "scenes/celebrations/Spark.h"
#include "scenes/celebrations/SubCategoryFinishedView.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"
#include "support/Fixtures.h"

#include <algorithm>

using namespace engine;
using testing::Contains;
using testing::IsEmpty;

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

class CelebrationTest : public GameTest {
protected:
    void SetUp() override {
        makeReturningPlayer();
        ASSERT_TRUE(launchToStartScreen());
    }

    bool isCelebratingPack() const { return find<MainCategoryFinishedView>(); }
    static int packCount() { return static_cast<int>(GameData::mainListData.size()); }

    /// Solves the last level of a pack, counted from 1, and runs until the celebration starts.
    void finishPack(int pack) {
        // Packs count from 1 and the list from 0. The last level is set back to unsolved, so this
        // can be called again in the same test and finishes the pack afresh each time.
        const int total = GameData::mainListData[pack - 1].total;
        solveLevelsBefore(*this, pack - 1, total - 1);
        sql("UPDATE sub_category SET solved = 0 WHERE level = " + std::to_string(total) +
            " AND main_cat_id = " + std::to_string(GameData::mainListData[pack - 1].id));
        // The start screen fades out for a level, and picks up from there when it is back.
        run(1);
        find<StartScene>()->contentLayout->setOpacity(0);
        playing::openLevel(*this, pack, total);
        ASSERT_TRUE(playing::solveLevel(*this));
        // Waits for the view, not for its button, which takes taps only later.
        ASSERT_TRUE(runUntil([&] { return isCelebratingPack(); }));
    }

    Node* awaitButton(int text = Text::kNextPack) {
        // An ASSERT needs a function that returns nothing, so a timeout is recorded here and the
        // test goes on.
        EXPECT_TRUE(awaitInput());
        return findLabel(text);
    }

    bool awaitStartScreen() {
        return runUntil([&] { return find<StartScene>() && input().isEnabled(); }, 5);
    }

    /// The pack and the level, both counted from 1, going by the database's record of the selected level.
    std::pair<int, int> selection() const {
        const std::string level = std::to_string(GameData::getSubCategoryItem()->id);
        // The pack that the database gives for the level must be the one that the index in memory
        // points at. Each call checks this, so a call whose result is dropped is still a check.
        EXPECT_EQ(sqlInt("SELECT main_cat_id FROM sub_category WHERE id = " + level),
                  GameData::mainListData.at(GameData::getMainListDataIndex()).id);
        return {GameData::getMainListDataIndex() + 1, GameData::getSubCategoryItem()->level};
    }
};

TEST_F(CelebrationTest, ALevelIsPraisedAndTheNextIsLoadedWhileTheTextsShow) {
    // The first round solves the level for the first time, the second solves the same level again
    // and gets the other subtitle.
    for (const int subtitle : {Text::kLevelComplete, Text::kLevelSolvedAgain}) {
        playing::openLevel(*this, 1, 1);
        ASSERT_TRUE(playing::solveLevel(*this));
        ASSERT_TRUE(runUntil([&] { return findLabel(subtitle); }));
        EXPECT_THAT(takeSounds(), Contains(sound::kLevelFinished).Times(1));
        EXPECT_EQ(std::ranges::count_if(Language::feedbackList, [&](auto& praise) { return findText(praise); }), 1);
        EXPECT_EQ(selection(), std::pair(1, 1));

        // The selection moves from level 1 to level 2 while the text is still fully opaque and
        // input is off, so the change of boards is hidden behind the celebration.
        run(0.9f);
        EXPECT_EQ(selection(), std::pair(1, 2));
        EXPECT_EQ(findLabel(subtitle)->opacity(), 255);
        EXPECT_FALSE(input().isEnabled());

        ASSERT_TRUE(playing::awaitBoard(*this));
        EXPECT_FALSE(find<SubCategoryFinishedView>());
        EXPECT_TRUE(playing::screen(*this)->progressState()->getFlag()->isShown());
    }
}

TEST_F(CelebrationTest, TheLevelsSpikesStretchToTheirFullLengthBeforeTheyShrink) {
    playing::openLevel(*this, 1, 1);
    ASSERT_TRUE(playing::solveLevel(*this));
    // The view exists before it has children, and the times below count from the moment the
    // children appear.
    const auto started = [&] {
        const auto* view = find<SubCategoryFinishedView>();
        return view && !view->children().empty();
    };
    ASSERT_TRUE(runUntil(started));
    const Node* view = find<SubCategoryFinishedView>();
    // The spikes are the view's only lines anchored at their outer ends.
    const auto spikeLengths = [view] {
        std::vector<float> lengths;
        for (const Node* child : view->children())
            if (dynamic_cast<const Shape*>(child) && child->anchor() == anchor::kBottomRight)
                lengths.push_back(child->scaleX());
        return lengths;
    };
    ASSERT_EQ(spikeLengths().size(), 4u);

    // Seconds since the start, and the spikes' length in line lengths then.
    const std::vector<std::pair<float, float>> timeline{{0.2f, 7.2f}, {0.27f, 7.2f}, {0.38f, 3.6f}};
    // The times count from the start, so each run covers the difference: 0.2, then 0.07, then 0.11
    // seconds. The length holds at 7.2 up to 0.27 seconds and has fallen to half of that at 0.38.
    float elapsed = 0;
    for (const auto& [seconds, length] : timeline) {
        run(seconds - elapsed);
        elapsed = seconds;
        SCOPED_TRACE(seconds);
        for (const float each : spikeLengths())
            EXPECT_NEAR(each, length, 0.5f);
    }
    // Half a second after the start the spikes are gone.
    run(0.12f);
    EXPECT_THAT(spikeLengths(), IsEmpty());
}

TEST_F(CelebrationTest, APackPaysOnceAndOpensTheNext) {
    const int coins = HintManager::getRemaining();
    finishPack(1);
    Node* button = awaitButton();
    // Taken by value, so it does not depend on the list while the next pack is being opened.
    const MainCategoryItem next = GameData::mainListData[1];
    EXPECT_THAT(takeSounds(), Contains(sound::kPackFinished).Times(1));
    EXPECT_TRUE(findText("x3"));
    EXPECT_TRUE(findText(
        StringUtil::fillPlaceholder(Language::getLabel(Text::kPackFinished), GameData::mainListData[0].label)));
    EXPECT_FALSE(find<RateView>());

    tap(button);
    run(3);
    EXPECT_TRUE(findLabel(Text::kNextPackHeadline));
    EXPECT_TRUE(findText(next.label));
    // The same node now carries another caption, so the pointer from before serves for the second
    // press.
    ASSERT_EQ(button, findLabel(Text::kPlay));

    // The first tap closes the celebration, and the second must change nothing: the next pack
    // opens at its first level and 3 coins are paid, not more.
    tap(button);
    tap(button);
    // Right after the tap the flying icon is the layout's last child. The reference keeps it alive
    // after its flight, so that its final place can be compared with the panel's flag.
    const Ref<Node> icon = playing::screen(*this)->contentLayout->children().back();
    ASSERT_TRUE(playing::awaitBoard(*this));
    EXPECT_FALSE(isCelebratingPack());
    const Node* flag = playing::screen(*this)->progressState()->getFlag();
    EXPECT_TRUE(flag->isShown());
    EXPECT_EQ(flag->shownImage(), next.flag);
    EXPECT_LT((icon->position() - flag->worldPosition()).length(), 1);
    EXPECT_EQ(selection(), std::pair(2, 1));
    EXPECT_EQ(HintManager::getRemaining(), coins + 3);
    EXPECT_TRUE(playing::solveLevel(*this));
}

TEST_F(CelebrationTest, AReplayThatPaysNoBonusShowsNoneAndStillOpensTheNextPack) {
    // The pack's last level is solved and the others are not, so a replay of it celebrates the pack.
    const MainCategoryItem& first = GameData::mainListData[0];
    sql("UPDATE sub_category SET solved = 1 WHERE level = " + std::to_string(first.total) +
        " AND main_cat_id = " + std::to_string(first.id));
    const int coins = HintManager::getRemaining();
    playing::openLevel(*this, 1, first.total);
    ASSERT_TRUE(playing::solveLevel(*this));
    ASSERT_TRUE(runUntil([&] { return isCelebratingPack(); }));
    Node* button = awaitButton();
    ASSERT_TRUE(button);
    // Without a bonus the pack's flag is shown and no amount. The way on to the next pack stays
    // the same, and the coins are unchanged at the end.
    EXPECT_FALSE(findText("x3"));
    EXPECT_TRUE(findImage(first.flag));

    tap(button);
    run(3);
    ASSERT_EQ(button, findLabel(Text::kPlay));
    tap(button);
    ASSERT_TRUE(playing::awaitBoard(*this));
    EXPECT_EQ(selection(), std::pair(2, 1));
    EXPECT_EQ(HintManager::getRemaining(), coins);
}

TEST_F(CelebrationTest, TappingOnThroughTheChangeClosesOnceAndReachesNothingBehind) {
    const int coins = HintManager::getRemaining();
    finishPack(1);
    // Kept as a point, because the later presses go to this place whether or not the button is
    // still there.
    const Vec2 button = awaitButton()->worldBounds().centre();
    const GameScene* play = playing::screen(*this);

    tap(button);
    tap(button);
    run(1);
    // A second after the double tap the first pack is still selected, so the second tap did not
    // cut the change short.
    EXPECT_EQ(selection().first, 1);
    // The condition does the pressing: in each frame with the celebration up it touches the
    // button's place, the hint and back buttons and the first cell.
    ASSERT_TRUE(runUntil([&] {
        if (!isCelebratingPack())
            return true;
        for (const Vec2 point : {button, play->singleHintBtn->worldPosition(), play->backBtn->worldPosition(),
                                 play->grid->toWorld(play->grid->cellCentre(0, 0))}) {
            // Pressing and letting go are separate, as a selected tile would show only while the
            // finger is down. A press that reached a button would show in the selection or the
            // coins below.
            down(point);
            EXPECT_THAT(play->grid->selectedTiles(), IsEmpty());
            up(point);
        }
        return false;
    }));
    ASSERT_TRUE(playing::awaitBoard(*this));
    EXPECT_EQ(selection(), std::pair(2, 1));
    EXPECT_EQ(HintManager::getRemaining(), coins + 3);
}

TEST_F(CelebrationTest, TheBackKeyLeavesOrIsIgnoredAtEveryMoment) {
    // Without a tap, or after one, the back key leaves at the moments tried here. After two taps
    // it still leaves at 1.6 seconds, but from 2 seconds on it is ignored and the next pack opens.
    const struct {
        int taps;
        float wait;
        bool leaves;
    } moments[]{{0, 0, true},    {1, 0.5f, true},  {2, 1.6f, true}, // the change ends as the screen leaves
                {1, 2.5f, true}, {2, 2.0f, false}, {2, 3.4f, false}};

    for (const auto& [taps, wait, leaves] : moments) {
        SCOPED_TRACE(testing::Message() << taps << " taps, " << wait << " s");
        finishPack(1);
        back(); // too early
        Node* button = awaitButton();
        for (int i = 0; i < taps; ++i)
            tap(button);
        run(wait);

        back();
        // While the screen leaves, input must stay off, and the bare call checks in each frame
        // that memory and database agree on the pack.
        while (playing::screen(*this) && playing::screen(*this)->isLeaving()) {
            ASSERT_FALSE(input().isEnabled());
            selection();
            step();
        }
        // The ignored key press must not have stopped the next pack from opening. A new press on
        // its board then leads out.
        if (!leaves) {
            ASSERT_TRUE(playing::awaitBoard(*this));
            EXPECT_EQ(selection(), std::pair(2, 1));
            back();
        }
        ASSERT_TRUE(awaitStartScreen());
        // Index 1 is the second pack: whichever way the player left, the next pack has been
        // opened.
        EXPECT_EQ(GameData::getMainListDataIndex(), 1u);
    }
}

TEST_F(CelebrationTest, TheDailyRewardWaitsForTheIconToLand) {
    finishPack(1);
    Node* button = awaitButton();
    // The reward falls due while the celebration is up. Its dialog may come only when the
    // celebration is gone and the panel's flag has taken the icon's place.
    moveClock(kDay + 60);
    tap(button);
    tap(button);
    ASSERT_TRUE(runUntil([&] { return findLabel(Text::kDailyReward); }));
    EXPECT_FALSE(isCelebratingPack());
    EXPECT_TRUE(playing::screen(*this)->progressState()->getFlag()->isVisible());
    EXPECT_TRUE(awaitInput());
}

TEST_F(CelebrationTest, ClosingAsksForAnInterstitialForTheFirstLevelOfTheNextPack) {
    const struct {
        bool rewardDue, adLoaded;
        int asked, shown;
    } cases[]{
        {false, false, 2, 0}, // the closing asks, and so does the level start
        {false, true, 1, 1},  // the first is shown, and the pause between ads holds the second back
        {true, true, 1, 1},   // the reward's dialog takes the level start's turn, so the closing alone asks
    };
    for (const auto& [rewardDue, adLoaded, asked, shown] : cases) {
        SCOPED_TRACE(testing::Message() << "reward due " << rewardDue << ", ad loaded " << adLoaded);
        finishPack(1);
        Node* button = awaitButton();
        sandbox().setInterstitialLoaded(adLoaded);
        // 200 seconds are past the three minutes between two ads but far from a new day. A day and
        // a minute are enough for both the ad and the reward.
        moveClock(rewardDue ? kDay + 60 : 200);
        // The sandbox counts on through the rounds, so the differences are compared.
        const int askedBefore = sandbox().timesCalled(java::kHasInterstitial.name);
        const int shownBefore = sandbox().timesCalled(java::kShowInterstitial.name);
        tap(button);
        tap(button);
        ASSERT_TRUE(runUntil([&] { return !isCelebratingPack(); }));
        step();
        EXPECT_EQ(selection(), std::pair(2, 1));
        EXPECT_EQ(sandbox().timesCalled(java::kHasInterstitial.name) - askedBefore, asked);
        EXPECT_EQ(sandbox().timesCalled(java::kShowInterstitial.name) - shownBefore, shown);
        EXPECT_EQ(static_cast<bool>(findLabel(Text::kDailyReward)), rewardDue);

        // An open reward dialog takes the first press for itself, so leaving may need more than
        // one.
        for (int tries = 0; tries < 3 && playing::screen(*this); ++tries) {
            back();
            run(2);
        }
        ASSERT_TRUE(awaitStartScreen());
    }
}

// The parameter chooses the way out: true taps the button, false presses the back key.
class LastPackTest : public CelebrationTest, public testing::WithParamInterface<bool> {};

TEST_P(LastPackTest, EndsOnTheStartScreenWithoutABonus) {
    const int coins = HintManager::getRemaining();
    finishPack(packCount());
    Node* button = awaitButton(Text::kBack);
    EXPECT_TRUE(findLabel(Text::kAllPacksFinished));
    EXPECT_FALSE(findText("x3"));
    EXPECT_EQ(selection().first, packCount());

    // Pressed twice, as there is no next pack and the second press must not reach for one.
    for (int i = 0; i < 2; ++i)
        GetParam() ? tap(button) : back();
    ASSERT_TRUE(awaitStartScreen());
    // The index must still point into the list after the last pack.
    EXPECT_LT(GameData::getMainListDataIndex(), GameData::mainListData.size());
    EXPECT_FALSE(GameScene::changedLanguage);
    EXPECT_EQ(HintManager::getRemaining(), coins);
    run(2);
    EXPECT_TRUE(enterLevel(*this, packCount() - 1));
}

INSTANTIATE_TEST_SUITE_P(, LastPackTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "ByTheButton" : "ByTheBackKey"; });

class RatingTest : public CelebrationTest {
protected:
    /// Finishes a pack, and tells whether the panel comes up.
    bool isAsked(int launches = 11, const std::string& firstOpen = "0") {
        // By default the first launch lies at time 0, long ago, so the number of launches decides.
        // Both settings are written after the pack is finished and before the button is awaited,
        // in time for the panel's decision.
        finishPack(1);
        settings().setInt(PreloadManager::kOpenCountKey, launches);
        settings().setString(PreloadManager::kFirstOpenKey, firstOpen);
        awaitButton();
        return find<RateView>();
    }

    void leave() {
        back();
        ASSERT_TRUE(awaitStartScreen());
    }
};

TEST_F(RatingTest, IsAskedForAfterElevenLaunchesAndThreeDays) {
    // The setting holds milliseconds as text.
    const auto ago = [](std::int64_t seconds) { return std::to_string(nowMillis() - seconds * 1000); };
    EXPECT_FALSE(isAsked(10, ago(30 * kDay)));
    leave();
    // One minute short of three days. The time is worked out before the pack is played, so the
    // playing must take less than that minute.
    EXPECT_FALSE(isAsked(11, ago(3 * kDay - 60)));
    leave();
    EXPECT_TRUE(isAsked(11, ago(3 * kDay)));

    // The first answer alone settles nothing.
    tap(findLabel(Text::kRateNotReally));
    run(1);
    leave();
    // A first launch that cannot be read as a number does not keep the panel away.
    EXPECT_TRUE(isAsked(11, "no number"));

    // Once an answer is recorded, even the default values, which would otherwise bring the panel
    // up, no longer do.
    ASSERT_TRUE(SqliteManager::setMadeAReview());
    leave();
    EXPECT_FALSE(isAsked());
}

TEST_F(RatingTest, EachSecondAnswerIsRecordedOnceThoughEveryTapIsDoubled) {
    const std::string& yes = Language::getLabel(Text::kRateYes);
    for (const bool likes : {false, true})
        for (const bool rates : {false, true}) {
            SCOPED_TRACE(testing::Message() << "likes " << likes << ", rates " << rates);
            // Wipes the answer recorded in the round before, without which the panel would not
            // come up again.
            ASSERT_TRUE(SqliteManager::setRate(0));
            const std::size_t opened = sandbox().openedAddresses().size();
            ASSERT_TRUE(isAsked());

            // The place is remembered, not the label, so the repeated taps still land there when
            // the second question has come up. They must not answer it, which is why no review may
            // be recorded yet.
            const Vec2 first = (likes ? findText(yes) : findLabel(Text::kRateNotReally))->worldBounds().centre();
            for (int i = 0; i < 3; ++i) {
                tap(first);
                run(0.2f);
            }
            run(0.2f);
            EXPECT_FALSE(findLabel(Text::kRateEnjoying));
            EXPECT_TRUE(findLabel(likes ? Text::kRateAskRating : Text::kRateAskReview));
            EXPECT_FALSE(SqliteManager::madeAReview());

            // Drops the sounds made so far, so that the count below belongs to the two taps that
            // follow.
            takeSounds();
            Node* second = findLabel(rates ? Text::kRateYesGladly : Text::kRateNoThanks);
            tap(second);
            tap(second);
            EXPECT_EQ(takeSounds().size(), likes && rates ? 0u : 1u);
            EXPECT_TRUE(SqliteManager::madeAReview());
            // The answer is recorded at once, but the address is opened only after the panel has
            // faded, a second later.
            EXPECT_EQ(sandbox().openedAddresses().size(), opened);

            run(1);
            EXPECT_EQ(find<RateView>()->opacity(), 0);
            // The flag adds as a number: one more address if the player agreed to rate, none
            // otherwise.
            EXPECT_EQ(sandbox().openedAddresses().size(), opened + rates);
            leave();
        }
}

TEST_F(RatingTest, SaysSoWhenTheStorePageCouldNotBeOpened) {
    options().opensAddresses = false;
    ASSERT_TRUE(isAsked());
    tap(findLabel(Text::kRateYes));
    run(1);
    tap(findLabel(Text::kRateYesGladly));
    run(0.1f);
    EXPECT_FALSE(findLabel(Text::kPageNotOpened)) << "not before the panel has faded";
    run(1);
    EXPECT_TRUE(findLabel(Text::kPageNotOpened));
    // The answer counts even though the page did not open, so the player is not asked again.
    EXPECT_TRUE(SqliteManager::madeAReview());
    EXPECT_THAT(sandbox().openedAddresses(), IsEmpty());
}

/// A language, and how it writes the panel's first "yes" and the headline over the next pack.
struct Punctuated {
    const char* language;
    const char* yes;
    const char* nextPack;

    // GoogleTest prints a parameter with this operator, so a failure names the language.
    friend std::ostream& operator<<(std::ostream& stream, const Punctuated& texts) { return stream << texts.language; }
};

class PunctuationTest : public RatingTest, public testing::WithParamInterface<Punctuated> {
protected:
    void SetUp() override {
        // Must come before the base class's set-up, which launches the game in this language.
        options().language = GetParam().language;
        RatingTest::SetUp();
    }
};

TEST_P(PunctuationTest, TheTextsThatTheCelebrationComposesAreWrittenAsTheLanguageWritesThem) {
    ASSERT_TRUE(isAsked());
    EXPECT_TRUE(findText(GetParam().yes));
    tap(findLabel(Text::kNextPack));
    run(3);
    EXPECT_TRUE(findText(GetParam().nextPack));
}

// French puts a no-break space before the exclamation mark and the colon, and Spanish opens the
// exclamation with an inverted mark. An ordinary space in the French texts would not match.
INSTANTIATE_TEST_SUITE_P(, PunctuationTest,
                         testing::Values(Punctuated{"en", "Yes!", "Next pack:"},
                                         Punctuated{"fr", "Oui\u00A0!", "Pack suivant\u00A0:"},
                                         Punctuated{"es", "¡Sí!", "Próximo paquete:"}),
                         [](const auto& info) { return std::string(info.param.language); });

class ProgressCircleTest : public GameTest {
protected:
    ProgressCircleTest() { launchBlank(); }

    /// Whether the ring shows at each eighth of a turn, clockwise from the top, looking in the middle of each.
    std::string ringAt(const ProgressCircle* circle) {
        const Image frame = draw();
        // The ring of the picture lies at 35 of its 80 pixels from the middle.
        const float radius = 35.f / 80 * circle->worldBounds().width;
        std::string lit;
        for (int eighth = 0; eighth < 8; ++eighth) {
            // Looking in the middle of an eighth keeps clear of its edges. The first is at 1/16 of
            // a turn, which gives an angle of 0.1875 turns or 67.5 degrees, just right of the top;
            // subtracting the turn makes the order clockwise.
            const float turn = (eighth + 0.5f) / 8;
            const Vec2 point = circle->worldPosition() + Vec2::fromAngle((0.25f - turn) * 2 * kPi) * radius;
            const Vec2 pixel = stage().pointToPixel(point);
            const Color color = frame.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
            // Red and green together count as white, red alone as the tint, and a dark pixel as an
            // empty part.
            lit += color.r > 128 ? (color.g > 128 ? "w" : "r") : ".";
        }
        return lit;
    }

    static constexpr float kPi = 3.14159265f;
};

TEST_F(ProgressCircleTest, FillsClockwiseFromTheTopInItsTint) {
    ProgressCircle* circle = ProgressCircle::create("circle.png");
    circle->setPosition(scene()->centre());
    circle->setScale(4);
    scene()->addChild(circle);
    EXPECT_EQ(circle->size(), sheetFrame("circle.png").size());
    EXPECT_EQ(circle->getValue(), 0);

    // 60 % are 4.8 eighths: the middle of the fifth lies at 56.25 % and is lit, that of the sixth
    // at 68.75 % is not. Values below 0 and above 100 are held at the ends.
    const std::pair<float, const char*> fillings[]{{0, "........"},   {25, "ww......"},  {60, "wwwww..."},
                                                   {100, "wwwwwwww"}, {150, "wwwwwwww"}, {-5, "........"}};
    for (const auto& [percent, ring] : fillings) {
        circle->setValue(percent);
        EXPECT_EQ(ringAt(circle), ring) << percent << " %";
        EXPECT_EQ(circle->getValue(), std::clamp(percent, 0.f, 100.f));
    }
    circle->setValue(50);
    // The tint replaces the white, and the filled half stays the same.
    circle->setColor({255, 0, 0});
    EXPECT_EQ(ringAt(circle), "rrrr....");
}

using SparkTest = EngineTest;

TEST_F(SparkTest, FliesAlongItsAngleAndRemovesItself) {
    // The reference keeps the spark alive after it has removed itself, so that its final position
    // can still be read.
    const Ref<Spark> spark = add(Spark::create(40, 2, 90, kWhite));
    spark->start({100, 100}, 60);
    run(0.4f);
    // At 90 degrees the spark stands upright: its full length of 40 is its height, and its
    // position is its lower end.
    EXPECT_NEAR(spark->worldBounds().height, 40, 0.1);
    EXPECT_NEAR(spark->worldBounds().y, spark->y(), 0.1);

    run(1.2f);
    // 60 units along 90 degrees lead straight up, from 100 to 160.
    EXPECT_LT((spark->position() - Vec2{100, 160}).length(), 0.1);
    EXPECT_THAT(scene()->children(), IsEmpty());
}

} // namespace
