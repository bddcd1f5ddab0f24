/*
 * Runs the game as a command-line tool: options fill the harness's settings, the game is launched,
 * and each line of standard input is then carried out and answered on standard output until the
 * input ends. The stored state of a returning player has to be written after the harness is made,
 * which settles the data folder, and before the launch. A standard exception, be it from a bad
 * option or from the game, ends in one line on standard error and exit code 1.
 */
#include "Driver.h"

#include "core/HintManager.h"
#include "desktop/Options.h"
#include "harness/GameHarness.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>
#include <string_view>

namespace {

constexpr const char* kCommands = R"(Commands, one a line; X and Y are pixels from the top left:
  step N          advance N frames of 1/60 s
  clock SECONDS   move the wall clock
  down X Y | move X Y | up X Y | back
  wheel X Y LINES turn the mouse wheel over X Y, by lines away from the player (negative: towards)
  resize W H      give the window a new size in pixels (off screen, a larger one than at launch is cut off)
  shot FILE       draw, and write a PNG
  tree            list the visible nodes)";

engine::Size parseSize(const std::string& text) {
    // The parser's own error type lets a bad size end as other wrong options do, in main's outer
    // handler.
    if (const std::optional<engine::Size> size = desktop::parseSize(text))
        return *size;
    throw CLI::ValidationError("--size", "expected WxH, such as 1080x1920");
}

} // namespace

int main(int argc, char** argv) {
    try {
        HarnessOptions options{.printsLog = true};
        CLI::App app("Runs Quillora off screen on a stepped clock, and answers each command with a line of JSON.");
        app.footer(kCommands);
        // The parser writes into `options` through references, so an option that isn't given
        // leaves the default in place, and the harness can be made only after parse().
        app.add_option("--data-dir", options.dataDir, "Folder for saves (default: a temporary one)");
        app.add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.screen = parseSize(text); }, "Screen in pixels, as WxH");
        app.add_option("--language", options.language, "The device's language code");
        app.add_option("--cutout", options.cutout, "Pixels of a display cut-out")->check(CLI::NonNegativeNumber);
        app.add_option("--seed", options.seed, "Seed of all randomness");
        app.add_option("--now", options.now, "The wall clock at launch, in Unix seconds");
        // Empty means that the option wasn't given, which differs from 0: a returning player
        // without coins.
        std::optional<int> returningWith;
        app.add_option("--returning-player", returningWith,
                       "A player who has seen the tutorials and collected today's reward, with this many coins")
            ->check(CLI::Range(0, HintManager::kMaxCoins));
        app.add_flag(
            "--no-browser", [&](std::int64_t) { options.opensAddresses = false; },
            "A machine on which no program opens links or mails");
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& help) {
            // A request for help also arrives as an exception. Uncaught here, it would reach the
            // outer handler and end as an error.
            return app.exit(help);
        }

        GameHarness game(options);
        if (returningWith) {
            game.makeReturningPlayer();
            game.storeSetting(HintManager::kBalanceKey, *returningWith);
        }
        game.launch();
        // std::endl flushes, so a program that talks through pipes gets each answer before it has
        // to send the next line.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << drive(game, line) << std::endl;
        return 0;
    } catch (const std::exception& error) {
        // One line, as the game itself ends.
        const std::string_view what = error.what();
        std::cerr << "quillora-drive: " << what.substr(0, what.find('\n')) << std::endl;
        return 1;
    }
}
