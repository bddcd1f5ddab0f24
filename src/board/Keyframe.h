#pragma once

#include <memory>
#include <vector>

/// How a tile looks in one frame of the board's fly-in. The offsets from its home are in tile edges.
struct Keyframe {
    float offsetA = 0;
    float offsetB = 0; ///< the vertical offset of the diagonal directions
    float scale = 1;
    int opacity = 255;
};

/// One keyframe for each frame, shared by all tiles that play it.
using Track = std::shared_ptr<const std::vector<Keyframe>>;

/// The side that a tile flies in from.
enum class Direction { InPlace, Left, Above, Right, Below, LowerLeft, UpperLeft, UpperRight, LowerRight };
