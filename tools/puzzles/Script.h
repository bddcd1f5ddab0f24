// Writes the SQL script from which the game makes its database.
#pragma once

#include "puzzles/Edition.h"

#include <string>
#include <vector>

namespace puzzles {

/// The script only adds what is missing, so running it again keeps the player's progress. It opens no
/// transaction, because the game runs it inside one.
///
/// Ids spell out where a row belongs, and so never shift: pack 412 is the 12th of language 4, level 41203 is its
/// third, and word 4120301 is that level's first.
std::string writeScript(const std::vector<Edition>& editions);

} // namespace puzzles
