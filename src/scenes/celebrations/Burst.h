#pragma once

#include "engine/ui/ImageView.h"

#include <array>

/// What the two celebrations throw about.

/// A burst has two of each.
inline constexpr std::array kBurstShapes{"circle.png", "dot.png",    "hexagon.png",
                                         "square.png", "star_e.png", "triangle.png"};
/// Of the first shape; each further one lies a step higher.
inline constexpr int kBurstZ = 10;
/// In degrees.
inline constexpr float kBurstSpin = 300;

engine::ImageView* placeImage(const std::string& frame, engine::Vec2 position, float scale = 1,
                              engine::Color tint = engine::kWhite);

/// An offset of up to `reach` on each axis. The two take separate random angles, from `minTurn` to a whole turn
/// clockwise, so the offsets fill a square and not a ring.
engine::Vec2 scatter(float reach, float minTurn = 0);
