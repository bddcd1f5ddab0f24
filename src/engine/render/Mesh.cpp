/*
 * Collects triangles as a flat list of vertices, three for each. Each corner passes through
 * `place`, which moves it to world space and, after `smoothEdges`, notes how far it lies inside
 * the rectangle's edges.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::addTriangle(Vertex a, Vertex b, Vertex c) {
    for (Vertex* corner : {&a, &b, &c})
        place(*corner);
    vertices_.insert(vertices_.end(), {a, b, c});
}

void Mesh::addQuad(Vertex a, Vertex b, Vertex c, Vertex d) {
    for (Vertex* corner : {&a, &b, &c, &d})
        place(*corner);
    // The quad is split along the diagonal from a to c.
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void Mesh::addRect(const Rect& rect, Tint tint, const Rect& region) {
    const float lastRow = region.y + region.height;
    // Texture rows count downwards while y points up, so the bottom corners take the region's last
    // row.
    addQuad({{rect.x, rect.y}, tint, {region.x, lastRow}}, {{rect.right(), rect.y}, tint, {region.right(), lastRow}},
            {{rect.right(), rect.top()}, tint, {region.right(), region.y}},
            {{rect.x, rect.top()}, tint, {region.x, region.y}});
}

Rect Mesh::bounds() const {
    Vec2 low = vertices_.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices_) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void Mesh::place(Vertex& vertex) const {
    const Vec2 at = vertex.position;
    if (edges_) {
        const auto [size, scale] = *edges_;
        // With a width of 10 and 2 pixels per unit, x = 0 gives 0.5 on the left, which is half
        // covered, and 20.5 on the right.
        vertex.inside = {at.x * scale.x + 0.5f, at.y * scale.y + 0.5f, (size.width - at.x) * scale.x + 0.5f,
                         (size.height - at.y) * scale.y + 0.5f};
    }
    vertex.position = toWorld_.apply(at);
}

} // namespace engine
