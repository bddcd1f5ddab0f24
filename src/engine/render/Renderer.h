#pragma once

#include "engine/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

class Node;

/// Draws nodes with OpenGL ES. It is made once the view exists.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Clears the view to black and draws `root`, which may be null, into the stage's viewport.
    void drawFrame(Node* root);
    /// The view's pixels as they were last drawn, fully opaque.
    Image readFrame();

    /// Until the matching `popClip`, nothing is drawn outside `rect`, which is in the space that `toWorld` maps from.
    void pushClipRect(const Rect& rect, const Transform& toWorld);
    void popClip();
};

Renderer& renderer();

} // namespace engine
