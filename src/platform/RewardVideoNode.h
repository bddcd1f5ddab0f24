#pragma once

#include "engine/scene/Node.h"

/// Shows a rewarded video when it comes on stage, and posts `kFinished` in every step once the video has ended. The
/// observer reads the result and removes the node. While an earlier video runs, it takes over the wait for that one.
/// The Java side keeps the last video's end until the next one is under way, so an end counts only once this video
/// has been seen running, at the latest in the read just after it was started (see `java::kShowVideo`).
class RewardVideoNode : public engine::Node {
public:
    static constexpr const char* kFinished = "NOTIFICATION_REWARD_VIDEO_FINISH";
    static constexpr int kOneCoin = 1;
    /// Seconds of play after which a video whose end never comes counts as closed early. Longer than any video.
    static constexpr float kPatience = 120;

    static RewardVideoNode* create() { return engine::make<RewardVideoNode>(); }

    /// A video was started and its end not yet posted. This outlasts the node that started it.
    static inline bool videoRunning = false;
    /// A video is running, but the node that waited for it has left the stage.
    static bool isUnattended();

    int rewardKind = 0;
    bool rewarded = false;

protected:
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
};
