#pragma once

#include "puzzles/Board.h"
#include "puzzles/Catalogue.h"
#include "puzzles/Random.h"

#include <optional>
#include <vector>

namespace puzzles {

/// Plans where a level's words will lie, knowing only their lengths, by playing a board of blank tiles empty.
class PathPlanner {
public:
    PathPlanner(const PackPlan& pack, Random& random) : pack(pack), random(random) {}

    /// One path for each length, each on the board that the earlier ones leave behind. No path of four or more
    /// tiles is a straight line, and there is a diagonal among them. Nothing if this try ran into a corner.
    std::optional<std::vector<Path>> plan(const std::vector<int>& lengths);

private:
    std::optional<Path> choosePath(const Board& board, int length);
    /// A random walk over the tiles, shorter than `length` when it got stuck.
    Path wander(const Board& board, Cell start, int length);

    const PackPlan& pack;
    Random& random;
};

} // namespace puzzles
