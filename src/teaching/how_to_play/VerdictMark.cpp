#include "teaching/how_to_play/VerdictMark.h"

#include "core/AnimationManager.h"

using namespace engine;

namespace {

/// There are many frames, so they are stored small to spare memory.
constexpr float kEnlargement = 1.45f;

} // namespace

bool VerdictMark::init(const char* frameFormat, int frameCount) {
    AnimationManager::getAnim(frameFormat, frameCount, frames);
    secondsPerFrame = 1.f / frameCount;
    setScale(kEnlargement);
    return true;
}

Action VerdictMark::play() const {
    return playFrames(frames, secondsPerFrame);
}
