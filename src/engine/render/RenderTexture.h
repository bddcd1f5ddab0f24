#pragma once

#include "engine/render/Picture.h"

namespace engine {

class Node;

/// An off-screen surface with a stencil buffer that nodes can be drawn into.
class RenderTexture {
public:
    /// `size` is in points.
    RenderTexture(Size size, float pixelsPerPoint);
    ~RenderTexture();

    /// Draws the node and all below it, as it looks at this moment, in its parent's space.
    void draw(Node& node);
    /// What was drawn, upside down. The picture outlives this object.
    Picture picture() const { return picture_; }

private:
    struct Buffers;
    std::unique_ptr<Buffers> buffers_;
    Picture picture_;
};

} // namespace engine
