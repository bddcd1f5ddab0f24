#pragma once

#include "menus/levels/ListItem.h"

#include <functional>
#include <vector>

class ListAdapter;

/// A vertical list that keeps views only for the rows in sight and recycles them as it scrolls. The row under the
/// finger leads and the others trail after it, which makes the list look elastic. Its motion is counted in frames.
/// Rows are not clipped to the list.
class CustomListView : public engine::Layout {
public:
    using ClickHandler = std::function<void(int row)>;
    /// Whether the list may take a touch at this world point.
    using Permission = std::function<bool(engine::Vec2, CustomListView*)>;

    static CustomListView* create(engine::Size size, ClickHandler onClick, Permission permission) {
        return engine::make<CustomListView>(size, std::move(onClick), std::move(permission));
    }
    bool init(engine::Size size, ClickHandler onClick, Permission permission);

    /// Builds the rows, transparent, for the owner to fade in. The adapter must outlive its use.
    void setAdapter(ListAdapter* adapter);
    /// The gap between rows, and also above the first and below the last.
    void setSpacing(float gap) { spacing = gap; }
    float getSpacing() const { return spacing; }
    /// The row that the next `setAdapter` shows at the top.
    void setVisibleIndexAtStart(int row);

    /// Null for a row that has no view at the moment.
    ListItem* getItemAt(unsigned row) const { return row < items.size() ? items[row].get() : nullptr; }
    /// One slot for each row of the adapter.
    const std::vector<engine::Ref<ListItem>>& getItems() const { return items; }
    /// The rows that have a view, from the top.
    std::vector<ListItem*> liveItems() const;

    void refreshItems();
    void scrollToIndex(unsigned row);
    void removeAllItems();
    /// Disabling also lets go of a pressed row and brings the rows to rest.
    void setEnabled(bool enabled) override;

    /// Drags the content while a row is pressed.
    void doScroll(float dy);
    /// Moves `item` one frame's way towards its place beside `neighbour`.
    void autoScroll(ListItem* neighbour, ListItem* item, bool below) const;
    void trackContainerVelocity();
    /// Aims the velocity back at the end that the content has passed.
    void clampContent();
    void resetItems();

    ListAdapter* adapter = nullptr;
    /// Holds the live rows, and moves to scroll.
    engine::Layout* container = nullptr;
    /// The first row that has a view, and how many have one.
    unsigned visibleIndex = 0;
    int liveCount = 0;
    /// The part of its remaining way that a trailing row or the springing content covers in a frame.
    float followFactor = 0.3f;

protected:
    void update(float seconds) override;

private:
    void listen();
    bool beginTouch(const engine::Touch& touch);
    /// Scrolls as a drag of a row's height for each line would, with the finger then held still.
    bool turnWheel(engine::Vec2 pointer, float lines);
    /// Where a drag by `dy` takes the content from `y`: beyond either end it goes a quarter of the way.
    float draggedTo(float y, float dy) const;
    /// Moves the content, and the rows but the pressed one back by as much, to trail after it.
    void shiftContent(float dy);
    /// The row whose place lies under the point, within the rows.
    int rowAt(engine::Vec2 worldPoint) const;
    void endTouch(const engine::Touch& touch);
    void release();
    bool isOverContent(engine::Vec2 worldPoint) const;

    void followPressedItem();
    void recycle();
    void rebind(unsigned from, unsigned to);
    void place(ListItem* item, unsigned row);

    float rowStep() const { return rowHeight + spacing; }
    /// The container's y when the first row is at the top; it is 0 when the last is at the bottom.
    float topContainerY() const;

    std::vector<engine::Ref<ListItem>> items;
    ClickHandler onClick;
    Permission permission;
    engine::ListenerId touchListener = engine::ListenerId::None;
    float rowHeight = 0;
    float spacing = 0;
    float velocityDecay = 0.93f;
    float velocity = 0;
    float lastContainerY = 0;
    bool outOfBounds = false;
    bool released = true;
    /// The view that the last touch took, which the others follow, and the row that it showed then.
    ListItem* pressedItem = nullptr;
    int pressedRow = 0;
};
