/*
 * Drives scale and opacity from one tween, whose share runs from 0 to 1 over the duration that
 * init() stored.
 */
#include "board/ExplodingCircle.h"

#include "core/Math.h"

using namespace engine;

namespace {

constexpr float kFadeStart = 0.75f;

} // namespace

bool ExplodingCircle::init(const std::string& frame, float seconds) {
    duration = seconds;
    setPicture(sheetFrame(frame));
    setScale(0);
    return true;
}

void ExplodingCircle::start() {
    const auto grow = [this](float share) {
        setScale(share);
        // At a share of 0.875 half the fade is done: opacity 127.
        if (share >= kFadeStart)
            setOpacity(static_cast<int>(norra::Math::scaleNumber(share, kFadeStart, 1, 255, 0)));
    };
    run(tween(duration, 0, 1, grow, Ease::CubicInOut));
}
