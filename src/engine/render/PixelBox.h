#pragma once

#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

/// An upright run of whole pixels. `right` and `top` are the first ones outside it.
struct PixelBox {
    int left = 0, bottom = 0, right = 0, top = 0;

    /// The pixels whose centres lie in `rect`, which are the ones that drawing it touches.
    static PixelBox of(const Rect& rect) {
        const auto edge = [](float at) {
            constexpr float kFar = 1e6f;
            // Just off the centre, so that rounding errors can't part two boxes that meet on one.
            constexpr float kCentre = 0.502f;
            return static_cast<int>(std::ceil((at > -kFar ? std::min(at, kFar) : -kFar) - kCentre));
        };
        return {edge(rect.x), edge(rect.y), edge(rect.right()), edge(rect.top())};
    }

    bool operator==(const PixelBox&) const = default;
    int width() const { return std::max(right - left, 0); }
    int height() const { return std::max(top - bottom, 0); }
    bool isEmpty() const { return right <= left || top <= bottom; }
    bool overlaps(const PixelBox& other) const { return !within(other).isEmpty(); }

    PixelBox within(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    PixelBox joined(const PixelBox& other) const {
        if (isEmpty())
            return other;
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }
};

} // namespace engine
