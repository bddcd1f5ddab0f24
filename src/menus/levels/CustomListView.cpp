/*
 * Shows a long list through a few row views, which are handed on to other rows as the content
 * scrolls. `items` has a slot for each row, but only the `liveCount` slots from `visibleIndex` on
 * hold a view. Scrolling moves `container`, whose y runs from `topContainerY()` at the start of
 * the list up to 0 at its end. The view in `pressedItem` leads, even after the finger has gone,
 * and in each `update` the others trail it.
 */
#include "menus/levels/CustomListView.h"

#include "menus/levels/ListAdapter.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kOverscrollDamping = 0.25f;
/// In row heights: a touch that ends further than this from its start is no tap.
constexpr float kTapTolerance = 0.1f;
/// In rows: keeps a list that stands exactly at a row from being counted to the row before.
constexpr float kRoundingSlack = 0.001f;

} // namespace

bool CustomListView::init(Size size, ClickHandler onClick, Permission permission) {
    setSize(size);
    setCascadeOpacity(true);
    this->onClick = std::move(onClick);
    this->permission = std::move(permission);

    container = Layout::create();
    container->setCascadeOpacity(true);
    addChild(container);
    listen();
    return true;
}

// Moves nothing by itself. It is to be called before `setAdapter`, which opens at this row,
// because live rows are found through the same field.
void CustomListView::setVisibleIndexAtStart(int row) {
    visibleIndex = std::max(row, 0);
}

void CustomListView::setAdapter(ListAdapter* adapter) {
    removeAllItems();
    this->adapter = adapter;
    const unsigned count = adapter->getCount();
    if (count == 0)
        return;
    items.resize(count);

    const unsigned askedFor = std::min(visibleIndex, count - 1);
    ListItem* view = nullptr;
    adapter->getView(askedFor, view);
    rowHeight = view->height();
    container->setSize({view->width(), spacing + rowStep() * count});
    container->setX((width() - container->width()) / 2);

    // One more than fill the height, for rows cut at both edges: a height of 450 with a step of
    // 100 takes 5 + 1 views.
    liveCount = std::min<int>(count, static_cast<int>(std::ceil(height() / rowStep())) + 1);
    visibleIndex = std::min(askedFor, count - liveCount);
    for (unsigned row = visibleIndex; row < visibleIndex + liveCount; ++row) {
        // Of 10 rows with 6 live, opening at row 8 starts the window at row 4. The measured view
        // is then refilled for row 4, and the rest, row 8 included, are asked for with a null
        // view.
        if (!view || row != askedFor)
            adapter->getView(row, view);
        view->setOpacity(0);
        container->addChild(view);
        place(std::exchange(view, nullptr), row);
    }
    scrollToIndex(askedFor);
}

std::vector<ListItem*> CustomListView::liveItems() const {
    std::vector<ListItem*> live;
    for (int i = 0; i < liveCount; ++i)
        live.push_back(items[visibleIndex + i]);
    return live;
}

void CustomListView::refreshItems() {
    for (ListItem* item : liveItems())
        adapter->getView(item->tag(), item);
}

void CustomListView::scrollToIndex(unsigned row) {
    // With 20 rows, a step of 100, a spacing of 10 and a height of 450, the start is at -1560. Row
    // 5 gives -1060, which puts its upper edge at 440, one spacing below the view's top. Rows near
    // the end stop at 0.
    container->setY(std::min(topContainerY() + rowStep() * row, 0.f));
    lastContainerY = container->y();
    velocity = 0;
    recycle();
}

void CustomListView::removeAllItems() {
    stopUpdates();
    container->removeAllChildren();
    items.clear();
    liveCount = 0;
    pressedItem = nullptr;
    // Set directly, since `release` would call a view that has just been removed.
    released = true;
}

void CustomListView::setEnabled(bool enabled) {
    container->stopListening(std::exchange(touchListener, ListenerId::None));
    if (enabled) {
        listen();
        // The list may have been stopped while it was springing back.
        if (outOfBounds && pressedItem)
            startUpdates();
    } else {
        // The listener is gone and won't report the touch's end, so the press ends here.
        release();
        resetItems();
        velocity = 0;
    }
    Layout::setEnabled(enabled);
}

void CustomListView::listen() {
    touchListener = container->listenToTouches({
        .began = [this](const Touch& touch) { return beginTouch(touch); },
        .moved =
            [this](const Touch& touch) {
                if (!released && isOverContent(touch.position))
                    doScroll(touch.delta().y);
            },
        .ended = [this](const Touch& touch) { endTouch(touch); },
        .cancelled = [this](const Touch&) { release(); },
        .swallows = true,
        .wheel = [this](Vec2 pointer, float lines) { return turnWheel(pointer, lines); },
    });
}

bool CustomListView::beginTouch(const Touch& touch) {
    if (permission && !permission(touch.position, this))
        return false;
    // A touch that takes no row leaves the motion alone, or the list could freeze with its rows astray.
    if (items.empty() || !isOverContent(touch.position))
        return true;

    const int row = rowAt(touch.position);
    if (!items[row])
        return true;

    resetItems();
    velocity = 0;
    lastContainerY = container->y();
    released = false;
    pressedRow = row;
    pressedItem = items[row];
    pressedItem->mouseDown();
    startUpdates();
    return true;
}

bool CustomListView::turnWheel(Vec2 pointer, float lines) {
    if ((permission && !permission(pointer, this)) || items.empty() || !isOverContent(pointer))
        return false;
    // The rows trail the one that they already follow, or else the one under the pointer.
    if (!pressedItem) {
        const int row = rowAt(pointer);
        if (!items[row])
            return true;
        resetItems();
        pressedRow = row;
        pressedItem = items[row];
    }
    // However far the wheel spins, the content goes no further beyond an end than a drag across the list would take it.
    const float reach = kOverscrollDamping * height();
    const float y = container->y();
    shiftContent(std::clamp(draggedTo(y, -lines * rowStep()), topContainerY() - reach, reach) - y);
    // No coasting after it, but the spring back from beyond an end.
    velocity = 0;
    lastContainerY = container->y();
    startUpdates();
    return true;
}

int CustomListView::rowAt(Vec2 worldPoint) const {
    const int last = static_cast<int>(items.size()) - 1;
    // Counts from the bottom, each row with the gap above it: of 20 rows with a step of 100 and a
    // spacing of 10, a y of 1460 has 14 below it and is row 5. The gap under the last row gives -1
    // and is clamped to that row.
    const float rowsBelow = std::floor((container->toLocal(worldPoint).y - spacing) / rowStep());
    return std::clamp(last - static_cast<int>(rowsBelow), 0, last);
}

void CustomListView::endTouch(const Touch& touch) {
    if (released)
        return;
    release();
    const bool isTap = std::abs(touch.position.y - touch.start.y) < rowHeight * kTapTolerance;
    // The view may have been handed to another row during the press, which its tag then shows.
    if (isTap && onClick && pressedItem->tag() == pressedRow && pressedItem->isEnabled())
        onClick(pressedRow);
}

void CustomListView::release() {
    if (!std::exchange(released, true))
        pressedItem->mouseUp();
}

bool CustomListView::isOverContent(Vec2 worldPoint) const {
    return container->bounds().contains(toLocal(worldPoint));
}

void CustomListView::doScroll(float dy) {
    if (!pressedItem)
        return;
    if (outOfBounds)
        dy *= kOverscrollDamping;
    shiftContent(dy);
}

void CustomListView::shiftContent(float dy) {
    container->setY(container->y() + dy);
    // The other rows move back by as much, so they stand still on the screen until `update` lets
    // them trail.
    for (ListItem* item : liveItems())
        if (item != pressedItem)
            item->setY(item->y() - dy);
}

float CustomListView::draggedTo(float y, float dy) const {
    const auto within = [this](float at) { return std::clamp(at, topContainerY(), 0.f); };
    // Takes the damping out, moves, and puts it back: 10 beyond the end is a hand at 40, 20 more
    // make 60, and the content stands at 15.
    const float hand = within(y) + (y - within(y)) / kOverscrollDamping;
    const float wanted = hand + dy;
    return within(wanted) + (wanted - within(wanted)) * kOverscrollDamping;
}

// The order matters: the pull back to an end replaces the velocity before it is applied, the
// velocity is measured after the move, and views change rows last. Motion is counted per call,
// whatever time has passed.
void CustomListView::update(float) {
    clampContent();
    if (pressedItem) {
        if (released)
            container->setY(container->y() + velocity);
        followPressedItem();
    }
    trackContainerVelocity();
    recycle();
}

float CustomListView::topContainerY() const {
    return std::min(height() - container->height(), 0.f);
}

void CustomListView::clampContent() {
    const float y = container->y();
    outOfBounds = y >= 0 || y <= topContainerY();
    if (outOfBounds)
        velocity = (std::clamp(y, topContainerY(), 0.f) - y) * followFactor;
}

void CustomListView::trackContainerVelocity() {
    // Includes what the finger moved, so a release coasts on from that speed. While coasting, each
    // step multiplies it by `velocityDecay` again.
    velocity = (container->y() - lastContainerY) * velocityDecay;
    lastContainerY = container->y();
}

void CustomListView::followPressedItem() {
    // The tag, not `pressedRow`, since the view may have changed rows. Going outwards from it,
    // each row follows a neighbour that has already moved in this step.
    const unsigned leader = pressedItem->tag();
    for (unsigned row = leader; row > visibleIndex; --row)
        autoScroll(items[row], items[row - 1], false);
    for (unsigned row = leader + 1; row < visibleIndex + liveCount; ++row)
        autoScroll(items[row - 1], items[row], true);
}

void CustomListView::autoScroll(ListItem* neighbour, ListItem* item, bool below) const {
    const float placeBelow = neighbour->y() - neighbour->height() - spacing;
    const float target = below ? placeBelow : neighbour->y() + item->height() + spacing;
    item->step = (target - item->y()) * followFactor;
    if (std::abs(placeBelow - item->y()) > spacing)
        item->step *= 2;
    item->setY(item->y() + item->step);
}

void CustomListView::resetItems() {
    for (ListItem* item : liveItems()) {
        item->setY(item->restY);
        item->step = 0;
    }
}

void CustomListView::recycle() {
    if (items.empty())
        return;
    const float rowsAbove = std::floor((container->y() - topContainerY()) / rowStep() + kRoundingSlack);
    // Keeps the window inside the list: 20 rows with 6 live start at row 14 at most, and content
    // pulled beyond the start counts as row 0.
    const auto wanted = static_cast<unsigned>(std::clamp<float>(rowsAbove, 0, items.size() - liveCount));

    // A view that trails may stay until it is out of sight, unless the content has run further ahead than one row.
    while (visibleIndex > wanted) {
        const unsigned last = visibleIndex + liveCount - 1;
        if (visibleIndex == wanted + 1 && container->y() + items[last]->y() > 0)
            break;
        rebind(last, --visibleIndex);
    }
    while (visibleIndex < wanted) {
        if (visibleIndex + 1 == wanted && container->y() + items[visibleIndex]->y() - rowHeight < height())
            break;
        rebind(visibleIndex, visibleIndex + liveCount);
        ++visibleIndex;
    }
}

void CustomListView::rebind(unsigned from, unsigned to) {
    ListItem* view = items[from];
    // The pressed view can be taken too. It is let go before it shows another row, and goes on
    // leading under its new tag.
    view->mouseUp();
    adapter->getView(to, view);
    place(view, to);
    items[from] = {};
}

void CustomListView::place(ListItem* item, unsigned row) {
    item->setTag(static_cast<int>(row));
    // A row's y is its upper edge, measured from the container's bottom: of 20 rows with a step of
    // 100, row 0 rests at 2000 and row 19 at 100.
    item->restY = rowStep() * (items.size() - row);
    item->step = 0;
    item->setPosition({container->width() / 2, item->restY});
    items[row] = item;
}
