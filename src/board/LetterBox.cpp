/*
 * Remembers up to two tiles for one answer slot, one from a hint and one from the board. The
 * references are weak, so the slot doesn't keep a tile alive.
 */
#include "board/LetterBox.h"

#include "board/LetterButton.h"
#include "board/TileBorder.h"
#include "core/ConfigManager.h"
#include "engine/system/Log.h"

using namespace engine;

bool LetterBox::init() {
    setBackgroundPicture(sheetFrame(LetterButton::kSlotFrame));
    setCascadeOpacity(true);
    setColor(ConfigManager::letter_btn_selected_color);
    setAnchor(anchor::kCentre);
    return true;
}

// The first tile stays until removeHintLB(). Passing null doesn't clear it.
void LetterBox::setHintLB(LetterButton* tile) {
    if (!hintLB)
        hintLB = tile;
    else if (tile)
        logError("lb already exists for letter: %s", tile->letter.c_str());
}

LetterButton* LetterBox::getHintLB() const {
    return hintLB;
}

void LetterBox::removeHintLB() {
    if (LetterButton* tile = std::exchange(hintLB, {}))
        tile->removeFromParent();
}

void LetterBox::setNormalLB(LetterButton* tile) {
    normalLB = tile;
}

LetterButton* LetterBox::getNormalLB() const {
    return normalLB;
}

// Unlike removeHintLB(), this forgets the tile and leaves it in the scene.
void LetterBox::removeNormalLB() {
    normalLB = {};
}

// Repeated calls with the same value don't stack outlines.
void LetterBox::setHighlight(bool on, Color /*wordColor*/) {
    if (on && !border)
        border = addTileBorder(this, ConfigManager::fail_bg_color, 0);
    else if (!on && border)
        border->removeFromParent();
}
