#pragma once

#include "puzzles/Catalogue.h"
#include "puzzles/LevelMaker.h"
#include "puzzles/SourceFile.h"
#include "puzzles/Texts.h"

#include <filesystem>
#include <string>
#include <vector>

namespace puzzles {

/// The game in one language. It depends on that language's two files alone.
struct Edition {
    Locale locale;
    Texts texts;
    /// The levels of each of `kPacks`.
    std::vector<std::vector<Level>> packs;
    /// How many different boards a player can reach in all the levels, each of which was read for unwanted words.
    std::size_t reachableBoards = 0;

    /// Throws a `ContentError` for a mistake in either file.
    static Edition make(const Locale& locale, const SourceFile& wordFile, const SourceFile& textFile);
    /// All of `kLocales`, from "words/<code>.txt" and "texts/<code>.txt" in the given folder.
    static std::vector<Edition> makeAll(const std::filesystem::path& assets);

    /// One line with the numbers of packs, levels, words and categories in play, and of boards to be seen.
    std::string summary() const;
};

} // namespace puzzles
