#include "engine/render/RadialProgress.h"

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"

#include <numbers>

namespace engine {
namespace {

/// Where a ray from the middle of a unit square leaves it, after that many clockwise turns from the top.
Vec2 onBorder(float turns) {
    const Vec2 direction = Vec2::fromAngle((0.25f - turns) * 2 * std::numbers::pi_v<float>);
    return anchor::kCentre + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

bool RadialProgress::init(Sprite* sprite) {
    if (!sprite)
        return false;
    sprite_ = sprite;
    setAnchor(anchor::kCentre);
    setSize(sprite->size());
    return true;
}

void RadialProgress::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.f, 100.f);
}

void RadialProgress::draw(Renderer& renderer, const DrawState& state) {
    Canvas& canvas = renderer.canvas();
    const Picture& picture = sprite_->picture();
    const Color color = state.color * sprite_->color().withAlpha(sprite_->opacity());
    if (!picture || !canvas.shows(Rect::of(size()), state.toWorld, color))
        return;

    const Rect region = picture.region();
    const auto vertex = [&](Vec2 at) {
        return Vertex{size().at(at.x, at.y), Tint::of(color),
                      Vec2{region.x, region.y} + region.size().at(at.x, 1 - at.y)};
    };
    // A fan of eighths of a turn has a spoke in each corner.
    constexpr int kSectors = 8;
    const float sectors = percent_ / 100 * kSectors;
    Mesh mesh(state.toWorld);
    for (int sector = 0; static_cast<float>(sector) < sectors; ++sector) {
        const auto start = static_cast<float>(sector);
        mesh.addTriangle(vertex(anchor::kCentre), vertex(onBorder(start / kSectors)),
                         vertex(onBorder(std::min(start + 1, sectors) / kSectors)));
    }
    if (percent_ > 0 && percent_ < 100) {
        // The moving edge fades out over the pixel ahead of it.
        const Vec2 tip = onBorder(percent_ / 100);
        const Vec2 spoke = (tip - anchor::kCentre).normalized();
        const Vec2 pixels = canvas.pixelsPerUnit(state.toWorld);
        const auto ahead = [&](Vec2 at) {
            Vertex clear = vertex(at + Vec2{spoke.y / (pixels.x * width()), -spoke.x / (pixels.y * height())});
            clear.tint = {};
            return clear;
        };
        mesh.addQuad(vertex(anchor::kCentre), vertex(tip), ahead(tip), ahead(anchor::kCentre));
    }
    canvas.draw(mesh, canvas.paintFor(picture, size(), state.toWorld));
}

} // namespace engine
