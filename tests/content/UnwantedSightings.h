// Reads a level's boards as a player meets them, for the rule on unwanted words.
#pragma once

#include "ShippedContent.h"
#include "puzzles/UnwantedWords.h"

#include <optional>
#include <string>

namespace content {

/// Plays the level in its clue order and reads every board on the way, the opening one and the one after each
/// word, with the answer that each tile belongs to. A word that can be traced in more than one way gives a
/// reading of each; the level is clean when one reading shows no unwanted word outside an answer. Otherwise this
/// tells what the first reading shows, and where.
std::optional<std::string> firstUnwantedSighting(const Level& level, int size, const puzzles::UnwantedWords& rule);

} // namespace content
