/*
 * Works out by plain search which swipes spell a word on a board and what remains once one is
 * taken off. A board is a value that is never changed by play: taking a swipe off returns a new
 * one.
 */
#include "Solver.h"

#include <algorithm>
#include <cstdlib>

namespace content {
namespace {

// Steps go to any of the eight neighbours. Refusing places already in the swipe also rules out
// standing still.
bool mayContinue(const Swipe& swipe, Place next) {
    return swipe.empty() || (std::abs(swipe.back().column - next.column) <= 1 &&
                             std::abs(swipe.back().row - next.row) <= 1 && std::ranges::count(swipe, next) == 0);
}

} // namespace

Stacks::Stacks(const std::u32string& gridText, int size) : columns(size) {
    // The text runs from the top row down, so inserting in front leaves the bottom row at index 0:
    // "ABCD" at size 2 gives "CA" and "DB".
    for (std::size_t i = 0; i < gridText.size(); ++i)
        columns[i % size].insert(0, 1, gridText[i]);
}

std::vector<Place> Stacks::placesOf(char32_t letter) const {
    std::vector<Place> places;
    for (int column = 0; column < std::ssize(columns); ++column)
        for (int row = 0; row < std::ssize(columns[column]); ++row)
            if (columns[column][row] == letter)
                places.push_back({column, row});
    return places;
}

std::vector<Swipe> Stacks::swipesFor(const std::u32string& word) const {
    // Starts from one empty swipe, which any place may continue, and lengthens all swipes by a
    // letter per round.
    std::vector<Swipe> swipes{Swipe{}};
    for (std::size_t i = 0; i < word.size() && !swipes.empty(); ++i) {
        std::vector<Swipe> longer;
        for (const Place place : placesOf(word[i]))
            for (const Swipe& swipe : swipes)
                if (mayContinue(swipe, place))
                    longer.emplace_back(swipe).push_back(place);
        swipes = std::move(longer);
    }
    return swipes;
}

Stacks Stacks::after(const Swipe& swipe) const {
    Stacks rest = *this;
    // Marks first and erases afterwards, since erasing at once would shift the rows that later
    // places refer to.
    for (const Place place : swipe)
        rest.columns[place.column][place.row] = U' ';
    for (auto& column : rest.columns)
        std::erase(column, U' ');
    return rest;
}

bool Stacks::isEmpty() const {
    return std::ranges::all_of(columns, &std::u32string::empty);
}

} // namespace content
