/*
 * Stretches a sliced picture to the size the tile has at the call, and centres it there.
 */
#include "board/TileBorder.h"

#include "engine/ui/ImageView.h"

using namespace engine;

Node* addTileBorder(Node* tile, Color color, int z) {
    ImageView* border = ImageView::createSliced(sheetFrame("tile_border.png"), tile->size());
    border->setColor(color);
    border->setPosition(tile->centre());
    tile->addChild(border, z);
    return border;
}
