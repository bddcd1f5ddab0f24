/*
 * Plays two swipes over one small board. The first follows kReadingOrder and ends in red tiles and
 * a cross; the second follows the anagram's path, sends the letters into the slots and ends in a
 * check mark. Each step hands its successor to the animation it starts, until fadeGridOut closes
 * the cycle and leads back to startAnim.
 */
#include "teaching/how_to_play/Page2.h"

#include "board/Grid.h"
#include "core/Language.h"
#include "teaching/how_to_play/VerdictMark.h"

using namespace engine;

namespace {

constexpr Color kWrongColor{255, 0, 0};
constexpr float kBlushTime = 0.15f;
constexpr int kDimmedOpacity = 220;
constexpr float kDimTime = 0.5f;

// Letters fill the board from the top row, but row 0 of a path is the bottom one. POST puts P and
// O above S and T, so its path, starting at column 0, row 0 and going up, right and down, reads
// SPOT.
constexpr ExampleTable<Anagram> kAnagrams{{
    {"POST", "SPOT", {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}},
    {"ARKA", "KARA", {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
    {"OPTA", "PATO", {{{1, 1}, {1, 0}, {0, 0}, {0, 1}}}},
    {"LEHM", "MEHL", {{{1, 0}, {1, 1}, {0, 0}, {0, 1}}}},
    {"NAGE", "ANGE", {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}}},
    {"COSA", "SACO", {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}},
    {"RAME", "MARE", {{{0, 0}, {1, 1}, {0, 1}, {1, 0}}}},
    {"СЛОТ", "СТОЛ", {{{0, 1}, {1, 0}, {0, 0}, {1, 1}}}},
}};

} // namespace

bool Page2::init(Size size, float indicatorRoom) {
    Page::init(size, indicatorRoom);
    anagram = findAnagram();
    // The title must exist before the board, whose layout is measured from it.
    addChild(getLabel(Language::getLabel(Text::kLessonHiddenWord)));
    addOneWordBoard(anagram.letters, anagram.word);
    return true;
}

Anagram Page2::findAnagram() {
    return inSelectedLanguage(kAnagrams);
}

void Page2::reset() {
    Page::reset();
    putHandOn(tileAt(kReadingOrder[0]));
}

void Page2::startAnim() {
    startCycle(kReadingOrder[0], then(&Page2::anim_2));
}

void Page2::anim_2() {
    selectLetter(kReadingOrder[1], then(&Page2::anim_3));
}

void Page2::anim_3() {
    selectLetter(kReadingOrder[2], then(&Page2::anim_4));
}

void Page2::anim_4() {
    selectLetter(kReadingOrder[3], then(&Page2::anim_5));
}

void Page2::anim_5() {
    // Otherwise the wrong swipe's tiles would still head the list from which the letters fly. The
    // hand is not faded out, as it goes on to the second swipe.
    selectedCells.clear();
    releaseHand(kDownRight, tileWidths(1.1f), then(&Page2::anim_6), false);
}

void Page2::anim_6() {
    for (LetterButton* tile : grid->allTiles)
        tile->background->run(tintTo(kBlushTime, kWrongColor));
    grid->run(fadeTo(kDimTime, kDimmedOpacity));

    cross = addMark(VerdictMark::createCross(), kMarkZ);
    playMark(cross, 0, [this] {
        grid->run(fadeIn(kDimTime));
        for (LetterButton* tile : grid->allTiles)
            tile->up(true); // takes the red away too
        // Comes after the tiles are up, since the second swipe presses them again.
        anim_7();
    });
}

void Page2::anim_7() {
    selectLetter(anagram.path[0], then(&Page2::anim_8));
}

void Page2::anim_8() {
    selectLetter(anagram.path[1], then(&Page2::anim_9));
}

void Page2::anim_9() {
    selectLetter(anagram.path[2], then(&Page2::anim_10));
}

void Page2::anim_10() {
    selectLetter(anagram.path[3], then(&Page2::anim_11));
}

void Page2::anim_11() {
    releaseHand(kDownRight, tileWidths(1), then(&Page2::anim_12), true);
}

void Page2::anim_12() {
    sendLettersDown(then(&Page2::anim_13), 0);
    highlight(0, false);
}

void Page2::anim_13() {
    checkmark = addMark(VerdictMark::createCheckmark(), kUnderBoardZ);
    // The mark stays for another 0.8 seconds after its animation, then fades in anim_14 together
    // with the board.
    checkmark->run(sequence(checkmark->play(), delay(2 * stepDuration), proceed(then(&Page2::anim_14))));
}

void Page2::anim_14() {
    checkmark->run(sequence(fadeOut(stepDuration / 2), removeSelf()));
    fadeGridOut();
}
