/*
 * Supplies the moves from which the animated pages build their lessons: the hand's swipe, the
 * letters' flight, the fall, the marks and the fade between rounds. Each move runs as an engine
 * action and ends in proceed, which calls the next step only while `playing` is set. reset clears
 * that flag and stops the actions, so a page can be halted at any step and started afresh.
 * selectLetter fills selectedCells in the order of the swipe, and flyLetters sends them to the
 * slots in that order.
 */
#include "teaching/how_to_play/Page.h"

#include "board/Grid.h"
#include "board/LetterBox.h"
#include "board/WordBoxes.h"
#include "teaching/how_to_play/VerdictMark.h"

#include <numbers>

using namespace engine;

void Page::reset() {
    playing = false;
    stopActions();
    selectedCells.clear();

    hand->stopActions();
    hand->setOpacity(0);
    setHandPressed(false);

    grid->stopActions();
    grid->setOpacity(255);
    putTilesBack();
    for (std::size_t word = 0; word < words.size(); ++word) {
        // Set directly, because highlight does nothing once `playing` is off.
        for (LetterBox* slot : wordBoxes->letterBoxes(word))
            slot->setHighlight(false, LetterButton::colorOf(word));
    }
    for (VerdictMark* mark : {cross.get(), checkmark.get()}) {
        if (mark)
            mark->removeFromParent();
    }
}

void Page::putTilesBack() const {
    for (LetterButton* tile : grid->allTiles) {
        // Stopped before the tile is placed, or a move still running would carry it off again.
        tile->stopActions();
        tile->background->stopActions();
        tile->setPosition(tile->homePosition);
        tile->up(false);
    }
}

Action Page::proceed(Next next) const {
    return call([this, next = std::move(next)] {
        // Checked when the action gets here, not when it is made. An empty `next` is allowed and
        // simply ends the chain.
        if (playing && next)
            next();
    });
}

void Page::pause(float seconds, Next next) {
    if (playing)
        run(sequence(delay(seconds), proceed(std::move(next))));
}

void Page::startCycle(Cell first, Next next) {
    // Calls the page's own override, which also puts the hand on its starting tile.
    reset();
    playing = true;
    hand->run(fadeIn(0.75f * stepDuration));
    highlight(0, true);
    selectLetter(first, std::move(next));
}

void Page::selectLetter(int column, int row, int cellIndex, Next next) {
    if (!playing)
        return;
    LetterButton* tile = tileAt({column, row});
    // `cellIndex` and the column and row have to name the same cell: one is kept for the flight,
    // the others find the tile.
    selectedCells.push_back(cellIndex);
    hand->run(sequence(moveTo(stepDuration, tile->positionIn(container)), proceed([tile] { tile->down(); }),
                       proceed(std::move(next))));
}

void Page::releaseHand(float turn, float distance, Next next, bool fadeOut) {
    if (!playing)
        return;
    const float seconds = 1.2f * stepDuration;
    const Vec2 way = Vec2::fromAngle(2 * std::numbers::pi_v<float> * turn) * distance;
    const Action leave = moveTo(seconds, hand->position() + way);
    // engine:: is needed because the parameter hides the function.
    hand->run(sequence(fadeOut ? together(leave, engine::fadeOut(seconds)) : leave, proceed(std::move(next))));
}

void Page::sendLettersDown(const Next& next, int wordIndex) {
    flyLetters(wordIndex, 0, Ease::QuintOut, next);
}

void Page::flyLetters(int wordIndex, float lift, Ease ease, const Next& next) {
    if (!playing)
        return;
    for (std::size_t i = 0; i < selectedCells.size(); ++i) {
        const LetterBox* slot = wordBoxes->letterBox(wordIndex, i);
        // `next` hangs on the last cell, so the lesson goes no further if there are more cells
        // than slots, or no cells at all.
        if (!slot)
            return;
        LetterButton* tile = tileOfCell(selectedCells[i]);
        tile->up(false);
        const float edge = slot->scaledSize().width;
        // The lift is in slot widths: 1.1 over a slot 60 wide is 66. A tile 100 wide shrinks to
        // 0.6 to fit that slot.
        const Vec2 target = slot->positionIn(grid) + Vec2{0, lift * edge};
        const bool isLast = i + 1 == selectedCells.size();
        tile->run(sequence(delay(kLetterStagger * i),
                           together(moveTo(stepDuration, target, ease), scaleTo(stepDuration, edge / tile->width())),
                           proceed(isLast ? next : Next{})));
    }
}

void Page::dropMiddleColumn(float seconds) const {
    if (!playing)
        return;
    // Only the picture moves. The tiles keep their cells and homePosition, by which later steps
    // find them and putTilesBack returns them.
    for (const int row : {1, 2})
        tileAt({1, row})->run(moveTo(seconds, grid->cellCentre(1, row - 1), Ease::SineOut));
}

void Page::highlight(int wordIndex, bool on) const {
    if (!playing)
        return;
    for (LetterBox* slot : wordBoxes->letterBoxes(wordIndex))
        slot->setHighlight(on, LetterButton::colorOf(wordIndex));
}

void Page::fadeGridOut() {
    if (!playing)
        return;
    // The tiles jump home while the grid is transparent, so the jump isn't seen.
    grid->run(sequence(delay(stepDuration), fadeOut(stepDuration / 2), proceed([this] {
                           putTilesBack();
                           fadeGridIn();
                       })));
}

void Page::fadeGridIn() {
    if (playing)
        grid->run(sequence(fadeIn(stepDuration / 2), proceed([this] { startAnim(); })));
}

void Page::putHandOn(const Node* target) const {
    hand->setPosition(target->positionIn(container));
}

void Page::setHandPressed(bool pressed) const {
    hand->setPicture(sheetFrame(pressed ? "help_hand_pressed.png" : "help_hand.png"));
}

VerdictMark* Page::addMark(VerdictMark* mark, int z) const {
    // The mark is a child of the container, not of the grid, so the grid's fade doesn't touch it.
    mark->setPosition(grid->bounds().centre());
    container->addChild(mark, z);
    return mark;
}

void Page::playMark(VerdictMark* mark, float wait, Next next) const {
    mark->run(sequence(delay(wait), mark->play(), delay(stepDuration), fadeOut(kMarkFadeTime), proceed(std::move(next)),
                       removeSelf()));
}
