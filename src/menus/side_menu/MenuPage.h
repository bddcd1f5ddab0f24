#pragma once

#include "engine/ui/Layout.h"
#include "menus/side_menu/MenuBox.h"

/// What the side menu's pages have in common: each hangs from the middle of its top edge, hidden until its card opens.
class MenuPage : public engine::Layout, public MenuBox {
protected:
    void initPage(engine::Size size) {
        setSize(size);
        setAnchor(engine::anchor::kTop);
        setCascadeOpacity(true);
        setVisible(false);
    }
};
