/*
 * Draws a picture as a grid of textured rectangles, and plays lists of pictures as an action.
 * Sprite::draw settles the tint, the region and the soft fringe, has slices cut each axis on its
 * own, and adds a rectangle for every pair of row and column. An unsliced sprite needs just one.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Motion.h"

#include <algorithm>

namespace engine {
namespace {

/// Shows each picture for the same time.
class Frames : public Motion {
public:
    Frames(std::vector<Picture> frames, float seconds) : frames_(std::move(frames)), seconds_(seconds) {}

    void seek(Playback& playback, double time, bool ends) override {
        const auto count = static_cast<float>(frames_.size());
        // Four frames over 0.4 seconds show index 2 at 0.25, as 0.625 * 4 is 2.5. At the end t *
        // count is 4, which the clamp turns into the last index, 3.
        const float t = ends ? 1 : static_cast<float>(time / seconds_);
        if (auto* sprite = dynamic_cast<Sprite*>(&playback.node))
            sprite->setPicture(frames_[static_cast<std::size_t>(std::clamp(t * count, 0.f, count - 1))]);
    }

private:
    std::vector<Picture> frames_;
    float seconds_;
};

/// A stretch of one axis of a sliced sprite, and the stretch of the picture that it shows, as fractions.
struct Slice {
    float start, end;
    float from, to;
};

/// Along one axis, for a picture that takes `pictureLength` of the sprite's `length`. The ends reach `fringe` further.
std::vector<Slice> slices(float length, float pictureLength, float texels, float fringe) {
    constexpr float kNegligible = 0.01f;
    constexpr float kSafeTexels = 4; // Of the margin around a sheet's frame; filtering reaches into the rest.
    // The fringe shows what lies as far beyond the picture's edge, but no more than the safe
    // margin.
    const float beyond = std::min(fringe / pictureLength, kSafeTexels / texels);
    if (length - pictureLength < kNegligible)
        return {{-fringe, length + fringe, -beyond, 1 + beyond}};
    const float cap = pictureLength / 2;
    // With a length of 100 and a picture of 40, the ends take 20 each, and the 60 between them
    // repeat the picture's middle line.
    return {{-fringe, cap, -beyond, 0.5f},
            {cap, length - cap, 0.5f, 0.5f},
            {length - cap, length + fringe, 0.5f, 1 + beyond}};
}

bool onlyMoves(const Transform& transform) {
    return transform.a == 1 && transform.b == 0 && transform.c == 0 && transform.d == 1;
}

} // namespace

Sprite* Sprite::createSliced(const Picture& picture, Size size) {
    Sprite* sprite = create(picture);
    sprite->setSliced(true);
    // This follows create, which gives the sprite its picture's size.
    sprite->setSize(size);
    return sprite;
}

Sprite::Sprite() {
    setAnchor(anchor::kCentre);
}

bool Sprite::init(const Picture& picture) {
    setPicture(picture);
    return true;
}

void Sprite::setPicture(const Picture& picture) {
    picture_ = picture;
    if (!sliced_)
        setSize(picture.size());
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    Canvas& canvas = renderer.canvas();
    if (!picture_ || width() <= 0 || height() <= 0 || !canvas.shows(Rect::of(size()), state.toWorld, state.color))
        return;

    Tint tint = Tint::of(state.color);
    if (blend_ == Blend::Additive && !canvas.isTracingStencil())
        tint.a = 0;
    Rect region = picture_.region();
    // Starting at the far edge with a negative height turns the rows over, which is why slices is
    // given the absolute height.
    if (flippedY_)
        region = {region.x, region.top(), region.width, -region.height};
    const Size natural = picture_.size();
    // A picture of 40 by 40 on a sliced sprite of 20 by 100 is shown at 20 by 20: one column,
    // three rows.
    const Size shown = sliced_ ? natural * std::min({1.f, width() / natural.width, height() / natural.height}) : size();

    Mesh mesh(state.toWorld);
    Vec2 fringe;
    // Panels keep hard edges, since a seam would show where two of them meet.
    const bool isPanel = sliced_ && onlyMoves(state.toWorld);
    if (!isPanel && !shader_ && !canvas.isTracingStencil()) {
        const Vec2 scale = canvas.pixelsPerUnit(state.toWorld);
        mesh.smoothEdges(size(), scale);
        fringe = {0.5f / scale.x, 0.5f / scale.y};
    }
    const std::vector<Slice> columns = slices(width(), shown.width, region.width, fringe.x);
    // Rows count up from the sprite's bottom, so its lower half takes the second half of the
    // region.
    for (const Slice& row : slices(height(), shown.height, std::abs(region.height), fringe.y))
        for (const Slice& column : columns)
            mesh.addRect({column.start, row.start, column.end - column.start, row.end - row.start}, tint,
                         {region.x + column.from * region.width, region.y + (1 - row.to) * region.height,
                          (column.to - column.from) * region.width, (row.to - row.from) * region.height});

    Paint paint = canvas.paintFor(picture_, shown, state.toWorld);
    paint.shader = shader_.get();
    canvas.draw(mesh, paint);
}

Action playFrames(std::vector<Picture> frames, float secondsPerFrame) {
    // Without a frame, seek would have no valid index to clamp to.
    if (frames.empty())
        return delay(0);
    const float seconds = static_cast<float>(frames.size()) * secondsPerFrame;
    // The pictures are copied into each Frames, so the action can make more than one.
    return {seconds, [=, frames = std::move(frames)] { return std::make_unique<Frames>(frames, seconds); }};
}

} // namespace engine
