/*
 * Sorts incoming meshes into batches by paint, without changing what ends up on top. `add` asks
 * `batchFor` for a batch, then appends the mesh's vertices and its box, which later searches test
 * against.
 */
#include "engine/render/Batches.h"

#include "engine/render/Texture.h"

namespace engine {

void Batches::add(const Mesh& mesh, const Paint& paint, const PixelBox& box) {
    Batch& batch = batchFor(paint, box);
    batch.boxes.push_back(box);
    batch.bounds = batch.bounds.joined(box);

    const Size extent = paint.texture ? paint.texture->extent(paint.level) : Size{1, 1};
    for (Vertex vertex : mesh.vertices()) {
        // Texel 64 of a texture 256 wide becomes 0.25.
        vertex.texel = {vertex.texel.x / extent.width, vertex.texel.y / extent.height};
        batch.vertices.push_back(vertex);
    }
}

PixelBox Batches::bounds() const {
    PixelBox bounds;
    for (const Batch& batch : batches_)
        bounds = bounds.joined(batch.bounds);
    return bounds;
}

Batches::Batch& Batches::batchFor(const Paint& paint, const PixelBox& box) {
    const auto overlaps = [&](const PixelBox& other) { return box.overlaps(other); };
    // Searches from the newest batch back. Passing a batch that overlaps the box would put the
    // mesh beneath something it should cover. An overlap within the matching batch is harmless, as
    // the mesh is appended last.
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        if (batch->paint == paint)
            return *batch;
        // The joined bounds rule out most batches without a look at each box.
        if (overlaps(batch->bounds) && std::ranges::any_of(batch->boxes, overlaps))
            break;
    }
    return batches_.emplace_back(Batch{paint, {}, {}, {}});
}

} // namespace engine
