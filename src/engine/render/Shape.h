#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Canvas;

/// Dots, rings, lines and rectangles in the node's own space, with edges that stay smooth at every scale. They
/// follow the node's tint and opacity. Adding one doesn't change the node's size.
class Shape : public Node {
public:
    static Shape* create() { return make<Shape>(); }

    void addDot(Vec2 centre, float radius, Color color);
    /// Strokes are `thickness` points wide, and never so thin that they vanish.
    void addRing(Vec2 centre, float radius, float thickness, Color color);
    void addLine(Vec2 from, Vec2 to, float thickness, Color color);
    void addRect(const Rect& rect, Color color);
    /// A box with corners of `radius` and a pointer from its top or bottom edge, whichever faces `tip`, as one figure:
    /// no seam shows where they meet, even half faded. The pointer's base is `base` wide and lies under the tip as far
    /// as the edge allows. A corner that it reaches into is rounded only as far as it leaves room.
    void addBubble(const Rect& box, float radius, Vec2 tip, float base, Color color);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Figure {
        enum class Kind { Dot, Ring, Line, Rect, Bubble };
        Kind kind;
        Transform placement; ///< from the figure's space, in which it is centred, to the node's
        Size size;           ///< without the stroke
        float thickness;     ///< a bubble's corner radius
        Color color;
        Vec2 tip = {};  ///< a bubble's, in the figure's space
        float base = 0; ///< the width of a bubble's pointer

        void draw(Canvas& canvas, const Transform& toWorld, Color shownColor) const;
    };
    std::vector<Figure> figures_;
};

} // namespace engine
