/*
 * Turns a pack's record into its card, making one only when the list hands in none and refilling
 * the old one otherwise.
 */
#include "menus/levels/MainAdapter.h"

#include "menus/levels/MainListItem.h"

void MainAdapter::getView(unsigned row, ListItem*& view) {
    const MainCategoryItem& pack = packs[row];
    const std::string dimension = MainListItem::dimensionText(pack.gridSize);

    // The cast relies on getting back only cards made here.
    auto* card = static_cast<MainListItem*>(view);
    if (card) {
        card->setIconPath(pack.flag);
        card->setTitle(pack.label);
        card->setDimension(dimension);
    } else {
        view = card = MainListItem::create(rowWidth, pack.flag, pack.label, dimension, "letter_tile.png");
    }
    card->setEnabled(isEnabled(row));
    card->setProgress(pack.completed, pack.total);
    updatePulse(card, row);
}
