/*
 * Draws a streak from two bars on the same strip: one grows from the near end, then the other
 * shrinks into the tip, the anchor being the end that stays put. One tween from start drives both
 * the stretching and the slide.
 */
#include "scenes/celebrations/Spark.h"

#include "core/Math.h"

using namespace engine;
using norra::Math;

bool Spark::init(float length, float thickness, float angle, Color colour) {
    Layout::init({length, thickness});
    setAnchor(anchor::kLeft);
    // Node rotation runs clockwise, hence the sign, which start reverses to get the direction of
    // travel.
    setRotation(-angle);

    barIn = addBar(anchor::kLeft, colour);
    barIn->setScaleX(0);
    barOut = addBar(anchor::kRight, colour);
    barOut->setVisible(false);
    return true;
}

Layout* Spark::addBar(Vec2 end, Color colour) {
    Layout* bar = Layout::create(size());
    bar->setBackgroundColor(colour);
    bar->setAnchor(end);
    bar->setX(end.x * width());
    addChild(bar);
    return bar;
}

void Spark::start(Vec2 position, float travel) {
    setPosition(position);
    const Vec2 target = position + Vec2::fromAngle(Math::toRadians(-rotation())) * travel;
    const auto fly = [=, this](float progress) {
        stretch(progress);
        setPosition(Math::pointInLine(position, target, progress));
    };
    run(sequence(tween(Math::randomf(0.8f, 1.5f), 0, 1, fly, Ease::CubicInOut), removeSelf()));
}

void Spark::stretch(float progress) {
    if (progress < 0.5f) {
        barIn->setScaleX(Math::scaleNumber(progress, 0, 0.49f, 0, 1));
        return;
    }
    // The weak pointer empties once the bar is gone, so the swap happens once.
    if (barIn) {
        barIn->removeFromParent();
        barOut->setVisible(true);
    }
    barOut->setScaleX(Math::scaleNumber(progress, 0.5f, 1, 1, 0));
}
