#pragma once

#include "teaching/how_to_play/Page.h"

/// The basic move: the hand swipes a word, and its letters fly into the slots.
class Page1 : public Page {
public:
    static Page1* create(engine::Size size, float indicatorRoom) { return engine::make<Page1>(size, indicatorRoom); }
    bool init(engine::Size size, float indicatorRoom);

    void startAnim() override;
    void reset() override;
    WordSet findExample() const override;

private:
    static constexpr std::array<Cell, 4> kPath{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

    void anim_2();
    void anim_3();
    void anim_4();
    void anim_5();
    void anim_6();
    void anim_7();
};
