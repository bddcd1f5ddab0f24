#include "scenes/play/GameScene.h"

#include "board/CategoryDisplay.h"
#include "board/Grid.h"
#include "board/LetterBox.h"
#include "board/UndoButton.h"
#include "board/WordBoxes.h"
#include "core/ConfigManager.h"
#include "core/GameData.h"
#include "core/SaveRetry.h"
#include "core/SoundManager.h"
#include "core/SqliteManager.h"
#include "core/SqliteTransaction.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kFailTime = 0.2f;
constexpr float kTileStagger = 0.1f;
constexpr float kFlightTime = 0.4f;
constexpr float kPauseAfterLanding = 0.1f;
constexpr float kCollapseDelay = 0.7f;
constexpr float kStarTime = 1.3f;
constexpr int kFlyingTileZ = 100;
constexpr int kLandedTileZ = kFlyingTileZ - 1;

Word& lastFoundWord() {
    return GameData::wordsToFind[GameData::lastFoundWordIndex];
}

/// Small tiles throw fewer.
int starsPerTile(int boardSide) {
    return boardSide == 7 ? 3 : boardSide == 6 ? 4 : 5;
}

} // namespace

std::string GameScene::activeClue() {
    const auto index = static_cast<std::size_t>(GameData::currentWordIndex);
    return index < GameData::wordsToFind.size() ? GameData::wordsToFind[index].category : std::string{};
}

void GameScene::onSelectionChanged() {
    stopTutorialSwipe();
    updateCategoryDisplay();
    letterSfx();
}

void GameScene::onSelectionFinished() {
    if (grid->selection.empty())
        return;
    if (isPlaying())
        isCorrectAnswer();
    else
        dropSelection();
}

/// A swipe that ends while play waits was never judged: it leaves no mark and no sound.
void GameScene::dropSelection() {
    for (LetterButton* tile : grid->selectedTiles())
        tile->up(true);
    grid->clearSelection();
    categoryDisplay->setCategoryTextWidthBackEasing(activeClue());
}

std::string GameScene::selectedLetters() const {
    std::string letters;
    for (const LetterButton* tile : grid->selectedTiles())
        letters += tile->letter;
    return letters;
}

void GameScene::updateCategoryDisplay() const {
    categoryDisplay->setTextAnimated(selectedLetters());
}

void GameScene::letterSfx() const {
    SoundManager::sfx(sound::selection(grid->selection.size()));
}

void GameScene::isCorrectAnswer() {
    for (LetterButton* tile : grid->selectedTiles())
        tile->up(true);

    const std::vector<Word>& words = GameData::wordsToFind;
    const auto match = std::ranges::find(words, selectedLetters(), &Word::word);
    const auto index = static_cast<int>(match - words.begin());
    if (match == words.end() || (match->solved && shouldWeAcceptDuplicateWord(index))) {
        failed();
        return;
    }
    GameData::lastFoundWordIndex = index;
    successful();
}

bool GameScene::shouldWeAcceptDuplicateWord(int index) const {
    return !GameData::wordsToFind[index].stillToFind;
}

void GameScene::failed() {
    grid->touchEnabled = false;
    SoundManager::sfx(sound::kFail);
    const std::vector<LetterButton*> tiles = grid->selectedTiles();
    for (LetterButton* tile : tiles)
        tile->setFailBgColor();
    // On the board, because an undo stops the actions of the tiles.
    grid->run(after(kFailTime, [this, tiles] {
        for (LetterButton* tile : tiles)
            tile->setNormalBgColor();
        grid->clearSelection();
        grid->touchEnabled = isPlaying();
    }));
    categoryDisplay->setCategoryTextWidthBackEasing(activeClue());
    restartTutorialSwipe();
}

void GameScene::successful() {
    setPhase(Phase::MovingWord);
    // The stars of the word before stay until this word's have flown.
    stopTimer(kStarTimer);

    lastFoundWord().solved = 1;
    lastFoundWord().foundInPlay = true;
    foundWordStack.push_back(GameData::lastFoundWordIndex);
    setStepBackCount();
    animateCorrectAnswer();

    if (!GameData::isSubCategoryCompletelySolved(grid)) {
        pendingWordSteps = 2;
        run(after(kCollapseDelay, [this] { collapseBoard(); }));
        return;
    }
    const MainCategoryItem& pack = *GameData::getMainCategoryItem();
    if (!GameData::getSubCategoryItem()->solved && pack.completed < pack.total)
        progressState()->setProgress(topPanel, pack.total, pack.completed + 1, true);
}

void GameScene::animateCorrectAnswer() {
    releaseFromTutorial();
    Word& word = lastFoundWord();
    word.stillToFind = false;
    word.foundTiles = grid->selectedTiles();

    // Of one z the latest arrival draws on top, so they rise from the last letter to the first: each tile then flies
    // above those that leave after it, which would otherwise cut its letter as it passes them.
    for (auto tile = word.foundTiles.rbegin(); tile != word.foundTiles.rend(); ++tile)
        (*tile)->setZOrder(kFlyingTileZ);
    for (std::size_t letter = 0; letter < word.foundTiles.size(); ++letter) {
        LetterButton* tile = word.foundTiles[letter];
        tile->rowHistory.push_back(tile->row);
        tile->solved = true;
        grid->tileData[tile->column][tile->row].occupied = false;

        // The slot's size at rest: it may be popping up with a hint just now.
        LetterBox* box = wordBoxes->letterBox(GameData::lastFoundWordIndex, letter);
        const bool isLast = letter + 1 == word.foundTiles.size();
        tile->run(sequence(delay(static_cast<float>(letter) * kTileStagger),
                           together(moveTo(kFlightTime, box->positionIn(grid), Ease::SineIn),
                                    resizeTo(kFlightTime, box->size(), Ease::SineIn)),
                           call([=, this] { land(tile, box, isLast); })));
    }
    for (LetterButton* tile : grid->allTiles)
        tile->clearNumbers();
    grid->clearSelection();
}

void GameScene::land(LetterButton* tile, LetterBox* box, bool isLast) {
    // Its pop reaches over the next slot, where the next tile is about to land.
    tile->setZOrder(kLandedTileZ);
    tile->setSolvedFontSize();
    tile->setBg(LetterButton::kSlotFrame);
    if (LetterButton* hint = box->getHintLB())
        hint->setVisible(false);
    box->setVisible(false);
    box->setNormalLB(tile);

    if (isLast) {
        SoundManager::sfx(sound::sparkle(foundWordStack.size()));
        onWordSolved();
        startTimer(kStarTimer, kStarTime, [this] { clearStars(); });
    }
    animateLetterSuccess(tile);
    removeTutorial();
}

void GameScene::animateLetterSuccess(LetterButton* tile) {
    tile->run(sequence(scaleTo(0.15f, 2, Ease::CubicIn), scaleTo(0.3f, 1, Ease::CubicOut)));
    emitter.fireParticle({
        .texture = "star.png",
        .count = starsPerTile(grid->cols),
        .parent = contentLayout,
        .source = tile,
        .position = tile->positionIn(contentLayout),
        .gravity = 0.03f,
        .minSpeed = 10 * ConfigManager::deviceScale,
        .maxSpeed = 20 * ConfigManager::deviceScale,
        .damping = 0.9f,
    });
    // At once: stars that waited for the word's last tile would blot out the letter.
    startUpdates();
}

void GameScene::onWordSolved() {
    nextView = NextView::Nothing;
    if (GameData::isSubCategoryCompletelySolved(grid)) {
        onSubCategoryFinished(); // stores the word with the level
    } else {
        // A word that could not be stored is kept, and stored with a later change or on a timer.
        SaveRetry::store([id = lastFoundWord().id] { return SqliteManager::setWordSolved(id); });
        run(after(kPauseAfterLanding, [this] { finishWordStep(); }));
    }
}

bool GameScene::storeLastWord(int wordId, int solvedLevelId) {
    SqliteTransaction changes;
    return SqliteManager::setWordSolved(wordId) && (solvedLevelId == 0 || SqliteManager::updateSolved(solvedLevelId)) &&
           changes.commit();
}

void GameScene::clearStars() {
    stopTimer(kStarTimer);
    stopUpdates();
    emitter.clearParticles();
    // The save was tried again while the stars flew.
    if (levelOwed && SaveRetry::retry()) {
        levelOwed = false;
        countFinishedLevel();
    }
    if (levelOwed)
        awaitLevelSave();
    else
        showNextView();
}

void GameScene::collapseBoard() {
    lastFoundWord().collapsedTiles = grid->collapse();
    // Otherwise the board switches itself on, when its tiles have fallen.
    if (lastFoundWord().collapsedTiles.empty())
        grid->touchEnabled = true;

    turnToNextWord();
    checkBoardSolvable();
    finishWordStep();
}

/// The slots, the badges and the clue catch up with a board that has changed.
void GameScene::turnToNextWord() {
    setActiveWordIndex();
    highlightActiveWord();
    restoreHintLocations();
    categoryDisplay->setCategoryTextWidthBackEasing(activeClue());
}

/// A short word lands before the collapse and a long one after it. Play waits for both.
void GameScene::finishWordStep() {
    if (--pendingWordSteps != 0)
        return;
    setPhase(Phase::Playing);
    // Whatever locked the board meanwhile, play takes swipes again once its tiles have fallen.
    if (!grid->falling)
        grid->touchEnabled = true;
}

void GameScene::checkBoardSolvable() const {
    undoBtn->revolve(std::ranges::none_of(GameData::wordsToFind, [this](const Word& word) {
        return word.stillToFind && !grid->findLetterPositions(word.word).empty();
    }));
}

void GameScene::setActiveWordIndex() {
    const std::vector<Word>& words = GameData::wordsToFind;
    if (const auto first = std::ranges::find_if(words, &Word::stillToFind); first != words.end())
        GameData::currentWordIndex = static_cast<int>(first - words.begin());
}

void GameScene::highlightActiveWord() const {
    for (std::size_t word = 0; word < wordBoxes->getWordCount(); ++word) {
        const bool isActive = std::cmp_equal(word, GameData::currentWordIndex);
        for (LetterBox* box : wordBoxes->letterBoxes(word)) {
            LetterButton* hint = box->getHintLB();
            if (hint)
                tintHintTile(hint, word);
            if (!hint || !isActive)
                box->setHighlight(isActive, isActive ? LetterButton::colorOf(word) : kWhite);
        }
    }
}
