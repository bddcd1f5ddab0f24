#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A rectangle in the node's colour and opacity, placed by its bottom-left corner.
class ColorLayer : public Node {
public:
    static ColorLayer* create(Color color, Size size) { return make<ColorLayer>(color, size); }
    /// The colour's alpha becomes the opacity.
    bool init(Color color, Size size);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace engine
