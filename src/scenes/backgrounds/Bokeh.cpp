/*
 * Draws one glowing sprite through endless lives. reset() picks random values from the setting and
 * a birthplace, and updateBokeh() ages the light, moves it and calls reset() again when its
 * lifetime is over.
 */
#include "scenes/backgrounds/Bokeh.h"

#include "core/Math.h"
#include "engine/system/Random.h"

using namespace engine;
using norra::Math;

namespace {

constexpr float kSwayRate = 0.5f; // radians a second

float drawFrom(Bokeh::Range range) {
    return randomBetween(range.min, range.max);
}

} // namespace

bool Bokeh::init(const BokehSetting& lightSetting) {
    setCascadeOpacity(true);
    setting = lightSetting;
    sprite = Sprite::create(imageFile(setting.spriteName));
    sprite->setBlend(Blend::Additive);
    addChild(sprite);
    reset();
    return true;
}

void Bokeh::reset() {
    sprite->setOpacity(0);
    age = 0;
    peakOpacity = drawFrom(setting.opacityRange);
    startScale = drawFrom(setting.startScaleRange);
    endScale = drawFrom(setting.endScaleRange);
    wobble = drawFrom(setting.wobbleRange);
    speed = drawFrom(setting.speedRange);
    lifetime = drawFrom(setting.lifetimeRange);
    fadeTime = drawFrom(setting.fadeRange);

    const Rect& area = setting.area;
    // Normalized, so that speed alone sets the pace whatever the direction.
    setting.direction = Vec2{2 * Math::randUnit() - 1, 2 * Math::randUnit() - 1}.normalized();
    basePosition = {area.x + area.width * Math::randUnit(), area.y + area.height * Math::randUnit()};
    setPosition(basePosition);
    setScale(startScale);
}

void Bokeh::updateBokeh(float seconds) {
    age += seconds;
    if (age >= lifetime) {
        reset();
        return;
    }

    const Vec2 drift = setting.direction;
    // The start scale serves as a phase, so lights of the same age don't sway in unison.
    const float sway = wobble * std::sin(age * kSwayRate + startScale);
    basePosition += drift * (speed * seconds);
    // The sway is at right angles to the drift and stays out of basePosition, so it never adds up.
    setPosition(basePosition + Vec2{drift.y, -drift.x} * sway);
    setScale(Math::lerp(startScale, endScale, age / lifetime));

    // With a lifetime of 3, a fade of 1 and a peak of 40, ages 0.5 and 2.5 both give 20. Between
    // the fades the last opacity stays.
    const float nearerEnd = std::min(age, lifetime - age);
    if (nearerEnd <= fadeTime)
        sprite->setOpacity(static_cast<int>(peakOpacity * nearerEnd / fadeTime));
}
