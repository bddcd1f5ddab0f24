// The rules of play, written apart from the generator so that the two check each other.
#pragma once

#include <string>
#include <vector>

namespace content {

struct Place {
    int column;
    int row;

    bool operator==(const Place&) const = default;
};

using Swipe = std::vector<Place>;

/// The tiles still on a board, as one stack of letters for each column.
class Stacks {
public:
    Stacks(const std::u32string& gridText, int size);

    /// Every swipe that spells the word.
    std::vector<Swipe> swipesFor(const std::u32string& word) const;
    Stacks after(const Swipe& swipe) const;
    bool isEmpty() const;
    /// Each column's letters from the bottom up.
    const std::vector<std::u32string>& stacks() const { return columns; }

    auto operator<=>(const Stacks&) const = default; // NOLINT(modernize-use-nullptr): it sees the implied "< 0"

private:
    std::vector<Place> placesOf(char32_t letter) const;

    std::vector<std::u32string> columns;
};

} // namespace content
