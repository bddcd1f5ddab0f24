/*
 * Takes a folder of assets and one for scripts, makes all editions, writes one SQL file for each
 * version and prints a summary of each edition. The scripts are complete before the first file is
 * opened, so an error in the content leaves the folder untouched.
 */
#include "puzzles/Edition.h"
#include "puzzles/Script.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) try {
    CLI::App app("Makes Quillora's puzzles and writes them, with the game's texts, as the database scripts.");
    std::string assets;
    std::string folder;
    app.add_option("assets", assets, "The folder that holds words/ and texts/")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("scripts", folder, "The folder to write the SQL scripts into, one for each version of the save")
        ->required()
        ->check(CLI::ExistingDirectory);
    // On bad arguments or a call for help, this macro returns from main() with its own exit code.
    CLI11_PARSE(app, argc, argv);

    const auto editions = puzzles::Edition::makeAll(assets);
    for (const auto& [version, script] : puzzles::writeScripts(editions)) {
        const std::string path = folder + "/db_v_" + std::to_string(version) + ".sql";
        // The flush brings a failed write to light while the stream can still be tested. Binary
        // mode keeps the line ends as they are in the script.
        if (!(std::ofstream(path, std::ios::binary) << script << std::flush))
            throw std::runtime_error(path + ": cannot be written");
    }
    for (const auto& edition : editions)
        std::cout << edition.summary() << '\n';
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
