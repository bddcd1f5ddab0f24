/*
 * Acts out a mistake and its repair on a 3 by 3 board: the hand swipes the second word, sees a
 * cross, presses undo, then takes both words in the right order. The steps are chained through
 * callbacks from startAnim to anim_24, which fades the board out and so starts the cycle again.
 * The undo is only played: anim_10 moves the tiles back to their homePosition. selectedCells links
 * each swipe to the flight after it and has to be emptied between words.
 */
#include "teaching/how_to_play/Page4.h"

#include "board/Grid.h"
#include "board/UndoButton.h"
#include "core/Language.h"
#include "teaching/how_to_play/VerdictMark.h"

using namespace engine;

namespace {

constexpr float kFallTime = 0.3f;
constexpr float kPressTime = 0.5f;
constexpr float kPressedScale = 0.9f;

/// The two words and the board.
constexpr ExampleTable<WordSet> kExamples{{
    {"TABLE", "RING", {}, "RTBIALNGE"},
    {"DOSYA", "KREM", {}, "KDSROYEMA"},
    {"RÁDIO", "MEIA", {}, "MRDEÁIIAO"},
    {"RUBIN", "HOLZ", {}, "HRBOUILZN"},
    {"TAPIS", "VITE", {}, "VTPIAITES"},
    {"PADRE", "DIEZ", {}, "DPDIAREZE"},
    {"PIUMA", "SALE", {}, "SPUAIMLEA"},
    {"ЗАМОК", "РЕКИ", {}, "РЗМЕАОКИК"},
}};

} // namespace

bool Page4::init(Size size, float indicatorRoom) {
    Page::init(size, indicatorRoom);
    stepDuration = 0.35f;
    addChild(getLabel(Language::getLabel(Text::kLessonOrder)));

    undoButton = UndoButton::create();
    undoButton->setTouchEnabled(false);
    undoButton->setAnchor(anchor::kCentre);
    // Placed by its middle and in the container's coordinates, so that anim_9 can send the hand
    // straight to its position.
    undoButton->setPosition({size.width / 2, undoButton->height() / 2});
    container->addChild(undoButton);

    // The slots are given the button's height, so the button has to exist by now.
    addSlots({example.first, example.second}, "0#1", {0.8f, 0.2f}, 0.8f * boxFactor, undoButton->height());
    addBoard(3, example.fourth, size.width / 8, 1, 1);
    return true;
}

WordSet Page4::findExample() const {
    return inSelectedLanguage(kExamples);
}

void Page4::reset() {
    Page::reset();
    putHandOn(tileAt(kSecondPath[0]));
    restUndoButton();
}

// Serves both the release in anim_9_5 and a reset, which may come while the button is pressed or
// turning.
void Page4::restUndoButton() {
    setHandPressed(false);
    undoButton->revolve(false);
    undoButton->setTitleText("0");
    undoButton->setScale(1);
}

void Page4::startAnim() {
    startCycle(kSecondPath[0], then(&Page4::anim_2));
}

void Page4::anim_2() {
    selectLetter(kSecondPath[1], then(&Page4::anim_3));
}

void Page4::anim_3() {
    selectLetter(kSecondPath[2], then(&Page4::anim_4));
}

void Page4::anim_4() {
    selectLetter(kSecondPath[3], then(&Page4::anim_5));
}

void Page4::anim_5() {
    constexpr float kUpRight = 0.11f;
    const float distance = tileWidths(2.3f);
    // The turn is a share of a full circle: 0.11 is about 40 degrees, so 2.3 tile widths lead some
    // 1.8 to the right and 1.5 up.
    pause(stepDuration, [=, this] { releaseHand(kUpRight, distance, then(&Page4::anim_6), false); });
}

void Page4::anim_6() {
    sendLettersDown(then(&Page4::anim_8), 1);
    anim_7();
}

void Page4::anim_7() {
    // This fall is what breaks the first word. In TABLE, A drops to the bottom row while B stays
    // in the top one, so the two no longer touch.
    dropMiddleColumn(kFallTime);
    undoButton->revolve(true);
    undoButton->setTitleText("1");
}

void Page4::anim_8() {
    cross = addMark(VerdictMark::createCross(), kMarkZ);
    playMark(cross, 2 * stepDuration, then(&Page4::anim_9));
}

void Page4::anim_9() {
    hand->run(sequence(moveTo(2 * stepDuration, undoButton->position()), delay(stepDuration / 3),
                       proceed(then(&Page4::anim_9_5))));
}

void Page4::anim_9_5() {
    setHandPressed(true);
    undoButton->setScale(kPressedScale);
    pause(kPressTime, [this] {
        restUndoButton();
        anim_10();
    });
}

void Page4::anim_10() {
    // Emptying the list as it is read lets the first word's swipe start from an empty one. The
    // flight shrank these tiles, so they also grow back to full size.
    for (const int cell : std::exchange(selectedCells, {})) {
        LetterButton* flown = tileOfCell(cell);
        flown->run(together(moveTo(stepDuration, flown->homePosition), scaleTo(stepDuration, 1)));
    }
    const auto rise = [this](const LetterButton* tile) {
        return moveTo(stepDuration, tile->homePosition, Ease::SineOut);
    };
    LetterButton* lower = tileAt({1, 1});
    LetterButton* upper = tileAt({1, 2});
    lower->run(rise(lower));
    // All the tiles set off together and take one stepDuration, so the end of this one stands for
    // the end of all.
    upper->run(sequence(rise(upper), proceed(then(&Page4::anim_11))));
}

void Page4::anim_11() {
    selectLetter(kFirstPath[0], then(&Page4::anim_12));
}

void Page4::anim_12() {
    selectLetter(kFirstPath[1], then(&Page4::anim_13));
}

void Page4::anim_13() {
    selectLetter(kFirstPath[2], then(&Page4::anim_14));
}

void Page4::anim_14() {
    selectLetter(kFirstPath[3], then(&Page4::anim_15));
}

void Page4::anim_15() {
    selectLetter(kFirstPath[4], then(&Page4::anim_16));
}

void Page4::anim_16() {
    releaseHand(kDownRight, tileWidths(1.5f), then(&Page4::anim_17), false);
}

void Page4::anim_17() {
    undoButton->setTitleText("1");
    sendLettersDown(then(&Page4::anim_18), 0);
}

void Page4::anim_18() {
    // Has to come before selectLetter, which adds its cell at once and not when the hand arrives.
    selectedCells.clear();
    selectLetter(kSecondPath[0], then(&Page4::anim_19));
    highlight(0, false);
    highlight(1, true);
}

void Page4::anim_19() {
    selectLetter(kSecondPath[1], then(&Page4::anim_20));
}

void Page4::anim_20() {
    selectLetter(kSecondPath[2], then(&Page4::anim_21));
}

void Page4::anim_21() {
    selectLetter(kSecondPath[3], then(&Page4::anim_22));
}

void Page4::anim_22() {
    constexpr float kUpRight = 0.12f;
    releaseHand(kUpRight, tileWidths(1), {}, true);
    // The hand needs 1.2 * 0.35 = 0.42 seconds to leave, so it is gone when the lesson goes on.
    pause(0.5f, then(&Page4::anim_23));
}

void Page4::anim_23() {
    undoButton->setTitleText("2");
    // Nothing falls this time: TABLE took the two upper tiles of the middle column, and RING's G
    // was already at its foot.
    sendLettersDown(then(&Page4::anim_24), 1);
    highlight(1, false);
}

void Page4::anim_24() {
    checkmark = addMark(VerdictMark::createCheckmark(), kMarkZ);
    playMark(checkmark, stepDuration / 2, [this] { fadeGridOut(); });
}
