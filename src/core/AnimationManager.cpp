/*
 * Looks the frames up by number in rising order, so a missing one shortens the animation but
 * leaves the order intact.
 */
#include "core/AnimationManager.h"

#include "engine/render/Pictures.h"

#include <array>
#include <cstdio>

using namespace engine;

void AnimationManager::getAnim(const char* format, int count, std::vector<Picture>& frames) {
    for (int number = 1; number <= count; ++number) {
        // Holds names of up to 29 characters; snprintf cuts longer ones.
        std::array<char, 30> name{};
        std::snprintf(name.data(), name.size(), format, number);
        if (Picture frame = pictures().findFrame(name.data()))
            frames.push_back(std::move(frame));
    }
}
