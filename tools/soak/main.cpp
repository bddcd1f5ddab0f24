/*
 * Turns the command line into one of three trials, runs it, and makes its verdict the exit status.
 * Variables start with the defaults, parsing overwrites them, and the chosen trial then gets them
 * along with the number of processes and their scratch folder.
 */
#include "Trials.h"
#include "WatchedGame.h"

#include <CLI/CLI.hpp>

#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace soak;

namespace {

/// A folder in memory where there is one: the game saves at every word.
fs::path quickScratch() {
    return access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path();
}

} // namespace

int main(int argc, char** argv) try {
    // hardware_concurrency may return 0 when the number is unknown, and with a count of 0 no job
    // would ever start.
    Workers workers{std::max(std::thread::hardware_concurrency(), 1u), quickScratch()};
    std::vector<std::string> languages(kLanguages.begin(), kLanguages.end());
    int levelCount = kLevelCount;
    MonkeyPlan plan;
    int killCount = 200;
    std::uint32_t killSeed = 1;

    CLI::App app("Plays Quillora off screen, long and roughly, and tells how to repeat whatever goes wrong.");
    app.option_defaults()->always_capture_default();
    // With fallthrough, --jobs may also stand after the subcommand, as in "levels --jobs 4".
    // Subcommands take over this and the option defaults when they are added, so both are set
    // first.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--jobs", workers.count, "Processes at a time")->check(CLI::PositiveNumber);

    CLI::App* levels = app.add_subcommand("levels", "Solve every level by touches, from a first launch");
    // The check gets its own copy of the full list, as parsing replaces the contents of languages
    // with the chosen ones.
    levels->add_option("--language", languages)->check(CLI::IsMember(std::vector(languages)));
    levels->add_option("--levels", levelCount, "In each language")->check(CLI::Range(1, kLevelCount));

    CLI::App* monkey = app.add_subcommand("monkey", "Make random inputs, on many screens and saved games");
    monkey->add_option("--inputs", plan.inputs, "In all")->check(CLI::PositiveNumber);
    monkey->add_option("--session", plan.sessionLength, "Inputs for each seed")->check(CLI::PositiveNumber);
    monkey->add_option("--seed", plan.firstSeed, "Of the first session");
    monkey->add_flag("--reach-all", plan.mustReachEverything, "Fail if a screen, dialog or page was never reached");

    CLI::App* kills = app.add_subcommand("kills", "Kill the game as it plays, and check what it had saved");
    kills->add_option("--kills", killCount)->check(CLI::PositiveNumber);
    kills->add_option("--seed", killSeed, "Of the first saved game");
    CLI11_PARSE(app, argc, argv);

    // Each core has a process already, so Mesa's software renderer needs no threads of its own.
    setenv("LP_NUM_THREADS", "0", /*overwrite=*/0);
    // Exactly one subcommand was parsed, so what is neither levels nor monkey is kills.
    const bool passed = *levels   ? playEveryLevel(workers, languages, levelCount)
                        : *monkey ? unleashMonkeys(workers, plan)
                                  : killGames({workers.count, fs::temp_directory_path()}, killCount, killSeed);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "quillora-soak: %s\n", error.what());
    return EXIT_FAILURE;
}
