#include "board/Grid.h"

#include "engine/scene/Input.h"

#include <algorithm>
#include <optional>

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

/// Where the way from `from` to `to` first meets the area, as a share of its length; none when it misses. A way of
/// no length meets the area that holds its point.
std::optional<float> entryAlong(Vec2 from, Vec2 to, const Rect& area) {
    float enter = 0;
    float leave = 1;
    const auto clip = [&](float start, float change, float low, float high) {
        if (change == 0)
            return start >= low && start <= high;
        const float first = (low - start) / change;
        const float second = (high - start) / change;
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
        return enter <= leave;
    };
    if (clip(from.x, to.x - from.x, area.x, area.right()) && clip(from.y, to.y - from.y, area.y, area.top()))
        return enter;
    return std::nullopt;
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
    swipePoint = touch.position;
    LetterButton* tile = tileUnder(touch);
    if (!tile || tileData[tile->column][tile->row].selected)
        return;
    select(*tile);
    input().raise(SELECTING_LETTERS);
    tile->down();
}

void Grid::mouseMove(const Touch& touch) {
    // A fast finger is reported far apart, so the way between the points counts. Every tile's listener hears the
    // same move: the first walks the way from where the last move ended, and the others find it walked.
    const Vec2 from = swipePoint.value_or(touch.position);
    swipePoint = touch.position;
    for (LetterButton* tile : tilesAlong(from, touch.position))
        moveOnto(*tile);
}

void Grid::moveOnto(LetterButton& tile) {
    if (tileData[tile.column][tile.row].selected) {
        if (selection.size() >= 2 && standsIn(tile, selection[selection.size() - 2]))
            stepBack();
    } else if (selection.empty() || areNeighbours(tile, selection.back())) {
        select(tile);
        tile.down();
        input().raise(SELECTING_LETTERS);
    }
}

void Grid::endTouch(const Touch& touch) {
    swipePoint.reset();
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

std::vector<LetterButton*> Grid::tilesAlong(Vec2 from, Vec2 to) const {
    if (!touchEnabled)
        return {};
    const Vec2 start = toLocal(from);
    const Vec2 end = toLocal(to);
    std::vector<std::pair<float, LetterButton*>> met;
    for (LetterButton* tile : allTiles) {
        if (tile->solved)
            continue;
        Rect area;
        calculatehitArea(tile->bounds(), area);
        if (area.width <= 0)
            continue;
        if (const std::optional<float> entry = entryAlong(start, end, area))
            met.emplace_back(*entry, tile);
    }
    std::ranges::stable_sort(met, {}, &std::pair<float, LetterButton*>::first);
    std::vector<LetterButton*> tiles;
    for (const auto& [entry, tile] : met)
        tiles.push_back(tile);
    return tiles;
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
