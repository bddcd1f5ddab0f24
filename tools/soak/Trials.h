#pragma once

#include "Workers.h"

#include <cstdint>

/// The three trials. Each prints its progress and its figures, and is true when nothing went wrong.
namespace soak {

/// Plays the first `levels` levels in each language, from a first launch.
bool playEveryLevel(const Workers& workers, const std::vector<std::string>& languages, int levels);

struct MonkeyPlan {
    long inputs = 1'000'000;
    /// The inputs are dealt out to sessions of this length, whose seeds count up from `firstSeed`.
    long sessionLength = 5000;
    std::uint32_t firstSeed = 1;
    bool mustReachEverything = false;
};
bool unleashMonkeys(const Workers& workers, const MonkeyPlan& plan);

/// Kills a game that is being played, again and again, and checks each time what the next launch finds.
bool killGames(const Workers& workers, int kills, std::uint32_t firstSeed);

} // namespace soak
