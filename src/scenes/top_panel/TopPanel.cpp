/*
 * Holds the widgets of the top bar, passes the calls that build or change them to the current
 * state, and runs the sparkles around the body itself. Each sparkle flies, then starts its own
 * next flight, until it is removed or the body is gone.
 */
#include "scenes/top_panel/TopPanel.h"

#include "board/Particle.h"
#include "core/Math.h"

using namespace engine;
using norra::Math;

bool TopPanel::init() {
    setAnchor(anchor::kTop);
    setCascadeOpacity(true);
    setBackgroundColor(kWhite);
    return true;
}

void TopPanel::setUI() {
    if (state)
        state->setUI(this);
}

void TopPanel::hideUI() {
    if (state)
        state->hideUI(this);
}

void TopPanel::setProgress(int total, int solved) {
    if (state)
        state->setProgress(this, total, solved);
}

void TopPanel::setBodyPart(Node* body) {
    if (state)
        state->setBodyPart(this, body);
}

Node* TopPanel::getBodyPart() {
    return state ? state->getBodyPart(this) : nullptr;
}

void TopPanel::update(float /*seconds*/) {
    // The emitter moves one step per update, whatever time has passed.
    emitter.update();
}

void TopPanel::startSparkle() {
    // Removing the earlier sparkles first keeps a repeated start from adding a second set.
    stopSparkle();
    for (unsigned i = 0; i < sparkleCount; ++i) {
        Particle* sparkle = Particle::create(sheetFrame("sparkle.png"));
        sparkle->setTag(static_cast<int>(i));
        sparkle->setScale(0);
        sparkleAction(sparkle);
        addChild(sparkle);
        sparkles.emplace_back(sparkle);
    }
}

void TopPanel::stopSparkle() {
    for (Node* sparkle : std::exchange(sparkles, {}))
        if (sparkle)
            sparkle->removeFromParent();
}

void TopPanel::sparkleAction(Particle* sparkle) {
    // Checked before each flight, so the chain ends by itself once the body has been removed.
    if (!bodyPart)
        return;
    constexpr float kFullTurn = 6.283184f;
    const Vec2 start{width() / 2, bodyPart->y() - 0.25f * bodyPart->height()};
    const float heading = Math::randomf(0, 1) * kFullTurn;
    // A flight covers between half and the whole of the body's height, in a random direction.
    const Vec2 way = Vec2::fromAngle(heading) * (Math::randomf(0.5f, 1) * bodyPart->height());
    const float seconds = 2 * Math::randomf(0.3f, 1);

    const auto fly = [=](float t) {
        sparkle->setPosition(start + way * t);
        sparkle->setScale(t < 0.5f ? 2 * t : 2 * t - 2);
    };
    sparkle->setPosition(start);
    sparkle->setRotation(heading); // as degrees: only a slight tilt
    sparkle->run(sequence(tween(seconds, 0, 1, fly, Ease::SineOut), call([=, this] { sparkleAction(sparkle); })));
}
