#pragma once

#include "engine/ui/ImageView.h"

/// A small picture that flies, falls, shrinks and at last fades.
class Particle : public engine::ImageView {
public:
    /// Speeds are in points a step.
    struct Flight {
        float x = 0;
        float y = 0;
        float heading = 0; ///< in degrees, clockwise from the right
        float fallSpeed = 0;
        float scale = 1;
        float speed = 1;
        float damping = 1;
        int opacity = 255; ///< counts down, and shows, only once the particle is small
        float gravity = 1;
    };

    static Particle* create(const engine::Picture& picture = {}) { return engine::make<Particle>(picture); }

    /// Advances the flight by one step and shows it.
    void fly();
    bool isSpent() const { return opacity() == 0 || scale() <= 0; }

    Flight flight;
};
