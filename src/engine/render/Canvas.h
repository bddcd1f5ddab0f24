#pragma once

#include "engine/render/Batches.h"

#include <functional>
#include <optional>

namespace engine {

class Picture;
class Programs;

/// One pass of drawing into the bound framebuffer: it drops what can't be seen, batches the rest and keeps the clips.
class Canvas {
public:
    /// Shows the world from its origin up to `worldSize` in the pixels of `viewport`. Nothing is drawn outside it,
    /// but for a colour that fills the whole world at the root, which fills the rest of `surround` as well, with its
    /// red, green and blue times `shade`.
    Canvas(Programs& programs, const Rect& viewport, Size worldSize, const Rect& surround = {}, float shade = 1);

    /// From world points to the framebuffer's pixels.
    const Transform& toPixels() const { return toPixels_; }
    /// The pixels that a unit along each axis of a node's space takes.
    Vec2 pixelsPerUnit(const Transform& toWorld) const;
    /// Whether a rectangle of a node's space can be seen in that colour.
    bool shows(const Rect& rect, const Transform& toWorld, Color color) const;
    /// While this holds, what is drawn only gives a clip its shape.
    bool isTracingStencil() const { return tracing_.has_value(); }
    /// The paint for a picture that is drawn at `size` in a node's space.
    Paint paintFor(const Picture& picture, Size size, const Transform& toWorld) const;

    void draw(const Mesh& mesh, const Paint& paint = {});
    /// Fills what lies around the world, shaded.
    void fillSurround(const Tint& tint);
    /// A rectangle with hard edges. One that fills the world outside any clip, such as a screen's background or the
    /// dim under a dialog, also fills the surround.
    void fill(const Rect& rect, const Transform& toWorld, Color color);

    /// Until the matching `popClip`, drawing is limited to where `drawStencil` draws, as `Clip` describes it.
    void pushClip(const std::function<void()>& drawStencil, bool inverted, float alphaThreshold);
    void popClip();

    /// Hands all that is waiting to OpenGL.
    void flush();

private:
    struct ClipState {
        PixelBox scissor;
        unsigned stencilBits = 0; ///< each clip with a shape has a bit, which is set where it lets through
    };

    PixelBox visiblePart(const Rect& worldRect) const;
    void writeStencil(ClipState& clip, bool inverted, float alphaThreshold);
    void submit(const Batches::Batch& batch) const;

    Programs& programs_;
    Transform toPixels_;
    Transform projection_;
    Batches batches_;
    std::vector<ClipState> clips_;
    PixelBox surround_;
    float shade_;
    std::optional<float> tracing_; ///< the alpha threshold of the stencil that is being traced
};

} // namespace engine
