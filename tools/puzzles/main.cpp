#include "puzzles/Edition.h"
#include "puzzles/Script.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) try {
    CLI::App app("Makes Quillora's puzzles and writes them, with the game's texts, as a database script.");
    std::string assets;
    std::string output;
    app.add_option("assets", assets, "The folder that holds words/ and texts/")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("script", output, "The SQL file to write")->required();
    CLI11_PARSE(app, argc, argv);

    const auto editions = puzzles::Edition::makeAll(assets);
    const std::string script = puzzles::writeScript(editions);
    if (!(std::ofstream(output, std::ios::binary) << script << std::flush))
        throw std::runtime_error(output + ": cannot be written");
    for (const auto& edition : editions)
        std::cout << edition.summary() << '\n';
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
