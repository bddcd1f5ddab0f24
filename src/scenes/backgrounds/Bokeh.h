#pragma once

#include "engine/render/Sprite.h"

/// One soft light of the background. It fades in, drifts and sways, fades out and is born again somewhere else.
class Bokeh : public engine::Node {
public:
    struct Range {
        float min = 0;
        float max = 0;
    };

    /// What each life of a light draws its values from.
    struct BokehSetting {
        engine::Rect area = {}; ///< where it is born
        Range opacityRange;
        Range startScaleRange;
        Range endScaleRange;
        Range wobbleRange; ///< points
        Range speedRange;  ///< points a second
        engine::Vec2 direction = {};
        bool blurred = false;
        Range lifetimeRange; ///< seconds
        Range fadeRange;     ///< seconds
        std::string spriteName = {};
    };

    static Bokeh* create(const BokehSetting& setting) { return engine::make<Bokeh>(setting); }
    bool init(const BokehSetting& lightSetting);

    /// Starts a new life.
    void reset();
    void updateBokeh(float seconds);

private:
    engine::Sprite* sprite = nullptr;
    float age = 0;
    BokehSetting setting;
    float peakOpacity = 0;
    float startScale = 0;
    float endScale = 0;
    float wobble = 0;
    float speed = 0;
    float lifetime = 0;
    float fadeTime = 0;
    engine::Vec2 basePosition;
};
