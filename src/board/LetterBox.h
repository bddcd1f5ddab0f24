#pragma once

#include "engine/ui/Layout.h"

class LetterButton;

/// The answer slot of one letter. The tiles shown in it are not its children; it only remembers them.
class LetterBox : public engine::Layout {
public:
    static LetterBox* create() { return engine::make<LetterBox>(); }
    bool init();

    /// The tile of a letter that a hint revealed. A second one is refused, which is logged.
    void setHintLB(LetterButton* tile);
    LetterButton* getHintLB() const;
    /// Also removes the tile from the scene.
    void removeHintLB();

    /// The board's tile that flew into the slot.
    void setNormalLB(LetterButton* tile);
    LetterButton* getNormalLB() const;
    void removeNormalLB();

    /// Outlines the slot, in the same colour for every word.
    void setHighlight(bool on, engine::Color wordColor);

private:
    engine::Weak<LetterButton> hintLB;
    engine::Weak<LetterButton> normalLB;
    engine::Weak<engine::Node> border;
};
