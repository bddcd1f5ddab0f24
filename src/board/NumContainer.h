#pragma once

#include "engine/ui/Layout.h"

/// A hint badge on a tile: a coloured disc with the letter's place in its word. Its tag is that number.
class NumContainer : public engine::Layout {
public:
    static NumContainer* create() { return engine::make<NumContainer>(); }
    bool init();

    /// Builds the disc and the number.
    void show(unsigned number, engine::Color color, float diameter);

    engine::Color badgeColor;
};
