#pragma once

#include "engine/ui/Layout.h"

/// A streak that grows out along its angle, slides on, retracts into its tip and removes itself.
class Spark : public engine::Layout {
public:
    /// The angle is in degrees, anticlockwise from the x axis.
    static Spark* create(float length, float thickness, float angle, engine::Color colour) {
        return engine::make<Spark>(length, thickness, angle, colour);
    }
    bool init(float length, float thickness, float angle, engine::Color colour);

    /// `position` is that of the near end, which moves on by `travel`.
    void start(engine::Vec2 position, float travel);

private:
    engine::Layout* addBar(engine::Vec2 end, engine::Color colour);
    void stretch(float progress);

    engine::Weak<engine::Layout> barIn;
    engine::Layout* barOut = nullptr;
};
