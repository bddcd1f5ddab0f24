/*
 * Turns the command line into `Options` with CLI11. The parser writes the texts straight into
 * local variables and runs a check on each value that is given, so by the time `parse` returns,
 * the conversions below it can't meet a malformed value. Help and version requests end in an empty
 * result, and bad input in a `FatalError`.
 */
#include "desktop/Options.h"

#include "core/ShippedLanguages.h"
#include "engine/system/FatalError.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>

namespace desktop {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;
// Takes whole numbers only, from `kSmallestSide` to `kLargestSide`, both included. The float holds
// each of them exactly.
std::optional<float> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // Text left over after the number is refused: "540px" stops at the 'p'. Empty text and a
    // number too large for an int come back as errors.
    if (error != std::errc() || end != text.end() || side < kSmallestSide || side > kLargestSide)
        return std::nullopt;
    return static_cast<float>(side);
}

// Each check returns its complaint, or nothing.

std::string checkFolder(const std::string& text) {
    // An empty name has to be refused here, since an empty `dataDir` means that the option wasn't
    // given.
    return text.empty() ? "expected the name of a folder" : "";
}

// Uses the very function that later reads the size, so the two can't disagree on what is valid.
std::string checkSize(const std::string& text) {
    if (parseSize(text))
        return {};
    return "expected a size such as 540x960, with sides of " + std::to_string(kSmallestSide) + " to " +
           std::to_string(kLargestSide) + " pixels";
}

std::string checkLanguage(const std::string& text) {
    // Any other code would be taken for English without a word.
    if (findShippedLanguage(text))
        return {};
    std::string complaint = "expected one of";
    for (const std::string_view code : kShippedCodes)
        complaint.append(" ").append(code);
    return complaint;
}

} // namespace

// Splits at the first 'x': "540x960" gives "540" and "960". In "540x960x2" the second part is
// "960x2", which `parseSide` refuses.
std::optional<engine::Size> parseSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos)
        return std::nullopt;
    const std::optional<float> width = parseSide(text.substr(0, cross));
    const std::optional<float> height = parseSide(text.substr(cross + 1));
    if (!width || !height)
        return std::nullopt;
    return engine::Size{*width, *height};
}

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    Options options;
    std::string size;
    std::string services = "sandbox";

    CLI::App parser("Quillora: swipe the letters, find the words.", "quillora");
    parser.set_version_flag("--version", "Quillora " QUILLORA_VERSION, "Print the version and exit");
    // The options are bound by reference, so `options`, `size` and `services` must outlive the
    // call of `parse`.
    parser
        .add_option("--data-dir", options.dataDir,
                    "Keep the saved game here, not in $XDG_DATA_HOME/quillora (normally ~/.local/share/quillora)")
        ->type_name("DIR")
        ->check(checkFolder);
    parser.add_option("--size", size, "The window's size in pixels")->type_name("WxH")->check(checkSize);
    parser.add_option("--language", options.language, "The language of a new game, in place of the system's")
        ->type_name("CODE")
        ->check(checkLanguage);
    parser.add_option("--services", services, "A test store and test videos that cost nothing, or neither")
        ->type_name("KIND")
        ->capture_default_str()
        ->check(CLI::IsMember({"sandbox", "none"}));

    try {
        // CLI11 reports a request for help or the version by throwing a `Success`. That type
        // derives from `ParseError`, so its handler has to come first.
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Prints the help or the version text.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw engine::FatalError(std::string(error.what()) + " (see --help)");
    }
    // Without --size the text is empty and has no 'x', so the size becomes 0 by 0, which leaves
    // the choice open.
    options.size = parseSize(size).value_or(engine::Size{});
    // The membership check lets only two words through, so whatever isn't "none" is "sandbox".
    options.services = services == "none" ? Services::None : Services::Sandbox;
    return options;
}

} // namespace desktop
