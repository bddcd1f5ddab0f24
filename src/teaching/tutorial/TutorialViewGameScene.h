#pragma once

#include "teaching/tutorial/TutorialView.h"

#include <array>

class GameScene;
class LetterButton;

/// The base of the lessons of the first four levels. It adds tooltips, and a demonstration in which the hand swipes
/// over the real board again and again until the player takes over.
class TutorialViewGameScene : public TutorialView {
public:
    static TutorialViewGameScene* create(GameScene* screen) { return engine::make<TutorialViewGameScene>(screen); }
    bool init(GameScene* screen);

    virtual void start() {}
    /// Begins a pass of the demonstration.
    virtual void startSwipingGrid();
    /// The player has touched the board. Also calls off a pass that is about to begin.
    void stopSwipingGrid();
    /// The player's word was wrong.
    void restartSwipingGrid();
    bool isSwiping() const { return swiping; }

    /// The player has found the word: the lesson is over, and the screen removes it.
    void finish();
    /// Returns the board, the word boxes and the clue.
    virtual void putBackUI();
    void closeTutorial() override;

    engine::Weak<engine::Node> tooltip;

protected:
    /// The column and the row, from the bottom, of each tile of the demonstration.
    using Path = std::array<std::pair<int, int>, 4>;
    /// Where a tooltip lies, seen from what it points at.
    enum class Side { Above, Below };

    /// Lifts the board and starts the demonstration.
    void indicateLetters();
    void swipeAlong(const Path& path);
    void fadeOutHand() const;

    /// Shows a text for `seconds`, pointing at the middle of `target`, and then goes on with `then`. The target is in
    /// world space, and its height sets the tooltip's margin.
    void showToolTipAt(const engine::Rect& target, Side side, int text, float seconds, std::function<void()> then);
    engine::Node* createToolTip(const std::string& text, float maxWidth, float margin, engine::Color color) const;
    /// Without a tooltip, `then` doesn't run.
    void hideToolTip(std::function<void()> then);

    GameScene* gameScene = nullptr;

private:
    void touchLetterButton(unsigned index, const std::vector<LetterButton*>& tiles);
    void swipingGridFinished();
    void releaseHandFromGrid();

    bool swiping = false;
};
