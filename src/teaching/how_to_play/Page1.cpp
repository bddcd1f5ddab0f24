#include "teaching/how_to_play/Page1.h"

#include "board/LetterButton.h"
#include "core/Language.h"

using namespace engine;

namespace {

/// The dialog has slid in by then.
constexpr float kOpeningTime = 0.6f;

/// The board and the word.
constexpr ExampleTable<WordSet> kExamples{{
    {"ARST", "STAR"},
    {"UNOY", "OYUN"},
    {"SAME", "MESA"},
    {"NUKA", "KANU"},
    {"URTO", "TOUR"},
    {"SOVA", "VASO"},
    {"LAME", "MELA"},
    {"ДАВО", "ВОДА"},
}};

} // namespace

bool Page1::init(Size size, float indicatorRoom) {
    Page::init(size, indicatorRoom);
    addChild(getLabel(Language::getLabel(Text::kLessonSwipe)));
    addOneWordBoard(example.first, example.second);
    // No turn brings this page into view. A turn away from it resets it, which calls this off.
    run(after(kOpeningTime, [this] { startAnim(); }));
    return true;
}

WordSet Page1::findExample() const {
    return inSelectedLanguage(kExamples);
}

void Page1::reset() {
    Page::reset();
    putHandOn(tileAt(kPath[0]));
}

void Page1::startAnim() {
    startCycle(kPath[0], then(&Page1::anim_2));
}

void Page1::anim_2() {
    selectLetter(kPath[1], then(&Page1::anim_3));
}

void Page1::anim_3() {
    selectLetter(kPath[2], then(&Page1::anim_4));
}

void Page1::anim_4() {
    selectLetter(kPath[3], then(&Page1::anim_5));
}

void Page1::anim_5() {
    releaseHand(kDownRight, tileWidths(1), then(&Page1::anim_6), true);
}

void Page1::anim_6() {
    sendLettersDown(then(&Page1::anim_7), 0);
    highlight(0, false);
}

void Page1::anim_7() {
    fadeGridOut();
}
