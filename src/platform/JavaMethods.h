#pragma once

#include "platform/JavaClass.h"

/// Every method of the Java class that the game calls, and the numbers that they answer with.
namespace java {

inline constexpr JavaMethod kGetProducts{"onGetProducts", "()V"};
inline constexpr JavaMethod kExecPayment{"onIAP_execPayment", "(ILjava/lang/String;)V"};
/// With the product's id, once the coins of a purchase are on the disk. The host acknowledges the purchase to the store
/// only then, since a store gives back the money of a purchase that is never acknowledged.
inline constexpr JavaMethod kPurchaseStored{"onIAP_purchaseStored", "(Ljava/lang/String;)V"};

inline constexpr JavaMethod kStartAds{"onADS_Init", "()V"};
inline constexpr JavaMethod kStartBanner{"onAdmobInit", "(IIZ)V"};
inline constexpr JavaMethod kStopBanner{"onAdmobShutdown", "()V"};
inline constexpr JavaMethod kShowBanner{"onAdmobVisibled", "(Z)V"};
inline constexpr JavaMethod kHasInterstitial{"onCB_HasCache", "()I"};
inline constexpr JavaMethod kShowInterstitial{"onCB_Show", "()V"};
inline constexpr JavaMethod kHasVideo{"onCB_HasReward", "()I"};
/// Must set the status that `kVideoStatus` reports to `kVideoRunning` before it returns. Until then the status may
/// still be the end of the last video, and a phone may stop the game's loop while the ad covers the screen, so the
/// game may see no other sign of this video than its end.
inline constexpr JavaMethod kShowVideo{"onCB_ShowReward", "()V"};
inline constexpr JavaMethod kVideoStatus{"onCB_RewardStatus", "()I"};

inline constexpr JavaMethod kAllowSleep{"onSleepEnabled", "(Z)V"};
inline constexpr JavaMethod kOpenUrl{"onCallOpenUrl", "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kSendMail{"onSendMail", "(Ljava/lang/String;Ljava/lang/String;)V"};
inline constexpr JavaMethod kDeviceId{"getUniquePsuedoID", "()Ljava/lang/String;"};
inline constexpr JavaMethod kRequestReview{"onRequestReview", "()I"};

inline constexpr int kNo = 0;
inline constexpr int kYes = 1;

inline constexpr int kVideoUnknown = -1;
inline constexpr int kVideoRunning = 0;
inline constexpr int kVideoRewarded = 1;
inline constexpr int kVideoClosedEarly = 2;

} // namespace java
