/*
 * Moves a particle by one fixed step a call, whatever time has passed, so its pace follows the
 * rate of the calls.
 */
#include "board/Particle.h"

#include "core/Math.h"

using namespace engine;

namespace {

constexpr float kShrinkage = 0.97f;
constexpr float kFadingScale = 0.3f;

} // namespace

void Particle::fly() {
    const Vec2 way = Vec2::fromAngle(norra::Math::toRadians(flight.heading)) * flight.speed;
    flight.fallSpeed += flight.gravity;
    flight.x += way.x;
    flight.y -= way.y + flight.fallSpeed;
    flight.speed *= flight.damping;
    flight.scale *= kShrinkage;

    setVisible(true);
    setPosition({flight.x, flight.y});
    setScale(flight.scale);
    // From scale 1 the fade starts at step 40, where 0.97^40 is about 0.296.
    if (flight.scale < kFadingScale)
        setOpacity(--flight.opacity);
}
