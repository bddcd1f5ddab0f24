/*
 * Turns the words and their row text into nested layouts: the panel holds an area for the rows, a
 * row holds words, and a word holds its dot, number and slots. The row numbers are settled first,
 * then one slot edge is worked out for the whole panel, and only then are the rows built, since
 * each step reads the result of the one before. Later lookups go by word index and by the tags
 * given to the slots here. Taps on the dots are passed on to the owner's board.
 */
#include "board/WordBoxes.h"

#include "board/BoardOwner.h"
#include "board/Grid.h"
#include "board/LetterBox.h"
#include "core/ConfigManager.h"
#include "core/SoundManager.h"
#include "core/StringUtil.h"
#include "core/Typography.h"
#include "engine/system/Log.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <optional>

using namespace engine;

namespace {

/// In points, before each slot.
constexpr float kSlotGap = 1;
/// Between two words of a row, in slot edges.
constexpr float kWordGap = 0.5f;
/// The share of a height that is used: of the panel by the rows' area, and of that by the rows.
constexpr float kHeightShare = 0.9f;

int letterCount(const Word& word) {
    return StringUtil::getUTFLength(word.word);
}

/// Nothing unless the text is numbers that start at 0 and each stay or rise by one.
std::optional<std::vector<int>> parseRows(const std::string& text) {
    std::vector<int> rows;
    for (const std::string& field : StringUtil::split(text, '#')) {
        int row = 0;
        const char* end = field.data() + field.size();
        // A field must be used up to its end, so "1x" fails although it begins with a number.
        const auto [stop, error] = std::from_chars(field.data(), end, row);
        // "0#0#1" passes; "1#2" fails at its start and "0#2" at its jump.
        const bool follows = rows.empty() ? row == 0 : row == rows.back() || row == rows.back() + 1;
        if (error != std::errc{} || stop != end || !follows)
            return std::nullopt;
        rows.push_back(row);
    }
    return rows;
}

/// Returns the number of rows.
int assignRows(std::vector<Word>& words, const std::string& rowsText) {
    std::optional<std::vector<int>> rows = parseRows(rowsText);
    if (!rows || rows->size() < words.size()) {
        logError("The rows \"%s\" don't suit %zu words", rowsText.c_str(), words.size());
        // Replaces whatever was parsed, so that three words get the rows 0, 1 and 2.
        rows.emplace(words.size());
        std::iota(rows->begin(), rows->end(), 0);
    }
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i].row = (*rows)[i];
    // The last number is also the highest, because the rows never fall, and they count from 0.
    return rows->empty() ? 0 : rows->back() + 1;
}

// Two words with 7 letters in all make 7 + 2 dots + 1 gap = 10 units.
struct RowLoad {
    float words = 0;
    float letters = 0;

    /// Counts every dot and every gap between words as a whole slot.
    float units() const { return letters + 2 * words - 1; }
};

RowLoad widestRow(int rowCount, const std::vector<Word>& words) {
    RowLoad widest;
    for (int row = 0; row < rowCount; ++row) {
        RowLoad load;
        for (const Word& word : words) {
            if (word.row == row)
                load = {load.words + 1, load.letters + letterCount(word)};
        }
        if (load.units() >= widest.units())
            widest = load;
    }
    return widest;
}

} // namespace

bool WordBoxes::init(std::vector<Word>& words, const std::string& rowsText, Size size, float maxEdge,
                     BoardOwner* scene) {
    panelSize = size;
    maxBoxSize = maxEdge;
    owner = scene;
    setCascadeOpacity(true);
    setCascadeColor(true);
    setSize(panelSize);

    rowsLayout = Layout::create({panelSize.width, kHeightShare * panelSize.height});
    rowsLayout->setCascadeOpacity(true);
    rowsLayout->setY((panelSize.height - rowsLayout->height()) / 2);
    addChild(rowsLayout);

    // Writes the rows into the words, which the sizing and the building below both read.
    const int rowCount = assignRows(words, rowsText);
    boxSize = findBoxSize(rowCount, words);
    // The height left over is split evenly above, between and below the rows. With a height of 90
    // and two slots of 30 the gap is 10, and the rows' lower edges lie at 50 and 10.
    const float rowGap = (rowsLayout->height() - rowCount * boxSize) / (rowCount + 1);
    for (int row = 0; row < rowCount; ++row) {
        Layout* rowLayout = createRow(row, words);
        rowLayout->setPosition({rowsLayout->width() / 2, rowsLayout->height() - (row + 1) * (boxSize + rowGap)});
        rowsLayout->addChild(rowLayout);
    }
    return true;
}

// Needs the panel size, the largest edge and the rows' area, so it can't be called before these
// are set up in the initialisation.
float WordBoxes::findBoxSize(int rowCount, const std::vector<Word>& words) const {
    const RowLoad widest = widestRow(rowCount, words);
    // Without words the units would be -1, and the division below would give a negative edge.
    if (widest.words == 0)
        return maxBoxSize;

    // Dots and gaps are narrower than the units they were counted as; the slots get what they leave.
    const float unit = std::min(maxBoxSize, (panelSize.width - widest.letters * kSlotGap) / widest.units());
    // Hands the width saved by dots and gaps back to all units alike. For 2 words with 7 letters
    // in a width of 307 the unit is (307 - 7) / 10 = 30 and the spare 12 + 15 = 27, so the edge
    // grows to 32.7. The row then takes 304.57, still within the panel.
    const float spare = (1 - dotScale) * unit * widest.words + (1 - kWordGap) * unit * (widest.words - 1);
    float edge = unit + spare / widest.units();

    // Allows one point between rows. Three rows of 32.7 need 100.1; if the room is 81, the edge
    // drops to 32.7 * 81 / 100.1 * 0.9, about 23.8.
    const float needed = rowCount * edge + rowCount - 1;
    const float room = kHeightShare * rowsLayout->height();
    if (needed > room)
        edge *= room / needed * kHeightShare;
    return std::min(maxBoxSize, edge);
}

LetterBox* WordBoxes::letterBox(std::size_t word, std::size_t letter) const {
    if (word >= wordLayouts.size())
        return nullptr;
    // The cast also turns away a child that isn't a slot, such as the dot, which shares the tag
    // space.
    return dynamic_cast<LetterBox*>(wordLayouts[word]->childTagged(static_cast<int>(letter)));
}

std::vector<LetterBox*> WordBoxes::letterBoxes(std::size_t word) const {
    std::vector<LetterBox*> boxes;
    // The number of boxes found so far is the next tag to ask for, so the tags must run on without
    // a hole.
    while (LetterBox* box = letterBox(word, boxes.size()))
        boxes.push_back(box);
    return boxes;
}

Layout* WordBoxes::createRow(int row, const std::vector<Word>& words) {
    Layout* rowLayout = Layout::create({0, boxSize});
    rowLayout->setArrangement(Arrangement::Row);
    rowLayout->setCascadeOpacity(true);
    rowLayout->setCascadeColor(true);
    rowLayout->setAnchor(anchor::kBottom);
    const auto append = [rowLayout](Node* node) {
        rowLayout->addChild(node);
        rowLayout->setSize({rowLayout->width() + node->width(), rowLayout->height()});
    };

    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].row != row)
            continue;
        // The gap goes only between words; an empty row has nothing to be parted from.
        if (!rowLayout->children().empty())
            append(Layout::create({kWordGap * boxSize, boxSize}));
        // Appends in the order of the rows, which matches the order of the words only because row
        // numbers never fall. The lookups by word index depend on that.
        append(wordLayouts.emplace_back(createWordLayout(static_cast<int>(i), words[i])));
    }
    return rowLayout;
}

Layout* WordBoxes::createWordLayout(int index, const Word& word) {
    const float dotWidth = dotScale * boxSize;
    const float pitch = kSlotGap + boxSize;
    const int letters = letterCount(word);

    Layout* wordLayout = Layout::create({dotWidth + letters * pitch, boxSize});
    wordLayout->setCascadeOpacity(true);
    wordLayout->setTag(index);
    addDot(wordLayout, index + 1);
    for (int letter = 0; letter < letters; ++letter) {
        LetterBox* box = LetterBox::create();
        box->setTag(letter);
        box->setSize({boxSize, boxSize});
        // Each slot has its gap on the left. With an edge of 30 the dot takes 24 and the pitch is
        // 31, so the first centre is at 24 + 31 - 15 = 40 and the next at 71.
        box->setPosition({dotWidth + (letter + 1) * pitch - boxSize / 2, boxSize / 2});
        wordLayout->addChild(box);
    }
    return wordLayout;
}

void WordBoxes::addDot(Layout* wordLayout, int number) {
    const float dotWidth = dotScale * boxSize;
    ImageView* dot = ImageView::create(sheetFrame("dot.png"));
    dot->setAnchor(anchor::kLeft);
    dot->setColor(ConfigManager::primary_color);
    dot->setScale(dotWidth / dot->width());
    dot->setPosition({0, boxSize / 2});
    dot->setTag(kDotTag);
    dot->setTouchEnabled(true);
    // Without an owner no handler is set, so the filter code can use the owner unchecked.
    if (owner) {
        // The colour is read from the dot at the moment of the tap, so a later change of its
        // colour counts.
        dot->setTouchHandler([this](Widget* sender, TouchPhase phase) {
            if (phase == TouchPhase::Ended)
                toggleFilter(sender->color());
        });
    }
    wordLayout->addChild(dot);

    Label* label = makeLabel(std::to_string(number), {kMediumFontFile, 0.7f * dotWidth});
    fitCentred(label, dot->scaledSize());
    label->setPosition({dotWidth / 2, dot->y()});
    wordLayout->addChild(label);
}

void WordBoxes::toggleFilter(Color color) {
    Grid* grid = owner->board();
    // Leaves before the flag is flipped, so that it doesn't claim a filter no board has applied.
    if (!grid)
        return;
    SoundManager::sfx(sound::kClick);
    // One flag serves all dots: while a filter is on, a tap on a different dot shows all colours
    // again and doesn't switch to that dot's colour.
    if (filterActive)
        grid->showAllColors();
    else
        grid->hideColorsExcept(color);
    filterActive = !filterActive;
}
