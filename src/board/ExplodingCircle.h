#pragma once

#include "engine/ui/ImageView.h"

/// A picture that grows from nothing to its full size and fades over the last quarter of the way.
class ExplodingCircle : public engine::ImageView {
public:
    static ExplodingCircle* create(const std::string& frame, float seconds) {
        return engine::make<ExplodingCircle>(frame, seconds);
    }
    bool init(const std::string& frame, float seconds);

    void start();

private:
    float duration = 0;
};
