#pragma once

#include "teaching/how_to_play/Page.h"

/// Two words of the same four letters.
struct Anagram {
    std::string_view letters; ///< the board, which reads as the wrong word
    std::string_view word;
    std::array<Page::Cell, 4> path; ///< of `word`
};

/// Only the hidden word counts: the hand first swipes another real word, which is crossed out.
class Page2 : public Page {
public:
    static Page2* create(engine::Size size, float indicatorRoom) { return engine::make<Page2>(size, indicatorRoom); }
    bool init(engine::Size size, float indicatorRoom);

    void startAnim() override;
    void reset() override;
    WordSet findExample() const override { return {}; }
    static Anagram findAnagram();

private:
    static constexpr std::array<Cell, 4> kReadingOrder{{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};

    // The wrong word
    void anim_2();
    void anim_3();
    void anim_4();
    void anim_5();
    void anim_6();

    // The hidden word
    void anim_7();
    void anim_8();
    void anim_9();
    void anim_10();
    void anim_11();
    void anim_12();
    void anim_13();
    void anim_14();

    Anagram anagram;
};
