/*
 * Gives a card's page as a plain node, or null without one.
 */
#include "menus/side_menu/MenuRow.h"

#include "menus/side_menu/MenuBox.h"

engine::Node* MenuRow::pageNode() const {
    return dynamic_cast<engine::Node*>(page);
}
