/*
 * Plays the dialogs that offer a video, ask for a confirmation or hand out the daily reward, and
 * counts the coins that come of them. A typical test sets the sandbox's video or moves the clock,
 * starts the screen, answers the dialog, lets everything settle and compares the earnings. Others
 * press at awkward frames, leave the screen, or kill the game while coins are in flight. The last
 * test plays nothing and measures the reward dialog's captions in the shipped languages.
 */
#include "BareScreen.h"
#include "CoinScreenTest.h"
#include "core/ShippedLanguages.h"
#include "core/SqliteManager.h"
#include "harness/Navigating.h"
#include "harness/Playing.h"
#include "menus/levels/LevelView.h"
#include "platform/JavaMethods.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/dialogs/DailyRewardDialog.h"
#include "scenes/top_panel/CoinView.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"
#include "support/Looks.h"

using namespace engine;
using desktop::Sandbox;

namespace {

constexpr int kHour = 3600;
/// Frames into an opening: at once, while the card grows, and when it is long open.
constexpr std::array kMoments{0, 20, 65, 80, 120};

class CardDialogsTest : public CoinScreenTest {
protected:
    void tapText(int text) { tap(findLabel(text)); }
    int videosShown() { return sandbox().timesCalled(java::kShowVideo.name); }

    void tapVideoButton() {
        awaitVideoButton();
        tap(screen()->progressState()->videoButton);
    }

    /// Returns when the dialog has closed.
    void answerVideoOffer(int answer) {
        tapVideoButton();
        // The dialog takes no tap while it opens, so the answer has to wait until input is on.
        ASSERT_TRUE(awaitInput());
        tapText(answer);
        ASSERT_TRUE(awaitInput());
    }

    /// Presses the back key and the point in every frame while the dialog is up, with input forced on: every hold
    /// is let go, the dialog's own too.
    void hammer(const Weak<Node>& dialog, Vec2 point) {
        // The weak pointer ends the loop once the dialog is gone, and 200 frames bound it if the
        // dialog never closes. In each frame the back key comes before the tap, so it is the back
        // key that answers first.
        for (int frame = 0; dialog && frame < 200; ++frame) {
            input().reset();
            back();
            tap(point);
        }
    }
};

TEST_F(CardDialogsTest, OnlyAVideoThatIsAcceptedAndFinishedPaysACoin) {
    const struct {
        int answer;
        Sandbox::Video video;
        int shown;
        int coins;
    } cases[] = {
        {Text::kYes, Sandbox::Video::Finishes, 1, 1},
        {Text::kYes, Sandbox::Video::ClosesEarly, 1, 0},
        {Text::kNo, Sandbox::Video::Finishes, 0, 0},
    };
    start();
    for (const auto& expected : cases) {
        // The sandbox counts on through the cases, so each case compares the difference.
        const int before = videosShown();
        sandbox().setVideo(expected.video);
        answerVideoOffer(expected.answer);
        settle();
        EXPECT_EQ(videosShown() - before, expected.shown);
        EXPECT_EQ(takeEarnings(), expected.coins);
        EXPECT_TRUE(isClear());
    }
}

TEST_F(CardDialogsTest, NoSecondVideoIsOfferedWhileOneRuns) {
    start();
    answerVideoOffer(Text::kYes);
    // The accepted video is still running, so this tap must open no dialog.
    tap(screen()->progressState()->videoButton);
    EXPECT_FALSE(find<ConfirmDialog>());
    settle();
    EXPECT_EQ(videosShown(), 1);
    EXPECT_EQ(takeEarnings(), 1);
}

TEST_F(CardDialogsTest, AVideoIsShownAndPaidOnceWhenItsScreenIsCoveredOrLeft) {
    start();
    answerVideoOffer(Text::kYes);
    // Opening a level covers the screen that asked for the video. The coin must still arrive, and
    // once.
    playing::openLevel(*this, 1, 1);
    settle();
    EXPECT_EQ(takeEarnings(), 1);

    answerVideoOffer(Text::kYes);
    // This time the screen that asked is left while its video runs.
    back();
    settle();
    EXPECT_FALSE(playing::screen(*this));
    EXPECT_EQ(takeEarnings(), 1);
    EXPECT_EQ(videosShown(), 2);
}

TEST_F(CardDialogsTest, AConfirmDialogKeepsItsFirstAnswerAndGivesItOnce) {
    start();
    // Each callback appends its digit, so a second answer would show as a longer text, such as
    // "21".
    std::string answers;
    const auto ask = [&](const std::string& secondButton) {
        answers.clear();
        ConfirmDialog* dialog = ConfirmDialog::create(
            screen(), "Title", "Message", "One", secondButton, [&] { answers += "1"; }, [&] { answers += "2"; });
        screen()->addChild(dialog, 500);
        dialog->show(screen());
        return dialog;
    };
    for (const int frames : kMoments) {
        SCOPED_TRACE(frames);
        ConfirmDialog* dialog = ask("Two");
        step(frames);
        hammer(dialog, findText("One")->worldPosition());
        settle();
        // The back key gives the second button's answer, and in the hammering it comes first.
        EXPECT_EQ(answers, "2");
        ASSERT_TRUE(isClear());
    }

    // An empty second caption leaves a single button, which moves to the middle.
    ConfirmDialog* dialog = ask("");
    ASSERT_TRUE(awaitInput());
    const Vec2 button = findText("One")->worldPosition();
    EXPECT_FLOAT_EQ(button.x, screen()->centre().x);
    tap(button);
    // The answer is not given at the tap but later, while the dialog goes. The hammering in
    // between must not add another.
    EXPECT_EQ(answers, "");
    hammer(dialog, button);
    EXPECT_EQ(answers, "1");
}

TEST_F(CardDialogsTest, TheStreakClimbsForSevenDaysAndStartsAgainWhenBroken) {
    const struct {
        int hoursLater;
        int coins;
    } visits[] = {{50, 1}, {25, 3}, {2, 0}, {23, 5}, {25, 7}, {25, 9}, {25, 11}, {25, 13}, {25, 1}, {25, 3}, {49, 1}};
    // Day n of a streak pays 2n - 1 coins, from 1 to 13 on the seventh day, and then starts again
    // at 1. Two hours after a reward nothing is due; 23 hours later, 25 after that reward, the
    // third day pays 5. A gap of 49 hours breaks the streak, so the last visit pays 1 instead of
    // 5.
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.coins);
        moveClock(visit.hoursLater * kHour);
        start();
        run(1.5f);
        ASSERT_EQ(find<DailyRewardDialog>() != nullptr, visit.coins > 0);
        if (visit.coins > 0)
            tapText(Text::kCollect);
        settle();
        EXPECT_EQ(takeEarnings(), visit.coins);
        EXPECT_TRUE(isClear());
    }
}

TEST_F(CardDialogsTest, TheDailyRewardIsPaidOnceHoweverItIsPressed) {
    for (const int frames : kMoments) {
        SCOPED_TRACE(frames);
        // 50 hours break the streak, so each pass is a first day again and pays 1 coin.
        moveClock(50 * kHour);
        start();
        step(frames);
        hammer(find<DailyRewardDialog>(), findLabel(Text::kCollect)->worldPosition());
        settle();
        EXPECT_EQ(takeEarnings(), 1);
        EXPECT_TRUE(isClear());
    }
}

TEST_F(CardDialogsTest, QuittingOrAKillWithTheRewardInTheAirLosesNoCoin) {
    // On the second and third days of the streak.
    for (const auto& [killed, coins] : {std::pair{false, 3}, {true, 5}}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        moveClock(25 * kHour);
        start();
        // What the counter reads once the first coin has landed. Waiting for it stops the game
        // with that coin counted and the others still in the air.
        const std::string firstCoinLanded = std::to_string(HintManager::getRemaining() + 1);
        back();
        const Label* shown = screen()->topPanel->coinView->countLabel;
        ASSERT_TRUE(runUntil([&] { return shown->text() == firstCoinLanded; }));
        if (killed)
            crash();
        ASSERT_TRUE(launchToStartScreen());
        EXPECT_EQ(takeEarnings(), coins);
        EXPECT_TRUE(isClear());
    }
}

TEST_F(CardDialogsTest, NothingCutsTheDailyRewardsOpeningOrItsCoinsShort) {
    // The screen switches its own input on just after it has opened the dialog: on the start screen when it is
    // built, and over the board when the level has arrived.
    const auto secondsOff = [this] {
        // Counts frames at 60 a second until input is on. It returns 0 if input is on already, and
        // gives up after 600 frames, which is 10 seconds.
        int frames = 0;
        for (; !input().isEnabled() && frames < 600; ++frames)
            step();
        return static_cast<float>(frames) / 60;
    };
    for (const bool overTheBoard : {false, true}) {
        SCOPED_TRACE(overTheBoard);
        if (overTheBoard) {
            // A day after the reward that the first pass collected, so this is the second day and
            // pays 3 coins. The start screen therefore has to come first in the loop.
            moveClock(25 * kHour);
            ASSERT_TRUE(openLevelSelection(*this) && openPack(*this, 0));
            ListItem* card = scrollToRow(*this, find<LevelView>()->subList, 0);
            ASSERT_TRUE(card);
            tap(card);
        } else {
            moveClock(50 * kHour);
            launch();
        }
        // Empties the tally, so that the amount compared below is the reward alone.
        takeEarnings();
        ASSERT_TRUE(runUntil([&] { return find<DailyRewardDialog>(); }));
        EXPECT_GE(secondsOff(), 1.4f);

        tapText(Text::kCollect);
        EXPECT_GE(secondsOff(), 1.7f);
        EXPECT_EQ(takeEarnings(), overTheBoard ? 3 : 1);
        EXPECT_TRUE(isClear());
        if (overTheBoard) {
            EXPECT_TRUE(playing::takesSwipes(*this));
        }
    }
}

TEST_F(CardDialogsTest, ARewardThatFallsDueMeanwhileIsOfferedOverTheBoard) {
    start();
    // The clock moves on while the start screen is already up, so the reward falls due without a
    // new launch and is offered once a level is entered.
    moveClock(25 * kHour);
    ASSERT_TRUE(enterLevel(*this));
    ASSERT_TRUE(runUntil([&] { return find<DailyRewardDialog>() && input().isEnabled(); }));
    back();
    settle();
    EXPECT_EQ(takeEarnings(), 3);
    EXPECT_TRUE(isClear());
    EXPECT_TRUE(playing::takesSwipes(*this));
}

/// The daily reward on a bare screen, in every language and on a small phone and a tablet.
using DailyRewardCellsTest = GameTest;

TEST_F(DailyRewardCellsTest, EachRowOfCaptionsIsOneLineInOneSizeWithWholeWords) {
    for (const Size screenSize : {Size{540, 960}, kTablet}) {
        // Set while no game runs, as the launch that follows is to use it. For the same reason the
        // game is shut down at the end of each round.
        options().screen = screenSize;
        launchBlank();
        for (const ShippedLanguage& language : kShippedLanguages) {
            SCOPED_TRACE(std::string(language.code) + " at " + std::to_string(static_cast<int>(screenSize.width)));
            ASSERT_TRUE(SqliteManager::setSelectedLocale(
                SqliteManager::getLocaleByCode(std::string(language.code).c_str()).id));
            Language::checkLanguage();
            auto* screen = make<BareScreen>();
            stage().run(Scene::create(screen));
            // The flag and the day are set by hand, so the dialog opens without a played streak or
            // a moved clock.
            screen->dailyRewardManager.open_reward_flag = true;
            screen->dailyRewardManager.days_in_a_row = 2;
            ASSERT_TRUE(screen->openDailyRewardDialog());
            run(2);

            std::vector<const Label*> days;
            std::vector<const Label*> amounts;
            // The captions are told apart by their text: the word for "day" and a space starts a
            // day's caption, a digit starts an amount.
            for (const Label* label : allBelow<Label>(screen->dailyRewardDialog)) {
                if (label->text().starts_with(Language::getLabel(Text::kDay) + " "))
                    days.push_back(label);
                else if (std::isdigit(static_cast<unsigned char>(label->text()[0])))
                    amounts.push_back(label);
            }
            ASSERT_EQ(days.size(), 7u);
            ASSERT_EQ(amounts.size(), 7u);
            for (const auto& row : {days, amounts}) {
                for (const Label* label : row) {
                    EXPECT_EQ(label->lineCount(), 1) << label->text();
                    EXPECT_FLOAT_EQ(label->fittedFontSize(), row.front()->fittedFontSize()) << label->text();
                    // A full stop would mean that a word had been shortened to fit.
                    EXPECT_EQ(label->text().find('.'), std::string::npos) << label->text();
                }
            }
        }
        shutDown();
    }
}

} // namespace
