// Reads every board that a player can reach in a level, for the rule on unwanted words.
#pragma once

#include "ShippedContent.h"
#include "puzzles/UnwantedWords.h"

#include <optional>
#include <string>

namespace content {

/// Plays the level in every order in which its words may be found, each along every swipe that spells it on the
/// board of its turn, and reads every board on the way, dead ends too. A tile belongs to the answer that takes it
/// when the words are found in their clues' order; a word that can be traced there in more than one way gives a
/// reading of each, and the level is clean when one reading's boards show no unwanted word outside an answer.
/// Otherwise this tells what the first reading shows, where, and once which words are found.
std::optional<std::string> firstUnwantedSighting(const Level& level, int size, const puzzles::UnwantedWords& rule);

} // namespace content
