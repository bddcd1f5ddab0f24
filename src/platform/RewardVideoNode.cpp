#include "platform/RewardVideoNode.h"

#include "engine/scene/Notifications.h"
#include "platform/JavaMethods.h"
#include "platform/ObjCalls.h"

using namespace engine;

void RewardVideoNode::onEnter() {
    ObjCalls::ADS_ShowReward();
    startUpdates();
}

void RewardVideoNode::onExit() {
    stopUpdates();
}

void RewardVideoNode::update(float /*seconds*/) {
    const int status = ObjCalls::ADS_GetRewardStatus();
    if (status != java::kVideoRewarded && status != java::kVideoClosedEarly)
        return;
    rewarded = status == java::kVideoRewarded;
    notifications().post(kFinished, this);
}
