#pragma once

#include "puzzles/SourceFile.h"

#include <map>
#include <string>
#include <vector>

namespace puzzles {

/// Everything that the game says in one language.
struct Texts {
    /// By number, the help centre's JSON among them.
    std::map<int, std::string> labels;
    /// In the order of `kPacks`.
    std::vector<std::string> packTitles;
    std::vector<std::string> praise;

    /// Throws a `ContentError` when a line is malformed, or a section or a pack's title is missing.
    static Texts parse(const SourceFile& file);
};

} // namespace puzzles
