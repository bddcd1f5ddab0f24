// What the game ships: its languages, and the packs that each of them has.
#pragma once

#include "core/ShippedLanguages.h"

#include <array>
#include <string_view>

namespace puzzles {

/// The game's own list: the generator makes each language's levels and texts from its row.
using Locale = ShippedLanguage;
inline constexpr const auto& kLocales = kShippedLanguages;

struct PackPlan {
    /// Names the pack's title in the text files, and its icon "pack_<key>.png".
    std::string_view key;
    std::string_view color;
    int gridSize;
    int levelCount;
    int longestWord;
    /// How readily a path turns diagonal, where 4 is as readily as it goes straight. Diagonals are harder to see.
    int diagonalWeight;
};

inline constexpr auto kPacks = std::to_array<PackPlan>({
    {"meadow", "#7CC85A", 2, 12, 4, 4},  {"garden", "#F27BA8", 3, 12, 5, 1},   {"orchard", "#E8574F", 3, 14, 6, 2},
    {"farm", "#F0B13C", 3, 16, 6, 3},    {"forest", "#2F9463", 4, 16, 5, 1},   {"river", "#43A7E0", 4, 16, 6, 1},
    {"lake", "#3584C6", 4, 16, 6, 2},    {"beach", "#F5C863", 4, 16, 7, 2},    {"island", "#2CBFAE", 4, 16, 8, 3},
    {"reef", "#FA8069", 5, 18, 6, 1},    {"harbour", "#3C6FAE", 5, 18, 7, 2},  {"lighthouse", "#E2504F", 5, 18, 7, 2},
    {"village", "#D98B52", 5, 18, 8, 2}, {"market", "#EE9437", 5, 18, 8, 3},   {"castle", "#8B84BD", 5, 18, 9, 3},
    {"desert", "#E6AE5C", 6, 18, 7, 2},  {"oasis", "#35B899", 6, 18, 8, 2},    {"canyon", "#CC6842", 6, 18, 8, 2},
    {"jungle", "#3AA349", 6, 18, 9, 3},  {"volcano", "#D9462F", 6, 18, 10, 3}, {"mountain", "#6B88A8", 6, 18, 10, 3},
    {"glacier", "#7FD0EB", 7, 18, 8, 2}, {"aurora", "#4FD1A5", 7, 18, 9, 3},   {"sky", "#62B5F5", 7, 18, 10, 3},
    {"moon", "#59619E", 7, 18, 10, 4},   {"galaxy", "#7A4BC4", 7, 18, 10, 4},
});

} // namespace puzzles
