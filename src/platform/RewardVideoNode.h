#pragma once

#include "engine/scene/Node.h"

/// Shows a rewarded video when it comes on stage, and posts `kFinished` in every step once the video has ended. The
/// observer reads the result and removes the node.
class RewardVideoNode : public engine::Node {
public:
    static constexpr const char* kFinished = "NOTIFICATION_REWARD_VIDEO_FINISH";
    static constexpr int kOneCoin = 1;

    static RewardVideoNode* create() { return engine::make<RewardVideoNode>(); }

    int rewardKind = 0;
    bool rewarded = false;

protected:
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
};
