#pragma once

#include "engine/render/Sprite.h"

/// One piece of confetti, with a colour on each side. `Confetti` moves it.
class Paper : public engine::Sprite {
public:
    static Paper* createWithSpriteFrameName(const std::string& frame) {
        return engine::make<Paper>(engine::sheetFrame(frame));
    }

    engine::Color frontColor = engine::kBlack;
    engine::Color backColor = engine::kBlack;
    /// Where the next step shows it.
    float x = 0;
    float y = 0;
    /// From 1, seen from the front, to -1, seen from the back.
    float flip = 1;
    /// In points a step; `vy` counts downwards.
    float vx = 0;
    float vy = 0;
};
