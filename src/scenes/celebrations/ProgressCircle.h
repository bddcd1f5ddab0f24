#pragma once

#include "engine/render/Clip.h"
#include "engine/render/RadialProgress.h"

/// A sector of a picture, drawn around the node's origin.
class ProgressCircle : public engine::Clip {
public:
    static ProgressCircle* create(const std::string& frame) { return engine::make<ProgressCircle>(frame); }
    bool init(const std::string& frame);

    /// Kept within 0 to 100.
    void setValue(float percent) const { progress->setPercent(percent); }
    float getValue() const { return progress->percent(); }
    void setColor(engine::Color colour) const { sprite->setColor(colour); }

private:
    engine::RadialProgress* progress = nullptr;
    engine::Sprite* sprite = nullptr;
};
