#pragma once

#include "engine/ui/Layout.h"

class Paper;

/// One burst of confetti. Speeds are in points a step, and vertical ones count downwards.
struct ConfettiConfig {
    engine::Size area = {}; ///< pieces that leave it on one side come back on the other
    /// Each piece starts with speeds between 0 and these two.
    float sideSpeed = 0;
    float riseSpeed = 0;
    float maxFallSpeed = 0;
    float flutterRate = 0; ///< radians of turning for each point of height
    float drag = 0;        ///< the share of the sideways speed that is lost in a step
    float scale = 1;
};

/// Pieces of paper that are thrown up from a point on the bottom edge and flutter down until they reach it again.
class Confetti : public engine::Layout {
public:
    static constexpr int pieceCount = 150;

    static Confetti* create(const ConfettiConfig& config, float startX) {
        return engine::make<Confetti>(config, startX);
    }
    bool init(const ConfettiConfig& burst, float startX);

    /// Sets the pieces going.
    void render() { startUpdates(); }
    /// Removes the burst with all its pieces.
    void clear();

protected:
    void update(float seconds) override;

private:
    static constexpr float gravity = 2.5f;

    /// False when the piece has landed.
    bool advance(Paper& piece) const;

    ConfettiConfig config;
    std::vector<Paper*> pieces;
};
