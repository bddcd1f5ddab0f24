/*
 * Fills a level's card, and sets the enabled state after the grid text, since a preview made later
 * would miss the dimming of a locked card.
 */
#include "menus/levels/SubAdapter.h"

#include "menus/levels/SubListItem.h"

void SubAdapter::getView(unsigned row, ListItem*& view) {
    if (!view)
        view = SubListItem::create(rowSize);
    auto* card = static_cast<SubListItem*>(view);
    card->setTitle(row + 1);
    card->setGridText(levels[row].gridText, SubListItem::getGridFontSize(gridRows), gridColumns, gridRows);
    card->setSolved(levels[row].solved);
    card->setEnabled(isEnabled(row));
    updatePulse(card, row);
}
