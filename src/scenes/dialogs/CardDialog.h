#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "scenes/common/Overlay.h"

/// A dialog on a coloured card that grows from its bottom edge while its contents drop in from the top, and closes
/// the same way backwards. Input is off while it moves.
class CardDialog : public Overlay<engine::Layout> {
public:
    /// Closes from wherever the opening has got to. The dialog must have been shown.
    void navigateBack() override;

protected:
    /// One thing on the card. Its delays are shares of `animTime`.
    struct Item {
        engine::Node* node;
        engine::Vec2 place;
        float enterDelay;
        float leaveDelay;
    };

    static constexpr float animTime = 1;

    /// Goes on the parent's back stack, if it has one, and puts a backdrop into it. The caller adds the dialog.
    bool init(engine::Node* parent, float width, int backdropZ);
    engine::Button* createButton(const std::string& text, TouchHandler handler) const;
    /// White and centred, in a box that is anchored at its bottom. A height of 0 means one line.
    engine::Label* createLine(const std::string& text, const engine::Font& font, float height = 0) const;
    /// Takes that height, goes to the parent's middle and opens.
    void unfold(const engine::Node* parent, float height, std::vector<Item> contents);
    /// The closing animation has ended. Runs once.
    virtual void onClosed() = 0;

    float margin = 0;

private:
    void scaleCard(float scaleY);

    engine::Layout* card = nullptr;
    engine::Node* stencil = nullptr;
    std::vector<Item> items;
};
