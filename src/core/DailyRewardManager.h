#pragma once

#include "engine/storage/Settings.h"

#include <array>
#include <cstdint>
#include <functional>

namespace engine {
class Node;
}

/// `day` is from 1 to 7 when a reward is to be shown, else -1.
using DailyRewardCallback = std::function<void(bool show, int day, std::uint64_t lastLogin)>;

/// Decides whether a daily reward is due and for which day of the streak. One is due 24 hours after the last was
/// collected; after 48 hours the streak starts again. The fields describe the last check.
class DailyRewardManager {
public:
    /// The coins of the days 1 to 7.
    static constexpr std::array<int, 7> rewardAmount{1, 3, 5, 7, 9, 11, 13};
    /// The settings' keys of when the last reward was collected, as decimal digits of Unix seconds, and of its day.
    static constexpr const char* kLastLoginKey = "last_login";
    static constexpr const char* kStreakKey = "days_in_a_row";

    std::int64_t lastLogin = 0; ///< when the last reward was collected, in Unix seconds; 0 for never
    int days_in_a_row = 0;      ///< the day of the reward that is due, else the stored streak
    bool open_reward_flag = false;
    engine::Node* scene = nullptr;
    DailyRewardCallback callback;

    /// Calls `callback` once, before it returns.
    void checkDailyReward(const DailyRewardCallback& callback, engine::Node* scene);
    /// Reads the stored streak, decides, and tells the callback.
    void parseDailyRewardJson();
    /// Records that the reward was collected. The caller pays it.
    void updateDailyRewardLastLogin();
    /// The settings by which `updateDailyRewardLastLogin` records it, for a caller that pays in the same save.
    engine::Settings::Changes collectedRecord() const;
};
