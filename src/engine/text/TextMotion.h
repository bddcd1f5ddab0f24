#pragma once

#include "engine/Geometry.h"

#include <cstdint>

namespace engine {

/// Tells from the transforms that a text is drawn with whether it is in motion. Text at rest is fitted to the pixels,
/// which would make moving text jitter.
class TextMotion {
public:
    void observe(const Transform& toWorld);

    bool isMoving() const { return drawnAt_ < movesUntil_; }
    /// Whether it is growing, shrinking or turning.
    bool isScaling() const { return drawnAt_ < scalesUntil_; }

private:
    Transform last_;
    /// In steps of the runtime.
    std::int64_t drawnAt_ = -1;
    std::int64_t movesUntil_ = -1;
    std::int64_t scalesUntil_ = -1;
};

} // namespace engine
