/*
 * Takes back found words, the latest first, and sets the level up anew when there is none to take
 * back. foundWordStack holds indices into GameData::wordsToFind, and each word lists the tiles
 * that flew to its slots and those that the collapse moved. Both groups return by their own
 * rowHistory while the phase keeps further presses out.
 */
#include "scenes/play/GameScene.h"

#include "board/Grid.h"
#include "board/LetterBox.h"
#include "board/UndoButton.h"
#include "board/WordBoxes.h"
#include "core/GameData.h"
#include "core/PressFeedback.h"
#include "core/SoundManager.h"
#include "scenes/top_panel/TopPanel.h"

using namespace engine;

namespace {

constexpr float kReturnTime = 0.3f;
constexpr float kRestartFadeTime = 0.5f;
constexpr float kRestartDelay = 0.55f;

} // namespace

void GameScene::onStepBackClick(Widget* /*sender*/, TouchPhase touch) {
    if (!showPress(undoBtn, touch) || !isPlaying())
        return;
    if (foundWordStack.empty())
        restartWordsToSolve();
    else
        takeWordBack();
}

void GameScene::takeWordBack() {
    setPhase(Phase::MovingWord);
    SoundManager::sfx(sound::kClick);
    const int index = foundWordStack.back();
    foundWordStack.pop_back();

    Word& word = GameData::wordsToFind[index];
    // `solved` stays set; isCorrectAnswer accepts the word again because of this flag alone.
    word.stillToFind = true;
    for (LetterButton* tile : std::exchange(word.foundTiles, {}))
        returnToBoard(tile);
    for (LetterButton* tile : std::exchange(word.collapsedTiles, {}))
        returnToBoard(tile);
    // As long as the tiles' flight, so play resumes on a full board.
    run(after(kReturnTime, [this] {
        checkBoardSolvable();
        resumePlay();
    }));

    // Goes before turnToNextWord, whose highlighting treats slots with a hint tile differently and
    // picks the first word still to find.
    showAsHint(index);
    for (LetterButton* tile : grid->allTiles)
        tile->clearNumbers();
    setStepBackCount();
    turnToNextWord();
}

void GameScene::returnToBoard(LetterButton* tile) {
    // A tile found in row 2 pushed 2 before it flew, and gets 2 back here.
    if (!tile->rowHistory.empty()) {
        tile->row = tile->rowHistory.back();
        tile->rowHistory.pop_back();
    }
    tile->solved = false;
    grid->columns[tile->column][tile->row] = tile;
    grid->tileData[tile->column][tile->row].occupied = true;
    tile->setOriginalFontSize();
    tile->setBg(LetterButton::kBoardFrame);

    // It may still be falling, or swelling in its slot.
    tile->stopActions();
    // The flight to the slot changed the tile's size and its pop the scale, and stopping may have
    // frozen either midway, so both are brought back with the position.
    tile->run(together(moveTo(kReturnTime, grid->cellCentre(tile->column, tile->row), Ease::CubicInOut),
                       resizeTo(kReturnTime, {grid->tileSize, grid->tileSize}, Ease::CubicInOut),
                       scaleTo(kReturnTime, 1, Ease::CubicInOut)));
}

/// The player knows the word now, so its letters stay in the slots.
void GameScene::showAsHint(unsigned word) {
    for (unsigned letter = 0; LetterBox * box : wordBoxes->letterBoxes(word)) {
        placeHintTile(word, letter++);
        box->setVisible(false);
        // The tile that landed here is on its way back to the board, so the slot must let go of
        // it.
        box->removeNormalLB();
        // A tile that is still waiting to pop in would leave a gap.
        LetterButton* hint = box->getHintLB();
        hint->stopActions();
        hint->setScale(1);
        hint->setVisible(true);
    }
}

void GameScene::restartWordsToSolve() {
    setPhase(Phase::Arriving);
    clearLevel();
    grid->run(fadeOut(kRestartFadeTime, Ease::CubicOut));
    slideUIOut(true);
    // Slightly longer than the fade of 0.5 s, so the old board is out of sight before the new one
    // is built.
    run(after(kRestartDelay, [this] {
        updateSubCategoryView();
        presentLevel();
        topPanel->setVisible(false);
        footer->setVisible(false);
    }));
}

void GameScene::setStepBackCount() const {
    undoBtn->setTitleText(std::to_string(foundWordStack.size()));
}

/// The level's words outlive its board.
void GameScene::forgetTiles() {
    for (Word& word : GameData::wordsToFind) {
        // These are plain pointers and would dangle once the tiles are gone.
        word.foundTiles.clear();
        word.collapsedTiles.clear();
    }
}
