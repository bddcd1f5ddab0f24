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
        ObjCalls::ADS_ShowReward();
        // The Java side reports the video running before the call returns. A phone may then stop the game's loop
        // until the video has ended, so this read may be the only one that sees it run.
        seenRunning = !isEnd(ObjCalls::ADS_GetRewardStatus());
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
