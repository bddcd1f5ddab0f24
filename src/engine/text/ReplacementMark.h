#pragma once

#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace engine {

inline constexpr char32_t kReplacementMark = U'\uFFFD';

/// A diamond with a question mark cut out of it, which many fonts lack. It fills a square of `side` pixels, given as
/// a byte of coverage each, row by row from the top. The asset packer puts the same mark into the bitmap fonts.
inline std::vector<std::uint8_t> drawReplacementMark(int side) {
    // The square reaches from -1 to 1, and y points up.
    constexpr float kHookRadius = 0.22f;
    constexpr float kStemLength = 0.16f;
    constexpr float kHalfStroke = 0.085f;
    constexpr Vec2 kDot{0, -0.46f};
    const auto depthInInk = [&](Vec2 at) {
        const Vec2 inHook = at - Vec2{0, kHookRadius};
        const bool hookIsOpen = inHook.x < 0 && inHook.y < 0;
        const float toHook =
            hookIsOpen ? (inHook + Vec2{kHookRadius, 0}).length() : std::abs(inHook.length() - kHookRadius);
        const float toStem = (at - Vec2{0, std::clamp(at.y, -kStemLength, 0.f)}).length();
        const float toRim = (1 - std::abs(at.x) - std::abs(at.y)) / std::numbers::sqrt2_v<float>;
        return std::min(toRim, std::min({toHook, toStem, (at - kDot).length()}) - kHalfStroke);
    };

    const float half = static_cast<float>(side) / 2;
    std::vector<std::uint8_t> coverage;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const float depth = half * depthInInk(Vec2{column + 0.5f - half, half - row - 0.5f} / half);
            coverage.push_back(static_cast<std::uint8_t>(255 * std::clamp(depth + 0.5f, 0.f, 1.f)));
        }
    }
    return coverage;
}

} // namespace engine
