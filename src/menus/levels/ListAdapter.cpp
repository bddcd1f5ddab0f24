/*
 * Keeps the pulse of a row's content in step with the row that its view shows.
 */
#include "menus/levels/ListAdapter.h"

#include "menus/levels/ListItem.h"

using namespace engine;

void ListAdapter::growAndShrinkListItem(ListItem* item) const {
    item->contentNode->stopActions();
    item->contentNode->run(forever(sequence(scaleTo(1, 0.95f, Ease::SineOut), scaleTo(1, 1.f, Ease::SineOut))));
}

void ListAdapter::updatePulse(ListItem* item, unsigned row) const {
    if (row == initialScrollIndex) {
        growAndShrinkListItem(item);
    } else {
        // A recycled view may still be pulsing, stopped at any scale, for its former row.
        item->contentNode->stopActions();
        item->contentNode->setScale(1);
    }
}
