#pragma once

#include "board/BoardOwner.h"
#include "scenes/common/CommonScene.h"
#include "scenes/common/LocaleAware.h"

#include <optional>

namespace engine {
class Scene;
}
class CategoryDisplay;
class Grid;
class LetterBox;
class LetterButton;
class MainCategoryFinishedView;
class UndoButton;
class WordBoxes;
struct Word;

enum class HintType { SingleLetter, WholeWord, WordAndLocation };

/// In coins.
constexpr int priceOf(HintType type) {
    return type == HintType::SingleLetter ? 1 : type == HintType::WholeWord ? 7 : 15;
}

/// The play screen: the level that `GameData` has selected, as a letter board between the top panel and the word
/// boxes, over a footer of buttons. The next level is built in place.
class GameScene : public CommonScene, public LocaleAware, public BoardOwner {
public:
    /// Where things lie in `contentLayout`.
    static constexpr int kWordBoxesZ = 1;
    static constexpr int kGridZ = 2;
    static constexpr int kTopPanelZ = 3;

    static engine::Scene* createScene();
    static GameScene* create() { return engine::make<GameScene>(); }
    bool init();

    /// A hint button with its price. It has the size of its picture.
    static engine::Button* createRevealBtn(const std::string& label, unsigned cost, engine::Size ignored = {});
    /// The size of a hint button; nothing while its picture isn't loaded.
    static engine::Size calculateFooterSize();
    /// The height of the footer's row, in hint buttons.
    static constexpr float calculateFooterCoef() { return 1.3f; }

    Grid* board() override;
    void onBackPressed() override;
    void clearMenu() override;
    void updateProgressState() override;
    /// Slides everything out and pops the scene, once.
    void backToPreviousScene();
    /// The level has started and no word is on its way to the boxes or back.
    bool isPlaying() const { return phase == Phase::Playing; }
    bool isLeaving() const { return phase == Phase::Leaving; }

    void onSingleHintClick(engine::Widget* sender, engine::TouchPhase touch);
    void onMultipleHintClick(engine::Widget* sender, engine::TouchPhase touch);
    void onRevealWordAndLocClick(engine::Widget* sender, engine::TouchPhase touch);
    /// A location that the word has already is never taken away. Returns whether the hint was stored.
    bool persistHintCountForWordsAndNextHintIndex(unsigned word, bool locHint) const;
    /// The one way a hint is stored: the word's hints as `hinted` has them, and the level's next word to hint, in one
    /// commit.
    static bool persistHint(const Word& hinted, unsigned nextWord);

    /// Tells the start screen to build itself anew.
    static inline bool changedLanguage = false;

    engine::Weak<CategoryDisplay> categoryDisplay;
    /// Both are null for a level whose letters don't fill the board; the screen then leaves.
    engine::Weak<Grid> grid;
    engine::Weak<WordBoxes> wordBoxes;
    engine::Button* backBtn = nullptr;
    engine::Layout* footer = nullptr;
    UndoButton* undoBtn = nullptr;
    engine::Button* singleHintBtn = nullptr;
    engine::Button* multipleHintBtn = nullptr;
    engine::Button* revealWordAndLocBtn = nullptr;

    /// The coins that the pack just finished has paid, for its celebration to show.
    int packBonusPaid = 0;

protected:
    void update(float seconds) override;
    void onRemoved() override;

private:
    /// Overlays switch the engine's input on and off as well, so the screen keeps its own account of what it allows.
    /// `AwaitingSave`: the level is finished, but not yet stored; the back key may leave. `AwaitingLevel`: the
    /// celebration has gone, but the next level can't be read yet; the top panel shows, and its back arrow and the back
    /// key leave.
    enum class Phase { Arriving, Playing, MovingWord, Finished, AwaitingSave, AwaitingLevel, Leaving };
    /// What follows a found word.
    enum class NextView { LevelFinished, PackFinished, LevelReplayed, LastLevelReplayed, GameFinished, Nothing };
    enum class HintVerdict { Allowed = 0, NoWordTraceable = 2, NothingToReveal = 3 };
    using ButtonHandler = void (GameScene::*)(engine::Widget*, engine::TouchPhase);

    static constexpr float kBackBtnScale = 0.5f;
    static constexpr const char* kStarTimer = "stars";
    static constexpr const char* kSaveTimer = "save";
    /// Of the next level's read, while another program holds the save.
    static constexpr const char* kReadTimer = "read";

    // GameScene.cpp
    /// Input and the screen's buttons are on in `Playing` alone. It doesn't switch the board on; `resumePlay` does.
    void setPhase(Phase next);
    void resumePlay();
    void onBackClick(engine::Widget* sender, engine::TouchPhase touch);
    void openMenu(engine::Widget* sender, engine::TouchPhase touch);

    // GameSceneLayout.cpp
    void createSubCategoryView();
    void createTopPanel();
    void createBackBtn();
    void setTopPanelBodyPart();
    void createLetters();
    void createWordBoxes();
    void createFooter();
    void addToFooter(engine::Button* button, float x, ButtonHandler handler);
    void setHandler(engine::Widget* button, ButtonHandler handler);
    float calculateGridMarginLeft() const;
    float calculateGridMarginTop() const;
    float getWordBoxesLetterPreferredSize() const;
    float footerHeight() const;
    void presentLevel();
    void slideUIIn();
    /// From above the screen, unless it is in place already.
    void slideTopPanelIn() const;
    void slideUIOut(bool keepBanner) const;

    // GameSceneWordRoad.cpp
    void onSelectionChanged();
    void onSelectionFinished();
    void dropSelection();
    std::string selectedLetters() const;
    void updateCategoryDisplay() const;
    void letterSfx() const;
    void isCorrectAnswer();
    bool shouldWeAcceptDuplicateWord(int index) const;
    void failed();
    void successful();
    void animateCorrectAnswer();
    void land(LetterButton* tile, LetterBox* box, bool isLast);
    void animateLetterSuccess(LetterButton* tile);
    void onWordSolved();
    void clearStars();
    void collapseBoard();
    void turnToNextWord();
    void finishWordStep();
    void checkBoardSolvable() const;
    void setActiveWordIndex();
    void highlightActiveWord() const;
    static std::string activeClue();

    // GameSceneLevelFlow.cpp
    void slideUIInFinished();
    void determineDailyRewardDialog();
    void onSubCategoryFinished();
    /// The level's last word, and the level with it unless the id is 0, in one transaction. True when they are on the
    /// disk.
    static bool storeLastWord(int wordId, int solvedLevelId);
    /// The finished level is on the disk: it counts for its pack, and a finished pack pays its bonus.
    void countFinishedLevel();
    /// Holds the celebration back, and tries the save again on later frames until it is stored.
    void awaitLevelSave();
    void showNextView();
    void startSubCatFinishedAnimm(bool replay);
    void startPackFinishedAnim(bool lastPack);
    void prepareNextSubCategory();
    void prepareNextMainCategory();
    void startNewMainCat();
    void loadLevel(int level);
    void updateSubCategoryView();
    void categoryFinishedViewDisappeared(engine::Node* view);
    /// Keeps the screen's frame while the next level can't be read, and the level comes in once it is.
    void awaitLevelRead();
    void clearLevel();
    void clearDataForNextSubCategory();

    // GameSceneTutorial.cpp
    void startTutorial();
    void stopTutorialSwipe();
    void restartTutorialSwipe();
    void releaseFromTutorial();
    bool offerHintToTutorial(HintType type);
    void clearTutorial();

    // GameSceneHints.cpp
    void onHintClick(HintType type, engine::Widget* button, engine::TouchPhase touch);
    HintVerdict isHintAllowed(HintType type);
    bool findHintTarget(HintType type);
    std::optional<unsigned> findWordFromNextHint(const std::function<bool(unsigned)>& matches) const;
    bool allFilled(HintType type) const;
    bool hasSolvable() const;
    bool hasWordEmptyLetterForHint(int word) const;
    bool deliverSingleHint();
    bool deliverMultipleHints(HintType type);
    bool deliverWordAndLocHints();
    /// Stores what the hint for the word at `nextHintWordIndex` will reveal, before it is shown. Tries again on later
    /// frames while another program holds the database, for a short while, then calls `done` with the outcome.
    void storeHint(HintType type, int triesLeft, std::function<void(bool)> done);
    /// None while a tutorial is up: its hint is a gift.
    int priceNow(HintType type) const;
    /// Where the next hint goes once the hint for the word at `nextHintWordIndex` is given: to the next word, but for
    /// a tutorial's free hint, which leaves it where it was.
    unsigned nextAfterHint() const;
    void deliverHint(HintType type);
    void updateAfterGivingHint(HintType type);
    LetterButton* createLetterButtonForWordBox(unsigned word, unsigned letter) const;
    LetterButton* placeHintTile(unsigned word, unsigned letter) const;
    static void tintHintTile(LetterButton* tile, std::size_t word);
    bool revealLetter(unsigned word, unsigned letter, float wait);
    void animateLetter(LetterButton* tile, LetterBox* box, float wait, const std::function<void()>& done = {});
    void showBadges(unsigned word) const;
    void restoreHintLocations() const;
    void prepareSavedHintsAndCompletedWords();

    // GameSceneUndo.cpp
    void onStepBackClick(engine::Widget* sender, engine::TouchPhase touch);
    void takeWordBack();
    void returnToBoard(LetterButton* tile);
    void showAsHint(unsigned word);
    void restartWordsToSolve();
    void setStepBackCount() const;
    static void forgetTiles();

    Phase phase = Phase::Arriving;
    NextView nextView = NextView::Nothing;
    /// Of a found word's flight and the collapse, how many are still to come before play goes on.
    int pendingWordSteps = 0;
    /// The level that is being celebrated has none after it.
    bool outOfLevels = false;
    /// The level is finished, but could not be stored yet.
    bool levelOwed = false;
    /// The next level could not be read yet.
    bool levelUnread = false;
    engine::Weak<MainCategoryFinishedView> packFinishedView;
    float gridTopMargin = 0;
    /// Goes round the words, so that hints spread over them.
    unsigned nextHintWordIndex = 0;
    /// The words found in this play, the newest last.
    std::vector<int> foundWordStack;
    int lastInterstitialLevel = -1;
    engine::ListenerId selectingListener = engine::ListenerId::None;
    engine::ListenerId selectionFinishedListener = engine::ListenerId::None;
};
