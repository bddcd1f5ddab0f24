#pragma once

#include "core/ConfigManager.h"
#include "core/Records.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <array>
#include <string_view>

class Grid;
class LetterBox;
class LetterButton;
class VerdictMark;
class WordBoxes;

/// The texts of a lesson's example. A board's letters are listed row by row from the top left.
struct WordSet {
    std::string_view first = {};
    std::string_view second = {};
    std::string_view third = {};
    std::string_view fourth = {};
};

/// One row for each language, by its id: English, Turkish, Portuguese, German, French, Spanish, Italian, Russian.
template <class Example>
using ExampleTable = std::array<Example, 8>;

/// The English row for an unknown language.
template <class Example>
const Example& inSelectedLanguage(const ExampleTable<Example>& table) {
    const int id = ConfigManager::locale.id;
    return id >= 1 && id <= std::ssize(table) ? table[id - 1] : table.front();
}

/// One page of the how-to-play dialog: a small real board on which a hand plays a lesson in a loop. A lesson is a
/// chain of steps, each of which starts one animation of the kit below and names the step that follows it.
class Page : public engine::Layout {
public:
    /// Names a tile by the place it starts in, also after it has fallen or flown.
    struct Cell {
        int column = 0;
        int row = 0;
    };

    /// Plays the lesson from its beginning, until `reset`.
    virtual void startAnim() = 0;
    /// Ends the lesson wherever it is, and puts everything back.
    virtual void reset();
    virtual WordSet findExample() const = 0;

    bool playing = false;
    /// All three are null on a page without a lesson.
    engine::Label* title = nullptr;
    Grid* grid = nullptr;
    WordBoxes* wordBoxes = nullptr;
    engine::ImageView* hand = nullptr;

protected:
    using Next = std::function<void()>;

    /// In `container`.
    enum Layer { kUnderBoardZ = 0, kSlotsZ = 1, kBoardZ = 2, kHandZ = 3, kMarkZ = 5 };
    /// In the page, over the slots.
    static constexpr int kCoverZ = 100;
    /// The largest slot, as a share of the screen's width.
    static constexpr float boxFactor = 0.07f;
    static constexpr float smallBoxFactor = 0.06f;
    /// A direction of the hand, as a share of a full turn.
    static constexpr float kDownRight = 0.9f;
    /// From one letter of a word to the next.
    static constexpr float kLetterStagger = 0.1f;
    static constexpr float kMarkFadeTime = 0.5f;

    // Page.cpp: the layout
    bool init(engine::Size size, float indicatorRoom);
    /// Makes `title`; the caller adds it.
    engine::Label* getLabel(const std::string& text);
    /// The panel's size is in shares of the page, the largest slot in shares of the screen's width.
    void addSlots(std::initializer_list<std::string_view> texts, const std::string& rows, engine::Size panel,
                  float slotShare, float y);
    /// Puts the board `lift` heights of the slots' panel above that panel's bottom, and completes the layout.
    void addBoard(int edge, std::string_view letters, float tileSize, float gap, float lift);
    /// The slots and the 2 x 2 board of a lesson with one word.
    void addOneWordBoard(std::string_view letters, std::string_view word);
    /// Centres the container above the title, shrunk if need be.
    void scaleAndPositionContainer() const;

    LetterButton* tileAt(Cell cell) const;
    LetterButton* tileOfCell(int cellIndex) const { return tileAt({cellIndex / gridSize, cellIndex % gridSize}); }
    int indexOf(Cell cell) const { return cell.column * gridSize + cell.row; }
    /// The width of `count` tiles at the present scale of the bottom-left one.
    float tileWidths(float count) const;
    /// Adds a node of the slot's size to the page, exactly over the slot.
    void coverSlot(engine::Node* cover, const LetterBox* slot);

    // PageKit.cpp: the steps' animations. None does anything, and no `next` is called, unless the lesson is playing.
    template <class Lesson>
    Next then(void (Lesson::*step)()) {
        return [lesson = static_cast<Lesson*>(this), step] { (lesson->*step)(); };
    }
    engine::Action proceed(Next next) const;
    void pause(float seconds, Next next);

    /// Resets the page, fades the hand in where `reset` has put it, outlines the first word and presses a tile.
    void startCycle(Cell first, Next next);
    /// Moves the hand to a tile and presses it.
    void selectLetter(int column, int row, int cellIndex, Next next);
    void selectLetter(Cell cell, Next next) { selectLetter(cell.column, cell.row, indexOf(cell), std::move(next)); }
    /// `turn` is the direction, as a share of a full turn anticlockwise from the right.
    void releaseHand(float turn, float distance, Next next, bool fadeOut);
    /// Flies the pressed tiles into a word's slots.
    void sendLettersDown(const Next& next, int wordIndex);
    /// The same to `lift` slot edges above them.
    void flyLetters(int wordIndex, float lift, engine::Ease ease, const Next& next);
    /// The two upper tiles of the middle column fall by one cell.
    void dropMiddleColumn(float seconds) const;
    void highlight(int wordIndex, bool on) const;
    /// The end of a cycle. The one leads to the other, and that to `startAnim`.
    void fadeGridOut();
    void fadeGridIn();

    // These act on an idle page too.
    void putHandOn(const engine::Node* target) const;
    void setHandPressed(bool pressed) const;
    /// In the middle of the board.
    VerdictMark* addMark(VerdictMark* mark, int z) const;
    /// Plays a mark, holds it for a step, fades it and removes it.
    void playMark(VerdictMark* mark, float wait, Next next) const;

    engine::Layout* container = nullptr;
    int gridSize = 0;
    WordSet example;
    engine::Size pageSize;
    float indicatorSize = 0; ///< the room for the page view's dots
    float stepDuration = 0.4f;
    std::vector<Word> words;
    std::vector<int> selectedCells; ///< the indices of the pressed tiles, in the order of the swipe
    engine::Weak<VerdictMark> cross;
    engine::Weak<VerdictMark> checkmark;

private:
    void putTilesBack() const;
};
