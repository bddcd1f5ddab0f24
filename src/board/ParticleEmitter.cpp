/*
 * Creates particles hidden under the parent named in the config, then moves them step by step
 * until they are spent. The list holds weak references from all bursts together, so entries may
 * turn null between steps, and both loops over it test for that. The owner has to keep calling the
 * update, since nothing here schedules it.
 */
#include "board/ParticleEmitter.h"

#include "board/Particle.h"
#include "core/Math.h"

using namespace engine;

namespace {

constexpr int kFirstParticleZ = 3;

Particle::Flight randomFlight(const ParticleConfig& config) {
    Particle::Flight flight;
    flight.x = config.position.x;
    flight.y = config.position.y;
    flight.scale = norra::Math::randomf(0.4f, 1);
    flight.heading = norra::Math::randomf(0, 360);
    flight.speed = norra::Math::randomf(config.minSpeed, config.maxSpeed);
    flight.damping = config.damping;
    flight.opacity = static_cast<int>(norra::Math::randomf(150, 255));
    flight.gravity = config.gravity;
    return flight;
}

} // namespace

void ParticleEmitter::fireParticle(const ParticleConfig& config) {
    for (int i = 0; i < config.count; ++i) {
        Particle* particle = Particle::create(sheetFrame(config.texture));
        // Stays hidden until its first step, which sets the position and scale.
        particle->setVisible(false);
        particle->setColor(config.color);
        particle->flight = randomFlight(config);
        config.parent->addChild(particle, kFirstParticleZ + i);
        particles.emplace_back(particle);
    }
}

void ParticleEmitter::update() {
    Node* lastLeft = nullptr;
    for (Particle* particle : particles) {
        if (!particle)
            continue;
        particle->fly();
        if (particle->isSpent()) {
            // The parent is read before the removal, after which the particle can no longer be
            // asked for it.
            lastLeft = particle->parent();
            particle->removeFromParent();
        }
    }
    std::erase_if(particles, [](const Particle* particle) { return !particle; });
    // The node is null unless a particle went in this very step, so an empty list alone stops
    // nothing.
    if (lastLeft && particles.empty())
        lastLeft->stopUpdates();
}

void ParticleEmitter::clearParticles() {
    for (Particle* particle : std::exchange(particles, {})) {
        if (particle)
            particle->removeFromParent();
    }
}
