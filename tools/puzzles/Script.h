// Writes the SQL script from which the game makes its database.
#pragma once

#include "puzzles/Edition.h"

#include <map>
#include <string>
#include <vector>

namespace puzzles {

/// The version of the save that the scripts bring a database to, which the game stores once they have run. A save
/// of an earlier version runs each script after its own, in order.
inline constexpr int kLatestVersion = 2;

/// The script only adds what is missing, so running it again keeps the player's progress. It opens no
/// transaction, because the game runs it inside one.
///
/// Ids spell out where a row belongs, and so never shift: pack 412 is the 12th of language 4, level 41203 is its
/// third, and word 4120301 is that level's first.
std::string writeScript(const std::vector<Edition>& editions);

/// Brings the texts of a save of an earlier version to these: the interface texts, the praise and the packs' titles
/// are laid anew, and nothing of the player's is touched. Every script after the first is one, so that a text
/// added later reaches every save that is out there once the version is raised.
std::string writeTextsScript(const std::vector<Edition>& editions, int version);

/// Every script by its version, from 1 to `kLatestVersion`, as assets/db holds them.
std::map<int, std::string> writeScripts(const std::vector<Edition>& editions);

} // namespace puzzles
