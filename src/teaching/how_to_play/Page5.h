#pragma once

#include "teaching/how_to_play/Page.h"

namespace engine {
class Button;
}

/// The three hints: the hand uses each button on one word.
class Page5 : public Page {
public:
    static Page5* create(engine::Size size, float indicatorRoom) { return engine::make<Page5>(size, indicatorRoom); }
    bool init(engine::Size size, float indicatorRoom);

    void startAnim() override;
    void reset() override;
    WordSet findExample() const override;

    engine::Button* singleHintBtn = nullptr; ///< its tag counts the letters that it has revealed
    engine::Button* multipleHintBtn = nullptr;
    engine::Button* revealWordAndLocBtn = nullptr;

private:
    static constexpr float buttonScale = 0.9f;
    static constexpr float pressedButtonScale = 0.85f;
    static constexpr std::array<Cell, 3> kThirdPath{{{1, 2}, {1, 1}, {2, 2}}};

    /// `across` is a share of the page's width.
    engine::Button* addButton(int text, unsigned cost, float across);
    /// Moves the hand to a button and presses it after `wait` seconds there.
    void pressButton(engine::Button* button, float wait, const Next& next);
    void releaseButton(engine::Button* button) const;

    /// A letter that pops up over its slot after `wait` seconds.
    LetterButton* generateHint(int wordIndex, int letterIndex, const std::string& letter, float wait);
    /// The slot gives way to the tile.
    static void animateLetter(LetterButton* tile, LetterBox* slot, float wait);
    void revealLetter(int wordIndex, int letterIndex, float wait);
    void revealWord(int wordIndex);
    void restoreSlots() const;

    // One letter, three times
    void anim_1();
    void anim_2();
    void anim_3();

    // A word
    void anim_4();
    void anim_5();
    void anim_6();

    // A word and its place
    void anim_7();
    void anim_8();
    void anim_9();
    void anim_10();

    // Clearing up
    void anim_11();
    void anim_12();

    std::vector<LetterButton*> revealedLetters;
};
