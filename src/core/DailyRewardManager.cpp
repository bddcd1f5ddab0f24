/*
 * Turns the stored time and streak into the day of a reward, and builds the settings that record
 * its collection. The check only reads the settings, so a reward is not used up until that record
 * is stored. The record takes its streak from the fields that the check left, so the check comes
 * first.
 */
#include "core/DailyRewardManager.h"

#include "engine/storage/Settings.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"

#include <algorithm>
#include <charconv>
#include <string>

using namespace engine;

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr int kLastDay = DailyRewardManager::rewardAmount.size();
constexpr int kNoReward = -1;

// Text that doesn't start with a number, or whose number overflows, leaves 0, which counts as
// never collected.
std::int64_t parseSeconds(const std::string& text) {
    std::int64_t seconds = 0;
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    return seconds;
}

int dueDay(std::int64_t lastLogin, int streak) {
    if (lastLogin == 0)
        return 1;

    // A time before 1970 is nonsense, and could overflow the difference.
    const std::int64_t elapsed = nowSeconds() - std::max<std::int64_t>(lastLogin, 0);
    logDebug("daily_reward time_since_last_login %ld", static_cast<long>(elapsed));
    // A clock set back makes `elapsed` negative, which also ends here. With a streak of 3, 100,000
    // seconds give day 4, and 172,800 give day 1.
    if (elapsed < kSecondsPerDay) {
        logDebug("daily_reward A");
        return kNoReward;
    }
    if (elapsed >= 2 * kSecondsPerDay) {
        logDebug("daily_reward D");
        logDebug("daily_reward IT IS MORE THAN TWO DAYS SINCE LAST LOGIN: IMPLEMENT THIS CORRECTLY: "
                 "SHOW REWARD DIALOG WITH 1 DAY");
        return 1;
    }
    logDebug("daily_reward B");
    if (streak >= kLastDay) {
        logDebug("daily_reward C");
        logDebug("daily_reward you completed all the 7 days, now you will start with the first day");
        return 1;
    }
    // A negative stored streak counts as 0, so the result stays within 1 to 7.
    return std::max(streak, 0) + 1;
}

} // namespace

void DailyRewardManager::checkDailyReward(const DailyRewardCallback& callback, Node* scene) {
    *this = {.scene = scene, .callback = callback};
    parseDailyRewardJson();
}

void DailyRewardManager::parseDailyRewardJson() {
    lastLogin = parseSeconds(settings().getString(kLastLoginKey, "0"));
    days_in_a_row = settings().getInt(kStreakKey);
    logDebug("daily_reward last_login:%lld", static_cast<long long>(lastLogin));
    logDebug("daily_reward days_in_a_row:%d", days_in_a_row);

    const int day = dueDay(lastLogin, days_in_a_row);
    open_reward_flag = day != kNoReward;
    if (open_reward_flag)
        days_in_a_row = day;
    // Called last, when the fields are already set for `collectedRecord`.
    if (callback)
        callback(open_reward_flag, day, lastLogin);
}

void DailyRewardManager::updateDailyRewardLastLogin() {
    settings().set(collectedRecord());
}

Settings::Changes DailyRewardManager::collectedRecord() const {
    return {{kLastLoginKey, std::to_string(nowSeconds())}, {kStreakKey, lastLogin != 0 ? days_in_a_row : 1}};
}
