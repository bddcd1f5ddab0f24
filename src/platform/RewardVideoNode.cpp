#include "platform/RewardVideoNode.h"

#include "engine/scene/Notifications.h"
#include "platform/JavaMethods.h"
#include "platform/ObjCalls.h"

using namespace engine;

namespace {

Weak<RewardVideoNode> waitingNode;

} // namespace

bool RewardVideoNode::isUnattended() {
    return videoRunning && !(waitingNode && waitingNode->isOnStage());
}

void RewardVideoNode::onEnter() {
    if (waitingNode && waitingNode.get() != this)
        waitingNode->removeFromParent();
    waitingNode = this;
    if (!std::exchange(videoRunning, true))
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
    videoRunning = false;
    rewarded = status == java::kVideoRewarded;
    notifications().post(kFinished, this);
}
