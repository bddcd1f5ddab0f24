#pragma once

#include <functional>

/// Advertising as the screens use it.
class AdSDK {
public:
    static inline std::function<void(bool)> rewarded_callback;

    /// Shows at most one in three minutes, however often it is called.
    static void showInterstitialAd();
    static bool isRewardedVideoLoaded();
    static bool isRewardedVideoEnabled() { return true; }
};
