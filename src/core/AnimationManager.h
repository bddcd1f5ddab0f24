#pragma once

#include "engine/render/Picture.h"

#include <vector>

/// Collects the numbered frames of an animation.
class AnimationManager {
public:
    /// Appends the frames 1 to `count`, named by a format such as "ic_close%04d.png". Missing ones are skipped.
    static void getAnim(const char* format, int count, std::vector<engine::Picture>& frames);
};
