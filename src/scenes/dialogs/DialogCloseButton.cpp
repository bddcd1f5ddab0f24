/*
 * Draws a tinted corner button with a cross on it, and turns touch phases into its colour and a
 * yes or no for the owner's handler.
 */
#include "scenes/dialogs/DialogCloseButton.h"

#include "engine/ui/ImageView.h"

using namespace engine;

bool DialogCloseButton::init() {
    Button::init(sheetFrame("btn_dialog_close.png"));
    setAnchor(anchor::kTopRight);
    setColor(normalColor);

    ImageView* cross = ImageView::create(sheetFrame("ic_close.png"));
    cross->setPosition(size().at(0.7f, 0.7f));
    addChild(cross);
    return true;
}

bool DialogCloseButton::showPress(TouchPhase phase) {
    // A moving finger leaves the colour as it is.
    if (phase != TouchPhase::Moved)
        setColor(phase == TouchPhase::Began ? pressedColor : normalColor);
    return phase == TouchPhase::Ended;
}
