#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// Shows a sector of a sprite, in the sprite's tint, growing clockwise from the top around its middle. It has the
/// sprite's size and is anchored at its middle.
class RadialProgress : public Node {
public:
    static RadialProgress* create(Sprite* sprite) { return make<RadialProgress>(sprite); }
    bool init(Sprite* sprite);

    float percent() const { return percent_; }
    /// Kept within 0 to 100.
    void setPercent(float percent);

    std::string shownImage() const override { return sprite_->shownImage(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Sprite> sprite_;
    float percent_ = 0;
};

} // namespace engine
