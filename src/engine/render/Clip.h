#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil would draw. Clips nest. They cut what is drawn, not what is touched.
class Clip : public Node {
public:
    /// The stencil is placed in the clip's space and can run actions. It may also be some other node's child.
    static Clip* create(Node* stencil) { return make<Clip>(stencil); }
    /// With a solid rectangle as the stencil.
    static Clip* createRect(const Rect& rect);
    bool init(Node* stencil);

    Node* stencil() const { return stencil_; }
    /// Shows the children only outside the stencil.
    void setInverted(bool inverted) { inverted_ = inverted; }
    /// Only those of the stencil's pixels count whose alpha is above this. At 1, the default, its whole shape counts.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

} // namespace engine
