#pragma once

#include "teaching/how_to_play/Page.h"

class UndoButton;

/// Order matters: taking the second word first breaks the first, and the undo button mends that.
class Page4 : public Page {
public:
    static Page4* create(engine::Size size, float indicatorRoom) { return engine::make<Page4>(size, indicatorRoom); }
    bool init(engine::Size size, float indicatorRoom);

    void startAnim() override;
    void reset() override;
    WordSet findExample() const override;

    UndoButton* undoButton = nullptr;

private:
    static constexpr std::array<Cell, 5> kFirstPath{{{1, 2}, {1, 1}, {2, 2}, {2, 1}, {2, 0}}};
    static constexpr std::array<Cell, 4> kSecondPath{{{0, 2}, {0, 1}, {0, 0}, {1, 0}}};

    /// Lets go of the undo button, which then has nothing to take back.
    void restUndoButton();

    // The second word, too early
    void anim_2();
    void anim_3();
    void anim_4();
    void anim_5();
    void anim_6();
    void anim_7();
    void anim_8();

    // The undo
    void anim_9();
    void anim_9_5();
    void anim_10();

    // The first word
    void anim_11();
    void anim_12();
    void anim_13();
    void anim_14();
    void anim_15();
    void anim_16();
    void anim_17();

    // The second word
    void anim_18();
    void anim_19();
    void anim_20();
    void anim_21();
    void anim_22();
    void anim_23();
    void anim_24();
};
