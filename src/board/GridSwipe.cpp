#include "board/Grid.h"

#include "engine/input/Input.h"

using namespace engine;

namespace {

constexpr float kHitInset = 0.16f;
constexpr float kHitSide = 0.68f;

bool standsIn(const LetterButton& tile, const SelectionEntry& cell) {
    return tile.column == cell.column && tile.row == cell.row;
}

bool areNeighbours(const LetterButton& tile, const SelectionEntry& cell) {
    return std::abs(tile.column - cell.column) <= 1 && std::abs(tile.row - cell.row) <= 1;
}

} // namespace

void Grid::calculatehitArea(const Rect& box, Rect& out) {
    const float inset = std::trunc(kHitInset * box.width);
    out = {box.x + inset, box.y + inset, kHitSide * box.width, kHitSide * box.width};
}

std::vector<LetterButton*> Grid::selectedTiles() const {
    std::vector<LetterButton*> tiles;
    for (const SelectionEntry& entry : selection)
        tiles.push_back(tileAt(entry.column, entry.row));
    return tiles;
}

void Grid::clearSelection() {
    selection.clear();
    for (auto& column : tileData)
        for (TileData& cell : column)
            cell.selected = false;
}

TouchHandlers Grid::getListener() {
    // A found tile may be moved to another parent and outlive the board.
    const auto onBoard = [grid = Weak<Grid>(this)](void (Grid::*handler)(const Touch&)) {
        return [grid, handler](const Touch& touch) {
            if (Grid* board = grid)
                (board->*handler)(touch);
            return true;
        };
    };
    return {.began = onBoard(&Grid::mouseDown),
            .moved = onBoard(&Grid::mouseMove),
            .ended = onBoard(&Grid::endTouch),
            .cancelled = onBoard(&Grid::endTouch)};
}

void Grid::mouseDown(const Touch& touch) {
    LetterButton* tile = tileUnder(touch);
    if (!tile || tileData[tile->column][tile->row].selected)
        return;
    select(*tile);
    input().raise(SELECTING_LETTERS);
    tile->down();
}

void Grid::mouseMove(const Touch& touch) {
    LetterButton* tile = tileUnder(touch);
    if (!tile)
        return;
    if (tileData[tile->column][tile->row].selected) {
        if (selection.size() >= 2 && standsIn(*tile, selection[selection.size() - 2]))
            stepBack();
    } else if (selection.empty() || areNeighbours(*tile, selection.back())) {
        select(*tile);
        tile->down();
        input().raise(SELECTING_LETTERS);
    }
}

void Grid::endTouch(const Touch& touch) {
    if (selection.empty())
        return;
    // Every tile hears the finger lift; the last one of the swipe speaks for all.
    const int cell = selection.back().cellIndex;
    if (touch.target == tileAt(cell / rows, cell % rows))
        mouseUp();
}

void Grid::mouseUp() {
    if (touchEnabled)
        input().raise(LETTER_SELECTION_FINISHED);
}

LetterButton* Grid::tileUnder(const Touch& touch) const {
    if (!touchEnabled)
        return nullptr;
    const Vec2 point = toLocal(touch.position);
    for (LetterButton* tile : allTiles) {
        if (tile->solved)
            continue;
        Rect area;
        calculatehitArea(tile->bounds(), area);
        if (area.width > 0 && area.contains(point))
            return tile;
    }
    return nullptr;
}

void Grid::select(const LetterButton& tile) {
    selection.push_back({tile.column, tile.row, rows * tile.column + tile.row});
    tileData[tile.column][tile.row].selected = true;
}

void Grid::stepBack() {
    const SelectionEntry last = selection.back();
    selection.pop_back();
    tileData[last.column][last.row].selected = false;
    tileAt(last.column, last.row)->up(true);
    input().raise(SELECTING_LETTERS);
}
