/*
 * Finds places for a level's words by random trial. The planner lays the paths one after another,
 * and each is the first of a few random walks to pass the shape and connection checks. The board
 * shrinks after each accepted path, so the order of the lengths matters, and one length without a
 * path ends the whole try.
 */
#include "puzzles/PathPlanner.h"

#include <algorithm>

namespace puzzles {
namespace {

constexpr int kWalksPerWord = 12;
constexpr int kStraightWeight = 4;

// Three tiles in a row still pass; cells 10, 11, 12, 13 would not, since each step is the same.
bool isLongLine(const Path& path) {
    for (std::size_t i = 2; i < path.size(); ++i)
        if (path[i] - path[i - 1] != path[1] - path[0])
            return false;
    return path.size() > 3;
}

bool hasDiagonal(const Path& path) {
    return std::ranges::adjacent_find(path, [](Cell from, Cell to) { return Board::isDiagonal(to - from); }) !=
           path.end();
}

} // namespace

std::optional<std::vector<Path>> PathPlanner::plan(const std::vector<int>& lengths) {
    std::vector<Path> paths;
    Board board = Board::blank(pack.gridSize);
    for (const int length : lengths) {
        const auto path = choosePath(board, length);
        if (!path)
            return std::nullopt;
        board = board.without(*path);
        paths.push_back(*path);
    }
    if (std::ranges::none_of(paths, hasDiagonal))
        return std::nullopt;
    return paths;
}

std::optional<Path> PathPlanner::choosePath(const Board& board, int length) {
    const auto tiles = board.tiles();
    for (int walk = 0; walk < kWalksPerWord; ++walk) {
        Path path = wander(board, tiles[random.below(tiles.size())], length);
        if (std::ssize(path) == length && !isLongLine(path) && !board.without(path).isSplit())
            return path;
    }
    return std::nullopt;
}

Path PathPlanner::wander(const Board& board, Cell start, int length) {
    Path path{start};
    while (std::ssize(path) < length) {
        std::array<int, Board::kSteps.size()> weights{};
        std::ranges::transform(Board::kSteps, weights.begin(), [&](int step) {
            const Cell next = path.back() + step;
            if (!board.holds(next) || std::ranges::count(path, next) > 0)
                return 0;
            return Board::isDiagonal(step) ? pack.diagonalWeight : kStraightWeight;
        });
        // With no free neighbour the weights sum to 0, which `Random::weighted` cannot draw from,
        // so the walk ends short and `choosePath` drops it.
        if (std::ranges::max(weights) == 0)
            break;
        path.push_back(path.back() + Board::kSteps[random.weighted(weights)]);
    }
    return path;
}

} // namespace puzzles
