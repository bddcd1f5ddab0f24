#pragma once

#include "puzzles/Random.h"
#include "puzzles/WordList.h"

#include <array>
#include <vector>

namespace puzzles {

/// Deals out a language's words so that all get their turn: a word comes once in a pack at most, and those
/// that have been played least and longest ago come first.
class WordPool {
public:
    static constexpr int kMostUses = 8;

    WordPool(const WordList& list, Random& random);

    /// Makes the words of the pack before available again.
    void startPack();
    void markUsed(const Word& word);

    /// The words of this length that the pack may still use, the most deserving first.
    const std::vector<const Word*>& available(int length) const { return queues[length]; }
    /// How much the available words of this length are owed a turn; 0 when there are none.
    int demand(int length) const;

private:
    int usesOf(const Word* word) const { return uses[word - words.data()]; }

    const std::vector<Word>& words;
    Random& random;
    std::vector<int> uses;
    std::vector<const Word*> usedInPack;
    std::array<std::vector<const Word*>, kLongestWord + 1> queues;
};

} // namespace puzzles
