#pragma once

#include "puzzles/SourceFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace puzzles {

inline constexpr int kShortestWord = 3;
inline constexpr int kLongestWord = 10;

/// Letters as one byte each: their places in the language's alphabet, counted from 1.
using Letters = std::string;

struct Word {
    std::string text;
    std::string category;
    Letters letters;

    int length() const { return static_cast<int>(letters.size()); }
};

/// The words of one language in the order of their file, checked against its alphabet.
class WordList {
public:
    /// Throws a `ContentError` at the first word that is repeated, misspelt or of a length that cannot be played.
    WordList(const SourceFile& file, std::string_view alphabet);

    const std::vector<Word>& words() const { return all; }
    /// What stands under "[!unwanted]": no puzzle words, but rude ones that a board may show only inside an answer.
    const std::vector<Letters>& unwanted() const { return rude; }
    /// The letters as UTF-8.
    std::string spell(const Letters& letters) const;
    /// A letter as its Unicode character.
    char32_t character(char letter) const { return characters[letter - 1]; }

private:
    Letters encode(const std::string& word, const SourceFile& file, const SourceFile::Line& line) const;

    std::vector<std::string> alphabet;
    std::vector<char32_t> characters;
    std::vector<Word> all;
    std::vector<Letters> rude;
};

} // namespace puzzles
