/*
 * Helpers that create a placed, scaled and tinted image and draw random offsets.
 */
#include "scenes/celebrations/Burst.h"

#include "core/Math.h"

using namespace engine;
using norra::Math;

ImageView* placeImage(const std::string& frame, Vec2 position, float scale, Color tint) {
    ImageView* image = ImageView::create(sheetFrame(frame));
    image->setPosition(position);
    image->setScale(scale);
    image->setColor(tint);
    return image;
}

Vec2 scatter(float reach, float minTurn) {
    // With a minTurn of 0.5 the angles run from -180 to -360 degrees, where the sine, and so the
    // vertical offset, isn't negative.
    const auto randomAngle = [minTurn] { return Math::toRadians(-360 * Math::randomf(minTurn, 1)); };
    return Vec2{std::cos(randomAngle()), std::sin(randomAngle())} * reach;
}
