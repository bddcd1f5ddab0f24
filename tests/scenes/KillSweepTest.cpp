#include "PlayTest.h"
#include "core/DailyRewardManager.h"
#include "core/PackBonus.h"
#include "core/Text.h"
#include "engine/system/Clock.h"
#include "platform/CoinPacks.h"
#include "platform/JavaMethods.h"
#include "platform/SDK.h"
#include "scenes/dialogs/DailyRewardDialog.h"
#include "scenes/store/StoreContentBox.h"
#include "scenes/top_panel/CoinView.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"
#include "support/DiskTrace.h"

#include <filesystem>
#include <optional>

using namespace engine;
using namespace playing;
namespace fs = std::filesystem;

namespace {

/// Kills the game before each step by which a reward reaches the disk, one life for each, and checks that the next
/// launch, and the player finishing what it still offers, end with the reward paid exactly once.
class KillSweepTest : public PlayTest {
protected:
    /// A life of the game around the reward.
    struct Life {
        int reward;
        /// Launches and brings the game to the instant before the reward's step.
        std::function<void()> begin;
        /// Takes the step, and lets the game carry on until it is over.
        std::function<void()> act;
        /// After the kill: launches again, and finishes whatever is still offered.
        std::function<void()> recover;
    };

    /// Copies the data folder as it is, then gives each life a folder as that copy: the first is killed after its last
    /// step and writes down the steps that it took, each later one before one of them in turn. Returns those steps.
    std::vector<std::string>
    forEachKill(const std::function<void(std::optional<std::size_t> kill, std::vector<std::string>& steps)>& life) {
        shutDown();
        const std::string start = diskCopyPath() + ".start";
        fs::remove_all(start);
        fs::copy(dataDir(), start, fs::copy_options::recursive);

        std::vector<std::string> steps;
        for (std::optional<std::size_t> kill; !kill || *kill < steps.size(); kill = kill ? *kill + 1 : 0) {
            SCOPED_TRACE(kill ? "killed before " + steps.at(*kill) : "killed after the last step");
            shutDown();
            fs::remove_all(dataDir());
            fs::copy(start, dataDir(), fs::copy_options::recursive);
            life(kill, steps);
            if (testing::Test::HasFatalFailure())
                return steps;
        }
        return steps;
    }

    /// Takes `act` with the disk traced, and ends the game as a kill before step `kill` of it would, or one after its
    /// last step, which a life without `kill` writes down in `steps`: the data folder is then as the disk held it at
    /// that instant. `prepare` sets the trace up before the first step.
    void killDuring(std::optional<std::size_t> kill, std::vector<std::string>& steps, const std::function<void()>& act,
                    const std::function<void(DiskTrace&)>& prepare = {}) {
        bool copied = false;
        {
            DiskTrace trace(dataDir());
            if (prepare)
                prepare(trace);
            if (kill)
                trace.copyBefore(*kill, diskCopyPath());
            act();
            if (!kill)
                steps = trace.steps();
            copied = trace.hasCopied();
        }
        EXPECT_EQ(copied, kill.has_value());
        if (copied)
            crash(diskCopyPath());
        else
            crash();
    }

    /// Returns the steps that the reward takes, which every life has been killed before in turn.
    std::vector<std::string> sweep(const Life& life) {
        return forEachKill([this, &life](std::optional<std::size_t> kill, std::vector<std::string>& steps) {
            life.begin();
            if (testing::Test::HasFatalFailure())
                return;
            const int before = HintManager::getRemaining();
            killDuring(kill, steps, life.act);
            life.recover();
            if (testing::Test::HasFatalFailure())
                return;
            EXPECT_EQ(HintManager::getRemaining() - before, life.reward);
        });
    }

    /// The tutorials of a first launch are over, and no daily reward is due.
    void launchPlayer() {
        ASSERT_TRUE(launchToStartScreen());
        ASSERT_FALSE(find<DailyRewardDialog>());
    }

    void collectDailyReward() {
        ASSERT_TRUE(runUntil([this] { return findLabel(Text::kCollect); }));
        run(1.5f);
        tap(findLabel(Text::kCollect));
        run(4);
    }

    /// The purchases that the store has heard are stored.
    int acknowledged() { return sandbox().timesCalled(java::kPurchaseStored.name); }

    std::string shownBalance() const { return SDK::common_scene->topPanel->coinView->countLabel->text(); }

    bool isSolved() const { return sqlInt("SELECT solved FROM sub_category WHERE id = " + std::to_string(kLevelId)); }
};

TEST_F(KillSweepTest, ADailyRewardIsPaidOnceWhereverTheGameIsKilled) {
    constexpr int kHour = 3600;
    const std::vector<std::string> steps = sweep({
        .reward = 3, // the second day's
        .begin =
            [this] {
                storeSetting(DailyRewardManager::kLastLoginKey, std::to_string(nowSeconds() - 25 * kHour));
                ASSERT_TRUE(launchToStartScreen());
                ASSERT_TRUE(find<DailyRewardDialog>());
            },
        .act = [this] { collectDailyReward(); },
        .recover =
            [this] {
                ASSERT_TRUE(launchToStartScreen());
                if (find<DailyRewardDialog>())
                    collectDailyReward();
            },
    });
    EXPECT_FALSE(steps.empty());
    RecordProperty("steps", testing::PrintToString(steps));
}

TEST_F(KillSweepTest, APackBonusIsPaidOnceWhereverTheGameIsKilledOnItsLastWord) {
    sql("DELETE FROM sub_category WHERE main_cat_id = 102 AND level > 1");
    const std::vector<std::string> steps = sweep({
        .reward = PackBonus::kCoins,
        .begin =
            [this] {
                launchPlayer();
                openLevel(*this, 2, 1);
                findWord("FROG");
                findWord("UP");
            },
        .act =
            [this] {
                ASSERT_TRUE(swipeWord(*this, "CAT"));
                run(4);
            },
        .recover =
            [this] {
                launchPlayer();
                if (isSolved())
                    return;
                openLevel(*this, 2, 1);
                ASSERT_TRUE(solveLevel(*this));
                run(4);
            },
    });
    EXPECT_FALSE(steps.empty());
    RecordProperty("steps", testing::PrintToString(steps));
}

TEST_F(KillSweepTest, APurchaseIsAcknowledgedToTheStoreOnceItsCoinsAreKeptWhereverTheGameIsKilled) {
    const CoinPack& pack = kCoinPacks[1];
    const std::vector<std::string> steps =
        forEachKill([&](std::optional<std::size_t> kill, std::vector<std::string>& seen) {
            launchPlayer();
            tap(SDK::common_scene->topPanel->coinView->plusButton);
            run(1);
            const int before = HintManager::getRemaining();
            const int acknowledgedAtStart = acknowledged();
            // Before each step: the game goes on past the instant of its kill, and so does the store hear of it.
            std::vector<int> acknowledgedBefore;
            std::function<void()> count;
            killDuring(
                kill, seen,
                [&] {
                    tap(find<StoreContentBox>()->childNamed(pack.productId));
                    run(4);
                    acknowledgedBefore.push_back(acknowledged() - acknowledgedAtStart); // as after the last step
                },
                [&](DiskTrace& trace) {
                    count = [&] {
                        acknowledgedBefore.push_back(acknowledged() - acknowledgedAtStart);
                        trace.beforeNext("", count);
                    };
                    trace.beforeNext("", count);
                });
            ASSERT_GT(acknowledgedBefore.size(), kill.value_or(0));
            const int heardBeforeKill = kill ? acknowledgedBefore.at(*kill) : acknowledgedBefore.back();

            for (const bool next : {true, false}) {
                SCOPED_TRACE(next ? "the next launch" : "the one after");
                const int acknowledgedBeforeLaunch = acknowledged();
                launchPlayer();
                run(1.5f);
                const int coins = HintManager::getRemaining() - before;
                const int heard = acknowledged() - acknowledgedBeforeLaunch;
                if (coins == 0) {
                    EXPECT_EQ(heardBeforeKill + heard, 0) << "coins that were lost are not acknowledged";
                } else {
                    EXPECT_EQ(coins, pack.credit);
                    // Telling twice is no harm, as the store acknowledges once; a purchase that it never hears of is
                    // given back.
                    if (next) {
                        EXPECT_GE(heardBeforeKill + heard, 1);
                        EXPECT_LE(heard, 1);
                    } else {
                        EXPECT_EQ(heard, 0) << "told once";
                    }
                }
                shutDown();
            }
        });
    EXPECT_FALSE(steps.empty());
    RecordProperty("steps", testing::PrintToString(steps));
}

TEST_F(KillSweepTest, AVideosCoinIsThereOnceOrNotAtAllAndNeverShownAndLostWhereverTheGameIsKilled) {
    const std::vector<std::string> steps =
        forEachKill([&](std::optional<std::size_t> kill, std::vector<std::string>& seen) {
            launchPlayer();
            awaitVideoButton();
            const std::string shownAtStart = shownBalance();
            const int before = HintManager::getRemaining();
            // What the coin counter showed before each step, as the player saw it at a kill there.
            std::vector<std::string> shownBefore;
            std::function<void()> look;
            killDuring(
                kill, seen,
                [&] {
                    tap(SDK::common_scene->progressState()->videoButton);
                    run(3);
                    ASSERT_TRUE(findLabel(Text::kYes));
                    tap(findLabel(Text::kYes));
                    run(4);
                    shownBefore.push_back(shownBalance()); // as after the last step
                },
                [&](DiskTrace& trace) {
                    look = [&] {
                        shownBefore.push_back(shownBalance());
                        trace.beforeNext("", look);
                    };
                    trace.beforeNext("", look);
                });
            ASSERT_GT(shownBefore.size(), kill.value_or(0));
            const bool shown = (kill ? shownBefore.at(*kill) : shownBefore.back()) != shownAtStart;

            launchPlayer();
            const int coins = HintManager::getRemaining() - before;
            EXPECT_TRUE(coins == 0 || coins == 1) << coins;
            if (shown || !kill) {
                EXPECT_EQ(coins, 1) << "a coin shown is kept";
            }
            shutDown();
        });
    EXPECT_FALSE(steps.empty());
    RecordProperty("steps", testing::PrintToString(steps));
}

TEST_F(KillSweepTest, ADailyRewardCollectedWhileItCantBeSavedIsToldAndOfferedAgainAfterAKill) {
    constexpr int kHour = 3600;
    const std::vector<std::string> steps =
        forEachKill([&](std::optional<std::size_t> kill, std::vector<std::string>& seen) {
            storeSetting(DailyRewardManager::kLastLoginKey, std::to_string(nowSeconds() - 25 * kHour));
            ASSERT_TRUE(launchToStartScreen());
            ASSERT_TRUE(find<DailyRewardDialog>());
            const int before = HintManager::getRemaining();
            killDuring(
                kill, seen,
                [&] {
                    collectDailyReward();
                    EXPECT_TRUE(runUntil([this] { return findLabel(Text::kNotSavedNoRoom) != nullptr; }, 5)) << "told";
                },
                [](DiskTrace& trace) { trace.refuseWrites(ENOSPC); });

            ASSERT_TRUE(launchToStartScreen());
            ASSERT_TRUE(find<DailyRewardDialog>()) << "offered again";
            collectDailyReward();
            EXPECT_EQ(HintManager::getRemaining() - before, 3) << "the second day's, once";
            shutDown();
        });
    EXPECT_FALSE(steps.empty());
    RecordProperty("steps", testing::PrintToString(steps));
}

} // namespace
