/*
 * Plays a two-word lesson on a 3 by 3 board and repeats it until the page is reset. Each step
 * passes the next one on as a callback, so the lesson is a chain from startAnim to anim_20, whose
 * fade-out leads back to startAnim. The step numbers don't give the order: anim_5 goes on to
 * anim_8, and anim_10 calls anim_7 in passing. selectLetter collects the swiped cells in
 * selectedCells, from which the flight to the slots reads them.
 */
#include "teaching/how_to_play/Page3.h"

#include "board/LetterBox.h"
#include "board/LetterButton.h"
#include "board/WordBoxes.h"
#include "core/Language.h"
#include "core/StringUtil.h"
#include "core/Typography.h"

using namespace engine;

namespace {

constexpr Color kNumberColor{255, 0, 0};
constexpr float kPopTime = 0.3f;
constexpr float kReadingTime = 0.5f;
constexpr float kFallTime = 0.5f;

/// The two words and the board.
constexpr ExampleTable<WordSet> kExamples{{
    {"STAR", "TIGER", {}, "SRTTEIARG"},
    {"FLÜT", "VALİZ", {}, "FZVLİAÜTL"},
    {"HORA", "LEITE", {}, "HELOTERAI"},
    {"KÄSE", "MINZE", {}, "KEMÄZISEN"},
    {"ROSE", "MONDE", {}, "REMODOSEN"},
    {"FLOR", "LÁPIZ", {}, "FZLLIÁORP"},
    {"MURO", "YACHT", {}, "MTYUHAROC"},
    {"ЦЕПЬ", "ШКОЛА", {}, "ЦАШЕЛКПЬО"},
}};

} // namespace

bool Page3::init(Size size, float indicatorRoom) {
    Page::init(size, indicatorRoom);
    stepDuration = 0.35f;
    addChild(getLabel(Language::getLabel(Text::kLessonFallingLetters)));
    addSlots({example.first, example.second}, "0#1", {0.9f, 0.22f}, boxFactor, 0);
    addBoard(3, example.fourth, size.width / 6, 1, 1.1f);
    return true;
}

WordSet Page3::findExample() const {
    return inSelectedLanguage(kExamples);
}

void Page3::reset() {
    Page::reset();
    // Page::reset hides the hand but leaves it where it stopped. From here the next cycle can fade
    // it in on the first letter.
    putHandOn(tileAt(kFirstPath[0]));
    // A number that has shrunk away has removed itself and may leave a null entry. Those cut short
    // are removed here.
    for (Node* number : std::exchange(numberTiles, {})) {
        if (number)
            number->removeFromParent();
    }
}

Node* Page3::drawNumber(int number, int wordIndex, int letterIndex) {
    const LetterBox* slot = wordBoxes->letterBox(wordIndex, letterIndex);
    Layout* tile = Layout::create(slot->scaledSize());
    tile->setAnchor(anchor::kCentre);
    tile->setCascadeOpacity(true);
    tile->setBackgroundPicture(sheetFrame(LetterButton::kSlotFrame));
    tile->setBackgroundPictureColor(kNumberColor);

    Label* label = makeLabel(std::to_string(number), boldFont(50));
    label->setPosition(tile->centre());
    tile->addChild(label);

    coverSlot(tile, slot);
    tile->setScale(0);
    return tile;
}

void Page3::popNumbers(int wordIndex, const Next& next) {
    numberTiles.clear();
    // Counted in characters, not bytes: FLÜT takes five bytes in UTF-8 but gets four numbers.
    const int count = StringUtil::getUTFLength(words[wordIndex].word);
    for (int i = 0; i < count; ++i) {
        Node* number = numberTiles.emplace_back(drawNumber(i + 1, wordIndex, i));
        // Only the last number carries `next`. It starts last and all take equally long, so the
        // lesson waits for the whole row.
        number->run(sequence(delay(kLetterStagger * i), scaleTo(kPopTime, container->scale(), Ease::BackOut),
                             proceed(i + 1 == count ? next : Next{})));
    }
}

void Page3::shrinkNumbers() {
    for (std::size_t i = 0; i < numberTiles.size(); ++i)
        numberTiles[i]->run(sequence(delay(kLetterStagger * i), scaleTo(kPopTime, 0, Ease::QuintOut), removeSelf()));
}

void Page3::startAnim() {
    startCycle(kFirstPath[0], then(&Page3::anim_2));
}

void Page3::anim_2() {
    selectLetter(kFirstPath[1], then(&Page3::anim_3));
}

void Page3::anim_3() {
    selectLetter(kFirstPath[2], then(&Page3::anim_4));
}

void Page3::anim_4() {
    selectLetter(kFirstPath[3], then(&Page3::anim_5));
}

void Page3::anim_5() {
    releaseHand(kDownRight, tileWidths(2.5f), then(&Page3::anim_8), false);
}

void Page3::anim_7() {
    dropMiddleColumn(kFallTime);
}

void Page3::anim_8() {
    popNumbers(0, then(&Page3::anim_9));
}

void Page3::anim_9() {
    pause(kReadingTime, then(&Page3::anim_10));
}

void Page3::anim_10() {
    shrinkNumbers();
    sendLettersDown(then(&Page3::anim_11), 0);
    // STAR takes the R at the foot of the middle column, so the E and R above it fall one row
    // while the word flies off.
    anim_7();
    highlight(0, false);
    highlight(1, true);
}

void Page3::anim_11() {
    // The flight pairs cells with slots by index. With the four old cells still listed, S, T, A
    // and R would fly to the second word's slots.
    selectedCells.clear();
    selectLetter(kSecondPath[0], then(&Page3::anim_12));
}

void Page3::anim_12() {
    selectLetter(kSecondPath[1], then(&Page3::anim_13));
}

void Page3::anim_13() {
    selectLetter(kSecondPath[2], then(&Page3::anim_14));
}

void Page3::anim_14() {
    // Cells name a tile's home: TIGER's E is still {1, 1}, though it now lies one row lower,
    // beside the G.
    selectLetter(kSecondPath[3], then(&Page3::anim_15));
}

void Page3::anim_15() {
    selectLetter(kSecondPath[4], then(&Page3::anim_16));
}

void Page3::anim_16() {
    releaseHand(kDownRight, tileWidths(2), then(&Page3::anim_18), true);
}

void Page3::anim_17() {
    flyLetters(1, 1.1f, Ease::QuintIn, then(&Page3::anim_18));
}

void Page3::anim_18() {
    popNumbers(1, then(&Page3::anim_19));
}

void Page3::anim_19() {
    pause(kReadingTime, then(&Page3::anim_20));
}

void Page3::anim_20() {
    shrinkNumbers();
    sendLettersDown([this] { fadeGridOut(); }, 1);
}
