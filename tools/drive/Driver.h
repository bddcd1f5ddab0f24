#pragma once

#include <string>

class GameHarness;

/// Carries out one line of commands on the running game and returns the answer, one line of JSON. Throws
/// `engine::FatalError` when the game has ended on one, which no further command could change.
std::string drive(GameHarness& game, const std::string& line);
