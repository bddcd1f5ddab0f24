#pragma once

#include "engine/render/Sprite.h"

/// The cross or the check mark with which a lesson judges a try. It shows nothing until it is played.
class VerdictMark : public engine::Sprite {
public:
    static VerdictMark* createCross() { return engine::make<VerdictMark>("cross%04d.png", 32); }
    static VerdictMark* createCheckmark() { return engine::make<VerdictMark>("checkmark%04d.png", 36); }
    bool init(const char* frameFormat, int frameCount);

    /// Pops up and draws itself, in one second.
    engine::Action play() const;

private:
    std::vector<engine::Picture> frames;
    float secondsPerFrame = 0;
};
