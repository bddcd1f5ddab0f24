#pragma once

#include "engine/ui/Layout.h"

/// One row of a `CustomListView`, anchored at the middle of its top edge. Its tag is its row in the adapter.
class ListItem : public engine::Layout {
public:
    /// The row was pressed, and the finger was lifted.
    virtual void mouseDown() = 0;
    virtual void mouseUp() = 0;

    /// The last correction while the row follows its neighbour; 0 at rest.
    float step = 0;
    float restY = 0;
    /// Holds what the row shows, so that it can pulse while the row keeps its place. It stays in the row's middle.
    engine::Node* contentNode = nullptr;

protected:
    /// The opacity of what a locked row shows.
    static constexpr int kLockedOpacity = 100;

    ListItem();

    /// Gives the row and its content their size.
    void setUp(engine::Size size, const std::string& backgroundFrame);
    void onResize() override;
};
