/*
 * Fits a fixed design area into the view and keeps a stack of scenes whose changes are deferred.
 * `run`, `push`, `pop` and `replace` only edit the stack and the list of ended scenes; `settle`
 * then takes the old scene off stage, disposes of the ended ones and puts the top one on stage.
 * The conversions all rest on `viewport`, so the view must be open before they are used.
 */
#include "engine/scene/Stage.h"

#include "engine/system/Host.h"

#include <algorithm>

namespace engine {

Stage::~Stage() = default;

void Stage::openView(const std::string& title) {
    view_ = host().createView(title, format_);
}

Rect Stage::viewport() const {
    const Size frame = view_->frameSize();
    // The smaller ratio lets both sides fit: a 400 x 800 design in a 1000 x 1600 frame gets scale
    // 2, so it is 800 wide with borders of 100.
    const float scale = std::min(frame.width / designSize_.width, frame.height / designSize_.height);
    const float width = std::max(1.f, std::round(designSize_.width * scale));
    const float height = std::max(1.f, std::round(designSize_.height * scale));
    return {std::floor((frame.width - width) / 2), std::floor((frame.height - height) / 2), width, height};
}

float Stage::pixelsPerPoint() const {
    return viewport().width / designSize_.width;
}

Rect Stage::safeArea() const {
    // The border above the viewport absorbs part of the cut-out: 80 pixels of cut-out under a
    // border of 50 cover 30.
    const float covered = view_->cutoutHeight() - (view_->frameSize().height - viewport().top());
    return {0, 0, designSize_.width, designSize_.height - std::max(0.f, covered) / pixelsPerPoint()};
}

Vec2 Stage::pixelToPoint(Vec2 pixel) const {
    const Rect area = viewport();
    return designSize_.at((pixel.x - area.x) / area.width,
                          (view_->frameSize().height - pixel.y - area.y) / area.height);
}

Vec2 Stage::pointToPixel(Vec2 point) const {
    const Rect area = viewport();
    const Vec2 inArea = area.size().at(point.x / designSize_.width, point.y / designSize_.height);
    return {area.x + inArea.x, view_->frameSize().height - area.y - inArea.y};
}

void Stage::run(Scene* scene) {
    while (!scenes_.empty())
        endTopScene();
    push(scene);
}

void Stage::push(Scene* scene) {
    scenes_.emplace_back(scene);
}

void Stage::pop() {
    if (scenes_.size() > 1)
        endTopScene();
}

void Stage::replace(Scene* scene) {
    if (!scenes_.empty())
        endTopScene();
    push(scene);
}

void Stage::endTopScene() {
    ended_.push_back(std::move(scenes_.back()));
    scenes_.pop_back();
}

void Stage::settle() {
    const Ref<Scene> next = scenes_.empty() ? nullptr : scenes_.back().get();
    if (running_ && running_ != next)
        running_->setOnStage(false);
    // The list is emptied first, so a scene that ends during a `dispose` waits for the next
    // `settle`.
    for (Scene* scene : std::exchange(ended_, {}))
        scene->dispose();
    running_ = next;
    if (running_)
        running_->setOnStage(true);
}

void Stage::clear() {
    while (!scenes_.empty())
        endTopScene();
    settle();
}

} // namespace engine
