/*
 * Draws a node's subtree between `pushClip` and `popClip` of the canvas, with the stencil node's
 * own drawing as the shape.
 */
#include "engine/render/Clip.h"

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shape.h"

namespace engine {

Clip* Clip::createRect(const Rect& rect) {
    Shape* stencil = Shape::create();
    stencil->addRect(rect, kWhite);
    return create(stencil);
}

bool Clip::init(Node* stencil) {
    if (!stencil)
        return false;
    stencil_ = stencil;
    // A stencil that already has a parent stays there.
    if (!stencil->parent())
        addPart(stencil, PartRole::Undrawn);
    return true;
}

void Clip::drawTree(Renderer& renderer, const DrawState& state) {
    Canvas& canvas = renderer.canvas();
    // White keeps the clip's own colour and opacity out of the alpha that the threshold tests.
    canvas.pushClip([&] { stencil_->visit(renderer, {state.toWorld, kWhite}); }, inverted_, alphaThreshold_);
    Node::drawTree(renderer, state);
    canvas.popClip();
}

} // namespace engine
