/*
 * Checks the coin balance and the daily reward through the stored settings on which both rest. The
 * balance cases put a starting value straight into the settings, pay or take coins, and compare
 * both the live balance and the file on the disk. The reward cases write a last login and a
 * streak, or move the clock between collections, and ask which day is due.
 */
#include "core/DailyRewardManager.h"
#include "core/HintManager.h"
#include "core/PackBonus.h"
#include "engine/storage/Settings.h"
#include "engine/system/Clock.h"
#include "support/Fixtures.h"

#include <climits>

using namespace engine;
using namespace testing;

namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
// Stands for the day that comes with a callback telling not to show the reward.
constexpr int kNone = -1;

class CoinsTest : public EngineTest {
protected:
    int dueDay() {
        std::vector<int> days;
        rewards.checkDailyReward(
            [&](bool show, int day, std::uint64_t) {
                EXPECT_EQ(show, day != kNone);
                days.push_back(day);
            },
            nullptr);
        // The callback has to come exactly once and before the check returns; with none, at(0)
        // throws and the test fails there.
        EXPECT_THAT(days, SizeIs(1));
        return days.at(0);
    }

    DailyRewardManager rewards;
};

TEST_F(CoinsTest, TheBalanceStartsAtTenAndIsKept) {
    EXPECT_EQ(HintManager::getRemaining(), 10);
    EXPECT_TRUE(HintManager::hasMore());
    HintManager::setCount(0);
    launchEngine();
    EXPECT_FALSE(HintManager::hasMore());
}

TEST_F(CoinsTest, EveryAdditionStopsAtTheMostCoinsAndNoneGoesBelowNone) {
    // Starting at INT_MAX, a plain sum would overflow before it could be compared with the limit,
    // so these cases also check the order of adding and clamping.
    constexpr int kMax = HintManager::kMaxCoins;
    const struct {
        const char* path;
        int before;
        std::function<void()> pay;
        int after;
    } cases[] = {
        {"a purchase", kMax - 5, [] { HintManager::add(2600); }, kMax},
        {"a video", kMax, [] { HintManager::add(1); }, kMax},
        {"a daily reward", INT_MAX,
         [] {
             HintManager::addWith(13, {{DailyRewardManager::kStreakKey, 7}});
         },
         kMax},
        {"a pack bonus", INT_MAX - 1, [] { PackBonus::pay(101); }, kMax},
        {"a hint", 7, [] { HintManager::add(-7); }, 0},
        {"a balance set below none", 3, [] { HintManager::setCount(-50); }, 0},
    };
    for (const auto& [path, before, pay, after] : cases) {
        // Written past HintManager, since setCount may clamp the value and the case needs a
        // balance above the limit.
        settings().setInt(HintManager::kBalanceKey, before);
        pay();
        EXPECT_EQ(HintManager::getRemaining(), after) << path;
        // A new Settings reads the file afresh, so a value held only in memory would fail here.
        EXPECT_EQ(Settings(dataDir()).getInt(HintManager::kBalanceKey), after) << path << ", on the disk";
    }
    EXPECT_EQ(settings().getInt(DailyRewardManager::kStreakKey), 7) << "stored with the coins";
}

TEST_F(CoinsTest, TheRewardDayFollowsFromTheStoredStreak) {
    // A negative argument gives a login in the future, as after the clock was set back.
    const auto ago = [](std::int64_t seconds) { return std::to_string(nowSeconds() - seconds); };
    const struct {
        std::string lastLogin;
        int streak, day;
    } cases[] = {
        {ago(kDay - 1), 3, kNone},      {ago(kDay), 3, 4},
        {ago(2 * kDay - 1), 3, 4},      {ago(2 * kDay), 3, 1},
        {ago(-3 * kDay), 3, kNone},     {ago(kDay), -5, 1},
        {ago(kDay), INT_MAX, 1},        {"yesterday", 3, 1},
        {"-9223372036854775808", 3, 1}, {"99999999999999999999999", 3, 1},
    };
    // From one day up to just under two, the streak goes on, 3 to 4; from two days it restarts at
    // 1. A streak out of range or a login that is no usable number also gives 1.
    for (const auto& [lastLogin, streak, day] : cases) {
        settings().setString(DailyRewardManager::kLastLoginKey, lastLogin);
        settings().setInt(DailyRewardManager::kStreakKey, streak);
        EXPECT_EQ(dueDay(), day) << lastLogin << ", " << streak;
    }
}

TEST_F(CoinsTest, CollectingEveryDayGoesThroughTheWeekAndStartsAgain) {
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
        EXPECT_EQ(dueDay(), day);
        EXPECT_EQ(dueDay(), day) << "due until it is collected";
        rewards.updateDailyRewardLastLogin();
        EXPECT_EQ(dueDay(), kNone);
        // 30 hours is past the one day that makes a reward due and short of the two that break the
        // streak.
        moveClock(30 * kHour);
    }
}

} // namespace
