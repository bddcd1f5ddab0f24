#pragma once

#include "engine/scene/Node.h"

class Particle;

/// One burst. Speeds are in points a step.
struct ParticleConfig {
    std::string texture = {}; ///< a sprite frame
    int count = 0;
    engine::Node* parent = nullptr; ///< gets the particles as children
    engine::Node* source = nullptr; ///< what the burst belongs to; only for the caller
    engine::Vec2 position = {};     ///< in the parent's space
    engine::Color color = engine::kWhite;
    float gravity = 0;
    float minSpeed = 0;
    float maxSpeed = 0;
    float damping = 1;
};

/// Throws bursts of particles and moves them. The particles belong to their parents.
class ParticleEmitter {
public:
    void fireParticle(const ParticleConfig& config);
    /// One step, called from the owner's update. The last particle to go stops the updates of its parent.
    void update();
    void clearParticles();

private:
    std::vector<engine::Weak<Particle>> particles;
};
