/*
 * Lays pages side by side in the scrolled content and turns each release into a glide to one whole
 * page. `current_` is the page aimed at: it changes as soon as the finger lets go, while the
 * offset catches up during the glide. Adding pages, removing them or resizing the view lays
 * everything out again and jumps to `current_`. The dots follow the offset, not `current_`.
 */
#include "engine/ui/PageView.h"

#include "engine/render/Shape.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kDotDiameter = 12;
/// A drag turns the page when it goes this share of the width, or ends at this many widths a second.
constexpr float kTurningDistance = 0.25f;
constexpr float kTurningSpeed = 0.4f;

} // namespace

bool PageView::init(Size size) {
    return ScrollView::init(size, Axis::Horizontal);
}

void PageView::addPage(Node* page) {
    pages_.emplace_back(page);
    content()->addChild(page);
    current_ = std::max(current_, 0);
    // New dots are white, so they are made before `placePages`, whose `scrollTo` ends in
    // `onScroll` and colours them.
    makeDots();
    placePages();
}

void PageView::removeAllPages() {
    for (Node* page : std::exchange(pages_, {}))
        page->removeFromParent();
    current_ = -1;
    makeDots();
    placePages();
}

Node* PageView::page(int index) const {
    return index >= 0 && index < pageCount() ? pages_[static_cast<std::size_t>(index)].get() : nullptr;
}

void PageView::showDots(const Dots& dots) {
    dots_ = dots;
    makeDots();
    onScroll();
}

void PageView::onRelease(float pull, float velocity) {
    const bool flicked = std::abs(velocity) > kTurningSpeed * width();
    if (!pages_.empty() && (flicked || std::abs(pull) > kTurningDistance * width())) {
        const bool forwards = (flicked ? velocity : pull) > 0;
        // At a width of 400, an offset of 520 is place 1.3: forwards aims at page 2, backwards at
        // page 1.
        int target = static_cast<int>(forwards ? std::ceil(place()) : std::floor(place()));
        // A pull that overtakes a page on its way in goes on to the next.
        if (target == current_ && (forwards ? pull > 0 : pull < 0))
            target += forwards ? 1 : -1;
        current_ = std::clamp(target, 0, pageCount() - 1);
    }
    // Without a turn this brings the content back to the current page, also after a touch that
    // only caught a glide.
    glideTo(currentOffset(), snapDuration_);
}

void PageView::onScroll() {
    if (!dotRow_ || pages_.empty())
        return;
    const int nearest = std::clamp(static_cast<int>(std::lround(place())), 0, pageCount() - 1);
    for (Node* dot : dotRow_->children())
        dot->setColor(dot->tag() == nearest ? dots_->current : dots_->other);
}

void PageView::onRest() {
    // A copy, since the handler may replace itself.
    if (const auto handler = turnHandler_; handler && !pages_.empty())
        handler();
}

void PageView::onResize() {
    ScrollView::onResize();
    placePages();
}

void PageView::placePages() {
    float left = 0;
    for (Node* page : pages_) {
        page->setPosition(Vec2{left, 0} + page->size().at(page->anchor().x, page->anchor().y));
        left += width();
    }
    setContentExtent({left, height()});
    // `setContentExtent` has scrolled to 0, so this comes after it. A glide under way stops here
    // without `onRest`.
    scrollTo(currentOffset());
}

void PageView::makeDots() {
    if (!dots_)
        return;
    if (!dotRow_) {
        dotRow_ = Node::create();
        dotRow_->setCascadeOpacity(true);
        addChild(dotRow_, 1);
    }
    dotRow_->removeAllChildren();
    dotRow_->setPosition(dots_->position);
    const float diameter = kDotDiameter * dots_->scale;
    for (int i = 0; i < pageCount(); ++i) {
        Shape* dot = Shape::create();
        dot->addDot({}, diameter / 2, kWhite);
        // Centres the row: at a pitch of 20, three dots stand at -20, 0 and 20, two at -10 and 10.
        dot->setX(static_cast<float>(2 * i + 1 - pageCount()) / 2 * (diameter + dots_->spacing));
        dot->setTag(i);
        dotRow_->addChild(dot);
    }
}

float PageView::currentOffset() const {
    return static_cast<float>(std::max(current_, 0)) * width();
}

} // namespace engine
