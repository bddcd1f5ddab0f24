/*
 * Maps rectangles through a transform and reverses transforms.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

Rect Transform::apply(const Rect& rect) const {
    const Vec2 origin = apply(Vec2{rect.x, rect.y});
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    // An edge that points left or down moves the corner. Turned by 90 degrees clockwise, a 2 by 1
    // box at the origin has edges (0, -2) and (1, 0), which gives x 0, y -2, width 1, height 2.
    return {origin.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            origin.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    const float det = determinant();
    // Avoids a division by zero or nearly zero.
    if (std::abs(det) < 1e-20f)
        return {1, 0, 0, 1, -tx, -ty};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace engine
