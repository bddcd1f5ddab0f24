#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/PixelBox.h"

#include <memory>
#include <vector>

namespace engine {

class Shader;
class Texture;

/// All that triangles must share to be drawn in one call.
struct Paint {
    std::shared_ptr<Texture> texture = nullptr; ///< null for plain colour
    int level = 0;
    const Shader* shader = nullptr;
    bool opaque = false;

    bool operator==(const Paint&) const = default;
};

/// Gathers meshes into few draw calls. A mesh joins an earlier one of the same paint when it overlaps nothing that
/// came in between, so a grid of tiles with a letter on each takes two calls.
class Batches {
public:
    struct Batch {
        Paint paint;
        std::vector<Vertex> vertices; ///< their texels run from 0 to 1
        std::vector<PixelBox> boxes;
        PixelBox bounds;
    };

    /// `box` holds the pixels that the mesh touches.
    void add(const Mesh& mesh, const Paint& paint, const PixelBox& box);
    void clear() { batches_.clear(); }
    /// In drawing order.
    const std::vector<Batch>& all() const { return batches_; }
    PixelBox bounds() const;

private:
    Batch& batchFor(const Paint& paint, const PixelBox& box);

    std::vector<Batch> batches_;
};

} // namespace engine
