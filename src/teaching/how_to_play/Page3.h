#pragma once

#include "teaching/how_to_play/Page.h"

/// The slots tell a word's length, and letters fall: the second word runs through those that the first let fall.
class Page3 : public Page {
public:
    static Page3* create(engine::Size size, float indicatorRoom) { return engine::make<Page3>(size, indicatorRoom); }
    bool init(engine::Size size, float indicatorRoom);

    void startAnim() override;
    void reset() override;
    WordSet findExample() const override;

    /// Another way on from the second word's swipe, which the lesson doesn't take: the letters wait above their slots
    /// while these are counted.
    void anim_17();

private:
    static constexpr std::array<Cell, 4> kFirstPath{{{0, 2}, {0, 1}, {0, 0}, {1, 0}}};
    static constexpr std::array<Cell, 5> kSecondPath{{{2, 2}, {2, 1}, {2, 0}, {1, 1}, {1, 2}}};

    /// A numbered tile over a slot.
    engine::Node* drawNumber(int number, int wordIndex, int letterIndex);
    void popNumbers(int wordIndex, const Next& next);
    void shrinkNumbers();

    // The first word
    void anim_2();
    void anim_3();
    void anim_4();
    void anim_5();
    void anim_7();
    void anim_8();
    void anim_9();
    void anim_10();

    // The second word
    void anim_11();
    void anim_12();
    void anim_13();
    void anim_14();
    void anim_15();
    void anim_16();
    void anim_18();
    void anim_19();
    void anim_20();

    std::vector<engine::Weak<engine::Node>> numberTiles;
};
