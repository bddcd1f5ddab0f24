#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <string>

namespace desktop {

enum class Services { Sandbox, None };

/// What the command line asks for. Each value is empty where it leaves the choice to the machine.
struct Options {
    std::string dataDir;
    engine::Size size; ///< in pixels
    std::string language;
    Services services = Services::Sandbox;
};

/// Empty when there is no game to start, because the help or the version was asked for and has been printed.
/// Throws `engine::FatalError` for a bad option.
std::optional<Options> parseOptions(int argc, const char* const* argv);

/// Reads "WxH". Empty when the text has another form, or no window could have that size.
std::optional<engine::Size> parseSize(const std::string& text);

} // namespace desktop
