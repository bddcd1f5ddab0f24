/*
 * An 8-bit RGBA colour with the arithmetic for fading and tinting it, all usable at compile time.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A colour with straight (not premultiplied) alpha.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
    // Expects 0 to 255; the cast wraps other values, so 256 would become 0.
    constexpr Color withAlpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }
    /// Tints: multiplies channel by channel.
    constexpr Color operator*(Color other) const {
        // Adding 127 rounds to the nearest value: 128 * 128 gives 16511 / 255 = 64. White leaves a
        // colour unchanged.
        const auto times = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

} // namespace engine
