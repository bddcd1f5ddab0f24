#include "scenes/play/GameScene.h"

#include "board/Grid.h"
#include "board/LetterBox.h"
#include "board/LetterPop.h"
#include "board/WordBoxes.h"
#include "core/GameData.h"
#include "core/HintManager.h"
#include "core/Language.h"
#include "core/PressFeedback.h"
#include "core/SaveRetry.h"
#include "core/SoundManager.h"
#include "core/SqliteManager.h"
#include "core/SqliteTransaction.h"
#include "core/StringUtil.h"
#include "engine/scene/Input.h"
#include "scenes/top_panel/CoinView.h"
#include "scenes/top_panel/TopPanel.h"

#include <algorithm>
#include <tuple>

using namespace engine;

namespace {

constexpr float kHintPause = 0.5f;
/// While another program holds the database: a hint's store is tried on these later frames, within the pause.
constexpr float kHintRetryInterval = 0.05f;
constexpr int kHintTries = 8;
/// Between two letters or badges that pop in.
constexpr float kStagger = 0.1f;
/// Within the word boxes: over the slots.
constexpr int kHintTileZ = 1;

Word& wordAt(unsigned index) {
    return GameData::wordsToFind[index];
}

int lengthOf(const Word& word) {
    return StringUtil::getUTFLength(word.word);
}

/// Any number, as the index of a word.
unsigned wrapped(int index) {
    const auto count = static_cast<int>(GameData::wordsToFind.size());
    return count == 0 ? 0 : (index % count + count) % count;
}

/// Where the hint after one for the word goes.
unsigned nextAfter(unsigned word) {
    return wrapped(static_cast<int>(word) + 1);
}

/// What a hint leaves of the word: one reckoning for the record that is stored before the hint is shown, and for
/// the word on the screen once it is.
void applyHint(Word& word, HintType type) {
    word.hintCount = type == HintType::SingleLetter ? word.hintCount + 1 : lengthOf(word);
    word.locHint = word.locHint || type == HintType::WordAndLocation;
}

bool lacksLocation(const Word& word) {
    return word.stillToFind && !word.locHint;
}

} // namespace

void GameScene::onSingleHintClick(Widget* /*sender*/, TouchPhase touch) {
    onHintClick(HintType::SingleLetter, singleHintBtn, touch);
}

void GameScene::onMultipleHintClick(Widget* /*sender*/, TouchPhase touch) {
    onHintClick(HintType::WholeWord, multipleHintBtn, touch);
}

void GameScene::onRevealWordAndLocClick(Widget* /*sender*/, TouchPhase touch) {
    onHintClick(HintType::WordAndLocation, revealWordAndLocBtn, touch);
}

void GameScene::onHintClick(HintType type, Widget* button, TouchPhase touch) {
    if (!showPress(button, touch) || !isPlaying() || offerHintToTutorial(type))
        return;
    if (HintManager::getRemaining() < priceNow(type))
        return;

    input().setEnabled(false);
    run(after(kHintPause, [this] {
        if (isPlaying())
            input().setEnabled(true);
    }));
    // Stored and paid before it is shown, as a tutorial's free hint is stored: a hint that can't be is neither given
    // nor paid for.
    if (!findHintTarget(type))
        return;
    storeHint(type, kHintTries, [this, type, tries = SaveRetry::Tries()](bool stored) {
        if (stored)
            deliverHint(type);
        else
            SaveRetry::tellDatabaseFailure(); // the settings' failure is told by the next check
    });
}

void GameScene::storeHint(HintType type, int triesLeft, std::function<void(bool)> done) {
    const Word& word = wordAt(nextHintWordIndex);
    Word hinted = word;
    applyHint(hinted, type);
    if (persistHint(hinted, nextAfterHint())) {
        // Its record first: should the game end between the two, the player has the hint and hasn't paid, not the
        // other way round.
        if (priceNow(type) == 0 || HintManager::spend(priceNow(type))) {
            done(true);
            return;
        }
        // Taken back, and tried again with the next change should that fail too.
        SaveRetry::store([word, next = nextHintWordIndex] { return persistHint(word, next); });
        done(false);
        return;
    }
    if (--triesLeft <= 0 || !SaveRetry::isHeldByAnother()) {
        done(false);
        return;
    }
    // Should the screen go meanwhile, the tries end with the action, which holds `done`.
    run(after(kHintRetryInterval, [this, type, triesLeft, done = std::move(done)]() mutable {
        if (isPlaying())
            storeHint(type, triesLeft, std::move(done));
    }));
}

void GameScene::deliverHint(HintType type) {
    const bool delivered = type == HintType::SingleLetter ? deliverSingleHint()
                           : type == HintType::WholeWord  ? deliverMultipleHints(type)
                                                          : deliverWordAndLocHints();
    if (!delivered)
        return;
    updateAfterGivingHint(type);
    SoundManager::sfx(sound::kHint);
}

/// An allowed hint moves `nextHintWordIndex` to the word that gets it.
GameScene::HintVerdict GameScene::isHintAllowed(HintType type) {
    if (allFilled(type))
        return HintVerdict::NothingToReveal;
    if (type == HintType::WordAndLocation && !hasSolvable())
        return HintVerdict::NoWordTraceable;

    const std::optional<unsigned> target = findWordFromNextHint([&](unsigned index) {
        const Word& word = wordAt(index);
        if (type == HintType::WordAndLocation)
            return lacksLocation(word) && !word.letterPaths.empty();
        return word.stillToFind && word.hintCount < lengthOf(word) &&
               hasWordEmptyLetterForHint(static_cast<int>(index));
    });
    if (!target)
        return HintVerdict::NothingToReveal;
    nextHintWordIndex = *target;
    return HintVerdict::Allowed;
}

/// Tells the player why, when there is none.
bool GameScene::findHintTarget(HintType type) {
    const HintVerdict verdict = isHintAllowed(type);
    if (verdict == HintVerdict::NoWordTraceable)
        showToast(Language::getLabel(Text::kNoWordTraceable));
    else if (verdict == HintVerdict::NothingToReveal)
        showToast(Language::getLabel(Text::kNothingToReveal));
    return verdict == HintVerdict::Allowed;
}

std::optional<unsigned> GameScene::findWordFromNextHint(const std::function<bool(unsigned)>& matches) const {
    for (unsigned step = 0; step < GameData::wordsToFind.size(); ++step)
        if (const unsigned index = wrapped(static_cast<int>(nextHintWordIndex + step)); matches(index))
            return index;
    return std::nullopt;
}

bool GameScene::allFilled(HintType type) const {
    return !findWordFromNextHint([&](unsigned index) {
        const Word& word = wordAt(index);
        if (type == HintType::WordAndLocation)
            return lacksLocation(word);
        return word.stillToFind &&
               (word.solved ? hasWordEmptyLetterForHint(static_cast<int>(index)) : word.hintCount != lengthOf(word));
    });
}

/// Renews the paths of the words that it passes.
bool GameScene::hasSolvable() const {
    const auto canBeLocated = [this](unsigned index) {
        Word& word = wordAt(index);
        if (word.stillToFind)
            word.letterPaths = grid->findLetterPositions(word.word);
        return lacksLocation(word) && !word.letterPaths.empty();
    };
    return findWordFromNextHint(canBeLocated).has_value();
}

bool GameScene::hasWordEmptyLetterForHint(int word) const {
    return !std::ranges::all_of(wordBoxes->letterBoxes(word), &LetterBox::getHintLB);
}

bool GameScene::deliverSingleHint() {
    if (!findHintTarget(HintType::SingleLetter))
        return false;
    Word& word = wordAt(nextHintWordIndex);
    if (!revealLetter(nextHintWordIndex, word.hintCount, 0))
        return false;
    applyHint(word, HintType::SingleLetter);
    return true;
}

bool GameScene::deliverMultipleHints(HintType type) {
    if (!findHintTarget(type))
        return false;
    Word& word = wordAt(nextHintWordIndex);
    for (int letter = word.hintCount; letter < lengthOf(word); ++letter)
        revealLetter(nextHintWordIndex, letter, static_cast<float>(letter) * kStagger);
    applyHint(word, type);
    return true;
}

bool GameScene::deliverWordAndLocHints() {
    if (!deliverMultipleHints(HintType::WordAndLocation))
        return false;
    showBadges(nextHintWordIndex);
    if (std::exchange(wordBoxes->filterActive, false))
        grid->showAllColors();
    return true;
}

/// Its price was taken with its record, before it was shown.
void GameScene::updateAfterGivingHint(HintType /*type*/) {
    if (tutorial)
        return;
    nextHintWordIndex = nextAfterHint();
    GameData::getSubCategoryItem()->nextHintWordIndex = static_cast<int>(nextHintWordIndex);
    topPanel->coinView->updateView();
}

int GameScene::priceNow(HintType type) const {
    return tutorial ? 0 : priceOf(type);
}

unsigned GameScene::nextAfterHint() const {
    return tutorial ? nextHintWordIndex : nextAfter(nextHintWordIndex);
}

bool GameScene::persistHintCountForWordsAndNextHintIndex(unsigned word, bool locHint) const {
    if (word >= GameData::wordsToFind.size())
        return false;
    Word hinted = wordAt(word);
    hinted.locHint = hinted.locHint || locHint;
    return persistHint(hinted, nextHintWordIndex);
}

bool GameScene::persistHint(const Word& hinted, unsigned nextWord) {
    // One commit for both: the word's hints and where the next goes belong together.
    SqliteTransaction changes;
    return SqliteManager::persistHintCountForWord(hinted.id, hinted.hintCount, hinted.locHint) &&
           SqliteManager::persistNextHintWordIndex(GameData::getSubCategoryItem()->id, nextWord) &&
           changes.commit(); // which logs a failure
}

/// Null when the slot has its hint already.
LetterButton* GameScene::createLetterButtonForWordBox(unsigned word, unsigned letter) const {
    const LetterBox* box = wordBoxes->letterBox(word, letter);
    if (!box || box->getHintLB())
        return nullptr;
    LetterButton* tile = LetterButton::create(grid->tileSize * LetterButton::kFontShare, LetterButton::kSlotFrame);
    tile->tileSize = grid->tileSize;
    tile->setSize(box->size());
    tile->setSolvedFontSize();
    tile->setLetter(StringUtil::characterAt(wordAt(word).word, letter));
    tile->column = static_cast<int>(word);
    tile->row = static_cast<int>(letter);
    tile->setPosition(box->positionIn(wordBoxes));
    return tile;
}

/// The tile is a child of the word boxes, so it follows them off the screen and into a tutorial and back.
LetterButton* GameScene::placeHintTile(unsigned word, unsigned letter) const {
    LetterButton* tile = createLetterButtonForWordBox(word, letter);
    if (tile) {
        tintHintTile(tile, word);
        wordBoxes->letterBox(word, letter)->setHintLB(tile);
        wordBoxes->addChild(tile, kHintTileZ);
    }
    return tile;
}

void GameScene::tintHintTile(LetterButton* tile, std::size_t word) {
    if (std::cmp_equal(word, GameData::currentWordIndex))
        tile->setDimHighlight(LetterButton::colorOf(word));
    else
        tile->setDimmed(true);
}

bool GameScene::revealLetter(unsigned word, unsigned letter, float wait) {
    LetterButton* tile = placeHintTile(word, letter);
    if (tile)
        animateLetter(tile, wordBoxes->letterBox(word, letter), wait);
    return tile != nullptr;
}

void GameScene::animateLetter(LetterButton* tile, LetterBox* box, float wait, const std::function<void()>& done) {
    ::animateLetter(tile, box, wait, {.done = done});
}

void GameScene::showBadges(unsigned word) const {
    for (const LetterPath& path : grid->findLetterPositions(wordAt(word).word))
        for (unsigned step = 0; const auto& [column, row] : path) {
            grid->tileAt(column, row)
                ->setNumber(LetterButton::colorOf(word), static_cast<float>(step) * kStagger, step + 1, word);
            ++step;
        }
}

void GameScene::restoreHintLocations() const {
    for (unsigned word = 0; word < GameData::wordsToFind.size(); ++word)
        if (wordAt(word).locHint && wordAt(word).stillToFind)
            showBadges(word);
}

void GameScene::prepareSavedHintsAndCompletedWords() {
    float wait = 0;
    for (unsigned index = 0; index < GameData::wordsToFind.size(); ++index) {
        Word& word = wordAt(index);
        word.hintCount = std::clamp(word.hintCount, 0, lengthOf(word));
        const bool completed = GameData::solvedSubCategoryBefore ? word.foundInPlay : word.solved != 0;
        const int known = completed ? lengthOf(word) : word.hintCount;
        for (int letter = 0; letter < known; ++letter)
            if (revealLetter(index, letter, wait))
                wait += kStagger;
    }
    nextHintWordIndex = wrapped(GameData::getSubCategoryItem()->nextHintWordIndex);
}
