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
    /// Where the pointer of the last tooltip ends, in world space.
    engine::Vec2 toolTipTip;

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
    /// world space, and a low one gets a narrower pointer. The tooltip keeps to `toolTipRoom`.
    void showToolTipAt(const engine::Rect& target, Side side, int text, float seconds, std::function<void()> then);
    struct ToolTipBox {
        engine::Layout* box;
        float margin;      ///< around the text, and the radius of the box's corners
        float pointerBase; ///< the width of the pointer, which is half as deep
    };
    /// The box of a tooltip with its text, unpainted. The text wraps to the room's width, and takes a smaller letter
    /// where the box with its pointer would be taller than the room. The pointer is narrower for a small target.
    ToolTipBox createToolTip(const std::string& text, engine::Size room, float targetHeight) const;
    /// Without a tooltip, `then` doesn't run.
    void hideToolTip(std::function<void()> then);
    /// The free space in world space that a tooltip beside `target` keeps to, its pointer included: above the word
    /// boxes, up to the board; under the clue, down to the board and between the flag and the coin counter.
    engine::Rect toolTipRoom(Side side, const engine::Rect& target) const;

    GameScene* gameScene = nullptr;

private:
    void touchLetterButton(unsigned index, const std::vector<LetterButton*>& tiles);
    void swipingGridFinished();
    void releaseHandFromGrid();

    bool swiping = false;
};
