/*
 * Hands ad requests on to ObjCalls, with 180 seconds as the spacing between interstitials.
 */
#include "platform/AdSDK.h"

#include "platform/ObjCalls.h"

namespace {

constexpr int kSecondsBetweenInterstitials = 180;

} // namespace

void AdSDK::showInterstitialAd() {
    ObjCalls::ADS_ShowInterstitial(kSecondsBetweenInterstitials);
}

bool AdSDK::isRewardedVideoLoaded() {
    return ObjCalls::ADS_IsRewardReady(0);
}
