#pragma once

#include "engine/Geometry.h"
#include "engine/render/Image.h"

#include <memory>

namespace engine {

class Canvas;
class Node;
class Programs;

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

    /// What nodes draw on. There is one only while `drawFrame` or `drawTree` runs.
    Canvas& canvas() const { return *canvas_; }
    /// Draws `root` on a canvas of the caller's.
    void drawTree(Node& root, Canvas& canvas);
    Programs& programs() const { return *programs_; }
    /// Expires with the renderer, after which OpenGL must not be called.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

private:
    std::shared_ptr<const void> lifetime_;
    std::unique_ptr<Programs> programs_;
    Canvas* canvas_ = nullptr;
};

Renderer& renderer();

} // namespace engine
