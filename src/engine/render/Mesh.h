#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

/// A colour premultiplied by its alpha, from 0 to 1. With an alpha of 0 it adds to what lies behind it.
struct Tint {
    float r = 0, g = 0, b = 0, a = 0;

    static constexpr Tint of(Color color) {
        constexpr float kFull = 255;
        return Tint{color.r / kFull, color.g / kFull, color.b / kFull, 1} * (color.a / kFull);
    }
    constexpr Tint operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

struct Vertex {
    Vec2 position;
    Tint tint;
    Vec2 texel = {}; ///< in the texture's pixels from its top left
    /// How far a pixel here reaches in over the left, bottom, right and top edge of its picture; from 1 on, wholly.
    std::array<float, 4> inside = {1, 1, 1, 1};
};

/// Triangles that are given in a node's space and kept in the world's.
class Mesh {
public:
    explicit Mesh(const Transform& toWorld) : toWorld_(toWorld) {}

    /// What is added from now on fades out over one pixel at the edges of a rectangle of that size at the origin.
    void smoothEdges(Size size, Vec2 pixelsPerUnit) { edges_ = {size, pixelsPerUnit}; }
    void addTriangle(Vertex a, Vertex b, Vertex c);
    /// The corners go around it.
    void addQuad(Vertex a, Vertex b, Vertex c, Vertex d);
    /// Shows `region` of the texture upright in `rect`.
    void addRect(const Rect& rect, Tint tint, const Rect& region = {});

    const std::vector<Vertex>& vertices() const { return vertices_; }
    /// The upright box around the triangles, of which there must be some.
    Rect bounds() const;

private:
    struct Edges {
        Size size;
        Vec2 pixelsPerUnit;
    };

    void place(Vertex& vertex) const;

    Transform toWorld_;
    std::optional<Edges> edges_;
    std::vector<Vertex> vertices_;
};

} // namespace engine
