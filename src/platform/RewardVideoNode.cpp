#include "platform/RewardVideoNode.h"

#include "engine/scene/Notifications.h"
#include "platform/JavaMethods.h"
#include "platform/ObjCalls.h"

using namespace engine;

namespace {

Weak<RewardVideoNode> waitingNode;
/// Of the running video; they outlast the node that waits, as the video does.
float waitedSeconds = 0;
bool seenRunning = false;

bool isEnd(int status) {
    return status == java::kVideoRewarded || status == java::kVideoClosedEarly;
}

} // namespace

bool RewardVideoNode::isUnattended() {
    return videoRunning && !(waitingNode && waitingNode->isOnStage());
}

void RewardVideoNode::onEnter() {
    if (waitingNode && waitingNode.get() != this)
        waitingNode->removeFromParent();
    waitingNode = this;
    if (!std::exchange(videoRunning, true)) {
        waitedSeconds = 0;
        seenRunning = false;
        ObjCalls::ADS_ShowReward();
    }
    startUpdates();
}

void RewardVideoNode::onExit() {
    stopUpdates();
}

void RewardVideoNode::update(float seconds) {
    const int status = ObjCalls::ADS_GetRewardStatus();
    seenRunning = seenRunning || !isEnd(status);
    waitedSeconds += seconds;
    const bool hasEnded = seenRunning && isEnd(status);
    if (!hasEnded && waitedSeconds < kPatience)
        return;
    videoRunning = false;
    rewarded = hasEnded && status == java::kVideoRewarded;
    notifications().post(kFinished, this);
}
