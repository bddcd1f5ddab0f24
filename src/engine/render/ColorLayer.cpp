/*
 * Fills one rectangle at the node's origin, handing the canvas the world transform and colour that
 * the draw state carries.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"

namespace engine {

bool ColorLayer::init(Color color, Size size) {
    setColor(color);
    setOpacity(color.a);
    setSize(size);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.canvas().fill(Rect::of(size()), state.toWorld, state.color);
}

} // namespace engine
