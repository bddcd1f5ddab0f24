/*
 * Builds the letter board, closes the holes in it, searches it for words and filters its badges.
 * `tileData` tells which cells hold a tile, `columns` finds the tile of a cell, and `allTiles`
 * owns the tiles. collapse() and the word search both go by `occupied`, so the cells of a found
 * word must be marked free before either is called.
 */
#include "board/Grid.h"

#include "board/NumContainer.h"
#include "core/StringUtil.h"
#include "engine/system/Log.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kFallTime = 0.2f;
constexpr float kFilterTime = 0.2f;

} // namespace

bool Grid::init(int columnCount, int rowCount, const std::string& text, bool hidden, float edge, float spacing) {
    // Each count is tested for its sign because two negative ones have a positive product: -2 x -3
    // would accept six letters.
    if (columnCount < 0 || rowCount < 0 || StringUtil::getUTFLength(text) != columnCount * rowCount) {
        logError("The letters \"%s\" don't fill a board of %d x %d", text.c_str(), columnCount, rowCount);
        return false;
    }
    cols = columnCount;
    rows = rowCount;
    tileSize = edge;
    gap = spacing;
    setCascadeOpacity(true);
    setSize({cols * (tileSize + gap) - gap, rows * (tileSize + gap) - gap});

    std::string letters;
    parse(text, letters, rows);
    columns.resize(cols);
    tileData.assign(cols, std::vector<TileData>(rows));
    for (int column = 0; column < cols; ++column)
        for (int row = 0; row < rows; ++row)
            addTile(column, row, StringUtil::characterAt(letters, column * rows + row), hidden);
    return true;
}

// With two rows "ABCDEF" becomes "DAEBFC". init() then finds the letter of column 1, row 0 at
// index 1 * 2 + 0 = 2, the E.
void Grid::parse(const std::string& text, std::string& out, int rows) {
    out.clear();
    const int across = rows > 0 ? StringUtil::getUTFLength(text) / rows : 0;
    for (int column = 0; column < across; ++column)
        for (int line = rows - 1; line >= 0; --line)
            out += StringUtil::characterAt(text, line * across + column);
}

void Grid::addTile(int column, int row, const std::string& letter, bool hidden) {
    LetterButton* tile = LetterButton::create(LetterButton::kFontShare * tileSize, LetterButton::kBoardFrame);
    if (hidden) {
        tile->setOpacity(0);
        tile->setScale(0);
    }
    tile->tileSize = tileSize;
    tile->setLetter(letter);
    tile->setSize({tileSize, tileSize});
    tile->column = column;
    tile->row = row;
    tile->homePosition = cellCentre(column, row);
    tile->setPosition(tile->homePosition);
    tile->listenToTouches(getListener());
    addChild(tile);
    allTiles.emplace_back(tile);
    columns[column].push_back(tile);
}

Vec2 Grid::cellCentre(int column, int row) const {
    return {column * (tileSize + gap) + tileSize / 2, row * (tileSize + gap) + tileSize / 2};
}

std::vector<LetterButton*> Grid::collapse() {
    std::vector<LetterButton*> fallen;
    for (int column = 0; column < cols; ++column) {
        int lowestFree = 0;
        for (int row = 0; row < rows; ++row) {
            if (!tileData[column][row].occupied)
                continue;
            // The target is never above the row being read, so the upward scan doesn't meet a
            // moved tile again. With a hole in row 1 of four, row 0 stays, row 2 drops to 1 and
            // row 3 to 2.
            const int target = lowestFree++;
            if (target == row)
                continue;
            LetterButton* tile = columns[column][target] = columns[column][row];
            tileData[column][target].occupied = true;
            tileData[column][row].occupied = false;
            tile->rowHistory.push_back(std::exchange(tile->row, target));
            fallen.push_back(tile);
        }
    }

    falling = !fallen.empty();
    // The falls all take the same time whatever their height, so the end of one stands for all.
    // The reference is weak because the board may be gone by then. When nothing falls, this
    // doesn't run and `touchEnabled` stays as it was.
    const auto acceptTouches = [grid = Weak<Grid>(this)] {
        if (grid) {
            grid->falling = false;
            grid->touchEnabled = true;
        }
    };
    for (LetterButton* tile : fallen) {
        const Action fall = moveTo(kFallTime, {tile->x(), cellCentre(tile->column, tile->row).y}, Ease::SineInOut);
        tile->run(tile == fallen.back() ? sequence(fall, call(acceptTouches)) : fall);
    }
    return fallen;
}

std::vector<LetterPath> Grid::findLetterPositions(const std::string& word) {
    paths.clear();
    for (int column = 0; column < cols; ++column)
        for (int row = 0; row < rows; ++row)
            DFS(word, {column, row}, {}, 0);
    return paths;
}

// Extends the path by one cell if its letter matches, then tries the eight neighbours. The path is
// passed by value, so each branch grows its own copy and nothing has to be undone. A word that
// reads the same backwards is found once from either end.
void Grid::DFS(const std::string& word, Cell cell, LetterPath path, int index) {
    const auto [column, row] = cell;
    if (!tileData[column][row].occupied || tileAt(column, row)->letter != StringUtil::characterAt(word, index))
        return;
    path.push_back(cell);
    if (index + 1 == StringUtil::getUTFLength(word)) {
        paths.push_back(std::move(path));
        return;
    }
    for (std::size_t step = 0; step < dx.size(); ++step) {
        const Cell neighbour{column + dx[step], row + dy[step]};
        if (isvalid(neighbour, path))
            DFS(word, neighbour, path, index + 1);
    }
}

// The bounds must hold before DFS() looks the cell up; the search through the path keeps a cell
// from being used twice.
bool Grid::isvalid(Cell cell, const LetterPath& path) const {
    const auto [column, row] = cell;
    return column >= 0 && column < cols && row >= 0 && row < rows && std::ranges::find(path, cell) == path.end();
}

bool Grid::isSubCategoryCompletelySolved() const {
    // A slot that collapse() has emptied still names a tile, which is then merely tested twice. A
    // board without columns counts as solved.
    return std::ranges::all_of(columns,
                               [](const auto& column) { return std::ranges::all_of(column, &LetterButton::solved); });
}

void Grid::hideColorsExcept(Color color) {
    // Kept for badges that are added later: LetterButton::setNumber() reads it to decide whether a
    // new one may pop in.
    activeColor = color;
    filterBadges([color](Color badgeColor) { return badgeColor == color; });
}

void Grid::showAllColors() {
    activeColor = kWhite;
    filterBadges([](Color) { return true; });
}

void Grid::filterBadges(const std::function<bool(Color)>& isShown) {
    for (const LetterButton* tile : allTiles) {
        if (tile->solved)
            continue;
        for (const auto& [colorIndex, badge] : tile->badges) {
            badge->stopActions(); // a pop-in that is still to come would undo the filter
            badge->run(scaleTo(kFilterTime, isShown(badge->badgeColor) ? 1.f : 0.f));
        }
    }
}

void Grid::clear() {
    // Comes first, as it needs `allTiles` to drop the tracks and stops update(), which reads the
    // last tile. Leaving the parent comes last because it may release the board.
    cleanUp();
    columns.clear();
    tileData.clear();
    selection.clear();
    allTiles.clear();
    cols = rows = 0;
    removeAllChildren();
    removeFromParent();
}
