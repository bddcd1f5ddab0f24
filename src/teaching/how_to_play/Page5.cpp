/*
 * Shows the three hints at work, one button and one word each, without touching the real game. The
 * hand presses the first button three times, with that button's tag as the loop counter, then each
 * of the other two once. Revealed letters are tiles laid over the slots and kept in
 * revealedLetters until anim_12 removes them. From anim_11 the cycle goes back to anim_1 and not
 * to startAnim, so the hand stays in view between rounds.
 */
#include "teaching/how_to_play/Page5.h"

#include "board/Grid.h"
#include "board/LetterBox.h"
#include "board/LetterPop.h"
#include "board/WordBoxes.h"
#include "core/Language.h"
#include "core/StringUtil.h"
#include "scenes/play/GameScene.h"

using namespace engine;

namespace {

// Holds for all the words in kExamples. anim_3 ends its loop by it and revealWord counts to it, so
// a longer word would stay incomplete.
constexpr int kWordLength = 3;
constexpr float kRevealStagger = 0.4f;
constexpr float kBadgeStagger = 0.2f;
constexpr float kReadingTime = 2;
constexpr float kClearingTime = 0.2f;

/// The three words and the board.
constexpr ExampleTable<WordSet> kExamples{{
    {"GUN", "BOX", "DAY", "GDYUAXNBO"},
    {"BİR", "KIŞ", "NAR", "BNRİAŞRKI"},
    {"REI", "CHÁ", "PÃO", "RPOEÃÁICH"},
    {"ZUG", "WAL", "OST", "ZOTUSLGWA"},
    {"JEU", "THÉ", "MOT", "JMTEOÉUTH"},
    {"LUZ", "REY", "DÍA", "LDAUÍYZRE"},
    {"ORO", "EST", "DUE", "ODERUTOES"},
    {"НОС", "ДОМ", "ДВА", "НДАОВМСДО"},
}};

} // namespace

bool Page5::init(Size size, float indicatorRoom) {
    Page::init(size, indicatorRoom);
    addChild(getLabel(Language::getLabel(Text::kLessonHints)));

    singleHintBtn = addButton(Text::kHintOneLetter, priceOf(HintType::SingleLetter), 0.2f);
    multipleHintBtn = addButton(Text::kHintWholeWord, priceOf(HintType::WholeWord), 0.5f);
    revealWordAndLocBtn = addButton(Text::kHintWordAndPlace, priceOf(HintType::WordAndLocation), 0.8f);
    singleHintBtn->setTag(0);

    // The buttons are made before the slots because the slots are given one and a half times a
    // button's height.
    addSlots({example.first, example.second, example.third}, "0#0#0", {0.95f, 0.15f}, smallBoxFactor,
             1.5f * multipleHintBtn->height());
    addBoard(3, example.fourth, size.width / 7, 1, 1);
    hand->setPosition({multipleHintBtn->x(), 0});
    return true;
}

Button* Page5::addButton(int text, unsigned cost, float across) {
    Button* button = GameScene::createRevealBtn(Language::getLabel(text), cost);
    button->setTouchEnabled(false);
    button->setScale(buttonScale);
    button->setPosition({across * pageSize.width, button->height()});
    container->addChild(button);
    return button;
}

WordSet Page5::findExample() const {
    return inSelectedLanguage(kExamples);
}

void Page5::reset() {
    Page::reset();
    putHandOn(singleHintBtn);
    singleHintBtn->setTag(0);
    for (Button* button : {singleHintBtn, multipleHintBtn, revealWordAndLocBtn})
        releaseButton(button);
    // Page::reset knows nothing of the revealed letters and the badges. It has stopped the page's
    // pauses by now, so no waiting step can add more after this.
    anim_12();
}

void Page5::pressButton(Button* button, float wait, const Next& next) {
    // On the second and third press of the same button the hand is already there, so the move only
    // adds its time to `wait`. `next` is called without a check and has to be set.
    hand->run(sequence(moveTo(stepDuration, button->position()), delay(wait), proceed([=, this] {
                           button->setScale(pressedButtonScale);
                           setHandPressed(true);
                           next();
                       })));
}

void Page5::releaseButton(Button* button) const {
    button->setScale(buttonScale);
    setHandPressed(false);
}

LetterButton* Page5::generateHint(int wordIndex, int letterIndex, const std::string& letter, float wait) {
    LetterBox* slot = wordBoxes->letterBox(wordIndex, letterIndex);
    LetterButton* tile =
        LetterButton::create(0.6f * LetterButton::kFontShare * grid->tileSize, LetterButton::kSlotFrame);
    // The tile takes the slot's size as it appears on screen, not the size of the tiles on the
    // board, so that it fits over the slot.
    tile->tileSize = slot->scaledSize().width;
    tile->setSize(slot->scaledSize());
    tile->setLetter(letter);
    tile->setTextColor(ConfigManager::game_bg_color);
    coverSlot(tile, slot);
    animateLetter(tile, slot, wait);
    return tile;
}

// The leading :: in the call is needed, since this method hides the free function of the same
// name. The slot stays hidden after the pop until restoreSlots shows it again.
void Page5::animateLetter(LetterButton* tile, LetterBox* slot, float wait) {
    ::animateLetter(tile, slot, wait, {.atPeak = [slot] { slot->setVisible(false); }});
}

void Page5::revealLetter(int wordIndex, int letterIndex, float wait) {
    const std::string letter = StringUtil::characterAt(words[wordIndex].word, letterIndex);
    revealedLetters.push_back(generateHint(wordIndex, letterIndex, letter, wait));
}

void Page5::revealWord(int wordIndex) {
    for (int i = 0; i < kWordLength; ++i)
        revealLetter(wordIndex, i, kRevealStagger * i);
}

void Page5::restoreSlots() const {
    // Goes through all the words, whether or not a letter was revealed in them, so it can be
    // called at any point of the cycle.
    for (std::size_t word = 0; word < words.size(); ++word) {
        for (LetterBox* slot : wordBoxes->letterBoxes(word)) {
            // A pop that is cut short would leave its scale for the next to start from.
            slot->stopActions();
            slot->setScale(1);
            slot->setVisible(true);
        }
    }
}

void Page5::startAnim() {
    reset();
    // Has to follow reset, which clears the flag. Without it the steps would be skipped and the
    // hand would stop at the first button.
    playing = true;
    hand->run(fadeIn(stepDuration / 3));
    anim_1();
}

void Page5::anim_1() {
    pressButton(singleHintBtn, 0.5f, then(&Page5::anim_2));
}

void Page5::anim_2() {
    pause(stepDuration / 10, [this] {
        releaseButton(singleHintBtn);
        // The tag is the index of the letter to reveal: for GUN it goes 0, 1, 2 and is 3 after the
        // last press, which sends anim_3 on to the second button.
        revealLetter(0, singleHintBtn->tag(), 0);
        singleHintBtn->setTag(singleHintBtn->tag() + 1);
        anim_3();
    });
}

void Page5::anim_3() {
    // The choice is made now, before the pause, from the tag that anim_2 has just raised.
    pause(stepDuration / 10, then(singleHintBtn->tag() == kWordLength ? &Page5::anim_4 : &Page5::anim_1));
}

void Page5::anim_4() {
    singleHintBtn->setTag(0);
    pressButton(multipleHintBtn, 0, then(&Page5::anim_5));
}

void Page5::anim_5() {
    pause(stepDuration / 2, [this] {
        releaseButton(multipleHintBtn);
        revealWord(1);
        // The letters start at 0, 0.4 and 0.8 seconds, so the last has set off before this second
        // is over.
        pause(1, then(&Page5::anim_6));
    });
}

void Page5::anim_6() {
    pause(stepDuration / 3, then(&Page5::anim_7));
}

void Page5::anim_7() {
    pressButton(revealWordAndLocBtn, 0, then(&Page5::anim_8));
}

void Page5::anim_8() {
    pause(stepDuration / 2, [this] {
        constexpr int kWord = 2;
        releaseButton(revealWordAndLocBtn);
        revealWord(kWord);
        // For DAY the badges 1, 2 and 3 go to D, A and Y on the board at 0, 0.2 and 0.4 seconds,
        // while the same letters pop up in the slots.
        for (unsigned i = 0; i < kThirdPath.size(); ++i)
            tileAt(kThirdPath[i])->setNumber(LetterButton::colorOf(i), kBadgeStagger * i, i + 1, kWord);
        anim_9();
    });
}

void Page5::anim_9() {
    pause(stepDuration / 3, then(&Page5::anim_10));
}

void Page5::anim_10() {
    pause(kReadingTime, then(&Page5::anim_11));
}

void Page5::anim_11() {
    restoreSlots(); // so that the letters fade into their slots, not into gaps
    for (LetterButton* tile : revealedLetters)
        tile->run(fadeOut(kClearingTime));
    // The tiles can be removed only when their fade is over, so the wait is exactly as long.
    pause(kClearingTime, [this] {
        anim_12();
        anim_1();
    });
}

void Page5::anim_12() {
    for (const Cell cell : kThirdPath)
        tileAt(cell)->clearNumbers();
    // The list holds plain pointers, so it is emptied along with the removal. A second call then
    // finds nothing to remove.
    for (LetterButton* tile : std::exchange(revealedLetters, {}))
        tile->removeFromParent();
    restoreSlots();
}
