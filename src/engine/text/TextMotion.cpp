#include "engine/text/TextMotion.h"

#include "engine/system/Running.h"

namespace engine {
namespace {

/// Two drawings at most this many steps apart are seen as one motion.
constexpr std::int64_t kMotionSteps = 6;

} // namespace

void TextMotion::observe(const Transform& toWorld) {
    const std::int64_t now = stepCount();
    if (drawnAt_ >= 0 && now > drawnAt_ && now - drawnAt_ <= kMotionSteps) {
        const bool scaled =
            toWorld.a != last_.a || toWorld.b != last_.b || toWorld.c != last_.c || toWorld.d != last_.d;
        if (scaled)
            scalesUntil_ = now + kMotionSteps;
        if (scaled || toWorld.tx != last_.tx || toWorld.ty != last_.ty)
            movesUntil_ = now + kMotionSteps;
    }
    last_ = toWorld;
    drawnAt_ = now;
}

} // namespace engine
