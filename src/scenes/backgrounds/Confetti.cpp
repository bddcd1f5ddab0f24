/*
 * Simulates a burst of paper pieces, one step for each update. init() creates them all at one
 * point on the bottom edge with random speeds, and render() starts the steps. advance() then
 * shows, moves and turns each piece until it lands, and the updates stop with the last one.
 */
#include "scenes/backgrounds/Confetti.h"

#include "core/Math.h"
#include "scenes/backgrounds/Paper.h"

#include <algorithm>
#include <array>

using namespace engine;
using norra::Math;

namespace {

struct Sides {
    Color front;
    Color back;
};

constexpr std::array<Sides, 8> kPapers{{
    {{255, 0, 0}, {220, 20, 60}},
    {{144, 238, 144}, {60, 179, 113}},
    {{0, 0, 255}, {0, 0, 139}},
    {{255, 255, 224}, {255, 255, 0}},
    {{255, 165, 0}, {255, 140, 0}},
    {{255, 192, 203}, {255, 105, 180}},
    {{255, 0, 255}, {218, 112, 214}},
    {{64, 224, 208}, {0, 206, 209}},
}};

Sides randomSides() {
    // An index of 8, should the upper bound itself be drawn, is brought back to 7.
    const auto index = static_cast<std::size_t>(Math::randomf(0, kPapers.size()));
    return kPapers[std::min(index, kPapers.size() - 1)];
}

// The bound may be negative, as for a rise, where vertical speeds count downwards: -40 draws from
// -40 to 0.
float randomUpTo(float bound) {
    return Math::randomf(std::min(bound, 0.f), std::max(bound, 0.f));
}

float randomGust() {
    const bool rightwards = Math::randomf(0, 1) > 0.5f;
    const float strength = Math::randomf(0, 0.5f);
    return rightwards ? strength : -strength;
}

} // namespace

bool Confetti::init(const ConfettiConfig& burst, float startX) {
    config = burst;
    setSize(config.area);
    for (int i = 0; i < pieceCount; ++i) {
        Paper* piece = Paper::createWithSpriteFrameName("rect.png");
        const Sides sides = randomSides();
        piece->frontColor = sides.front;
        piece->backColor = sides.back;
        piece->x = startX;
        piece->setRotation(Math::randomf(0, 360));
        piece->vx = randomUpTo(config.sideSpeed);
        piece->vy = randomUpTo(config.riseSpeed);
        piece->setScale(0); // unseen until its first step
        addChild(piece);
        pieces.push_back(piece);
    }
    return true;
}

void Confetti::clear() {
    // The list holds plain pointers to the children, so it is emptied before they go with the
    // burst.
    pieces.clear();
    removeFromParent();
}

void Confetti::update(float /*seconds*/) {
    // A landed piece leaves the scene and the list in the same step, so no later step touches it.
    std::erase_if(pieces, [this](Paper* piece) {
        const bool landed = !advance(*piece);
        if (landed)
            piece->removeFromParent();
        return landed;
    });
    if (pieces.empty())
        stopUpdates();
}

bool Confetti::advance(Paper& piece) const {
    // Shows the state that the step before worked out, so the first step shows the piece at its
    // starting point.
    piece.setPosition({piece.x, piece.y});
    piece.setScaleX(config.scale);
    piece.setScaleY(piece.flip * config.scale);

    piece.vx += randomGust() - piece.vx * config.drag;
    piece.vy = std::min(config.maxFallSpeed, piece.vy + gravity);
    piece.x += piece.vx;
    piece.y -= piece.vy;
    // A start speed of -40 becomes -37.5 and lifts the piece to 37.5. One of -1 becomes 1.5, and
    // the piece lands in its first step.
    if (piece.y <= 0)
        return false;

    if (piece.x > width())
        piece.x = 0;
    else if (piece.x < 0)
        piece.x = width();
    // The cosine of the height narrows the piece and widens it again as it falls. Its sign chooses
    // the visible side.
    piece.flip = std::cos(piece.y * config.flutterRate);
    piece.setColor(piece.flip > 0 ? piece.frontColor : piece.backColor);
    return true;
}
