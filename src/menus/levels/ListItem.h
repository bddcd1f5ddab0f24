#pragma once

#include "engine/ui/Layout.h"

/// One row of a `CustomListView`, anchored at the middle of its top edge. Its tag is its row in the adapter.
class ListItem : public engine::Layout {
public:
    /// The background's tint while the row is pressed.
    static constexpr engine::Color pressedColor{227, 234, 237};

    virtual void mouseDown() { setBackgroundPictureColor(pressedColor); }
    virtual void mouseUp() { setBackgroundPictureColor(engine::kWhite); }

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
