#pragma once

#include "core/Records.h"
#include "engine/ui/Layout.h"

class BoardOwner;
class LetterBox;

/// The words of a level as rows of answer slots, each word behind a numbered dot. The slots are as large as the
/// panel allows.
class WordBoxes : public engine::Layout {
public:
    /// In a word's layout the slots are tagged from 0 in the order of the letters, and the dot with this.
    static constexpr int kDotTag = 100;

    /// `rowsText` gives each word's row from the top, as in "0#0#1", and is written to `Word::row`; a faulty one is
    /// logged and gives each word a row of its own. A tap on a dot toggles the badge filter of `scene`'s board;
    /// `scene` may be null.
    static WordBoxes* create(std::vector<Word>& words, const std::string& rowsText, engine::Size panelSize,
                             float maxBoxSize, BoardOwner* scene) {
        return engine::make<WordBoxes>(words, rowsText, panelSize, maxBoxSize, scene);
    }
    bool init(std::vector<Word>& words, const std::string& rowsText, engine::Size size, float maxEdge,
              BoardOwner* scene);

    /// The edge at which the widest row fills the panel's width, or less when the rows would be too high.
    float findBoxSize(int rowCount, const std::vector<Word>& words) const;

    std::size_t getWordCount() const { return wordLayouts.size(); }
    /// The layout that holds a word's dot, number and slots.
    engine::Layout* getLetterWrapperByIndex(std::size_t word) const { return wordLayouts.at(word); }
    /// Null when there is no such slot.
    LetterBox* letterBox(std::size_t word, std::size_t letter) const;
    /// In the order of the letters; none when there is no such word.
    std::vector<LetterBox*> letterBoxes(std::size_t word) const;

    bool filterActive = false; ///< a dot has switched the board's badge filter on
    float boxSize = 0;

private:
    static constexpr float dotScale = 0.8f; ///< a dot's width in slot edges

    engine::Layout* createRow(int row, const std::vector<Word>& words);
    engine::Layout* createWordLayout(int index, const Word& word);
    void addDot(engine::Layout* wordLayout, int number);
    void toggleFilter(engine::Color color);

    engine::Size panelSize;
    std::vector<engine::Layout*> wordLayouts;
    engine::Layout* rowsLayout = nullptr;
    float maxBoxSize = 0;
    BoardOwner* owner = nullptr;
};
