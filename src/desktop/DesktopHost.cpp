/*
 * Gives the engine what it needs from a Linux desktop, drawing on the command line's options first
 * and on the environment after them. The save folder is settled and made once, in the constructor,
 * so a host that exists has had a folder it could write to. The folder of the game's files and the
 * language are worked out afresh at each call. Addresses go out through SDL, after a search of the
 * PATH for the program that SDL relies on.
 */
#include "desktop/DesktopHost.h"

#include "core/AppConfig.h"
#include "core/ShippedLanguages.h"
#include "desktop/LaunchLog.h"
#include "engine/runtime/Window.h"
#include "engine/system/FatalError.h"
#include "engine/system/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace desktop {
namespace {

constexpr const char* kFallbackLanguage = "en";
/// The program that SDL hands an address to, from a process of its own that doesn't wait to learn whether it ran.
constexpr const char* kAddressOpener = "xdg-open";

// An unset variable and an empty one look the same to the callers, which treat both as no answer.
std::string environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path userDataFolder() {
    // A relative XDG_DATA_HOME is passed over, as is an unset one, since an empty path isn't
    // absolute either.
    if (const fs::path dataHome = environment("XDG_DATA_HOME"); dataHome.is_absolute())
        return dataHome / "quillora";
    const fs::path home = environment("HOME");
    if (home.empty())
        throw engine::FatalError("there is no home folder to save the game in: name one with --data-dir");
    return home / ".local/share/quillora";
}

// Returns the folder as an absolute path with a slash at its end, so a file name can be appended
// directly and a later change of the working directory does no harm.
std::string makeWritable(const fs::path& folder) {
    std::error_code error;
    // A folder that exists already is no error here, so whether it can be written to takes a check
    // of its own.
    fs::create_directories(folder, error);
    // Making a file in a folder takes both the right to write and the right to enter it. `access`
    // leaves its cause in `errno`, which becomes the same kind of error as above.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        throw engine::FatalError("can't save the game in " + folder.string() + ": " + error.message());
    return fs::absolute(folder) / "";
}

/// The game's code for the language of a locale such as "pt_BR.UTF-8" or "PT", or nothing when the game doesn't
/// have that language.
std::string gameLanguageOf(const std::string& locale) {
    // Without any of these separators the search gives `npos`, and `substr` takes the whole text.
    std::string language = locale.substr(0, locale.find_first_of("_.@-"));
    // Taken as unsigned char because `std::tolower` is undefined for negative values other than
    // EOF.
    std::ranges::transform(language, language.begin(), [](unsigned char c) { return std::tolower(c); });
    return findShippedLanguage(language) ? language : "";
}

/// The player's languages in the order of preference: those that LANGUAGE lists, then that of the locale.
std::vector<std::string> preferredLanguages() {
    std::vector<std::string> languages;
    const std::string listed = environment("LANGUAGE");
    for (std::size_t start = 0; start < listed.size();) {
        // The last entry has no colon after it, so its end is that of the text. "de:fr" gives "de"
        // from 0 to 2, then "fr" from 3 to 5, and the next start, 6, ends the loop.
        const std::size_t end = std::min(listed.find(':', start), listed.size());
        languages.push_back(listed.substr(start, end - start));
        start = end + 1;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // Only the first variable that is set counts, even when the game lacks its language:
        // LC_ALL overrides LC_MESSAGES, which overrides LANG.
        if (std::string locale = environment(variable); !locale.empty()) {
            languages.push_back(std::move(locale));
            break;
        }
    }
    return languages;
}

bool isOnPath(const std::string& program) {
    const std::string folders = environment("PATH");
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const fs::path folder = folders.substr(start, end - start);
        // Empty entries are skipped, so the working directory isn't searched on their account.
        if (!folder.empty() && access((folder / program).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

// The folder is chosen from `options_`, not from the parameter, which has been moved from by then.
// This needs `options_` to stay declared before `writablePath_`.
DesktopHost::DesktopHost(Options options)
    : options_(std::move(options)),
      writablePath_(makeWritable(options_.dataDir.empty() ? userDataFolder() : fs::path(options_.dataDir))) {}

std::unique_ptr<engine::View> DesktopHost::createView(const std::string& title, const engine::SurfaceFormat& format) {
    return engine::openWindow({.title = title, .format = format, .size = options_.size});
}

std::unique_ptr<engine::AudioDevice> DesktopHost::openAudio() {
    return engine::openMixer();
}

std::string DesktopHost::installPath() const {
    // A build keeps the game's files beside the program; an installation keeps them in its data folder.
    std::error_code ignored;
    // The program's own location counts, not the working directory, so the game finds its files
    // wherever it is started from.
    const fs::path beside = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = (beside / QUILLORA_DATA_FROM_BIN).lexically_normal();
    // The config file beside the program marks a build and wins over an installed folder. When
    // neither is there, the program's folder is the answer.
    const bool isInstalled = !fs::exists(beside / AppConfig::kFileName, ignored) && fs::exists(installed, ignored);
    return (isInstalled ? installed : beside) / "";
}

std::string DesktopHost::languageCode() const {
    // Returned as it stands: `parseOptions` has already refused codes that the game doesn't ship.
    if (!options_.language.empty())
        return options_.language;
    // The first language that the game has wins. With LANGUAGE unset and LANG "pt_BR.UTF-8", "pt"
    // is returned if it is shipped; otherwise the fallback is.
    for (const std::string& locale : preferredLanguages())
        if (std::string language = gameLanguageOf(locale); !language.empty())
            return language;
    return kFallbackLanguage;
}

void DesktopHost::launchIsThrough() {
    launch_log::show();
}

bool DesktopHost::openUrl(const std::string& url) {
    if (!isOnPath(kAddressOpener)) {
        engine::logError("can't open %s: there is no %s", url.c_str(), kAddressOpener);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::logError("can't open %s: %s", url.c_str(), SDL_GetError());
        return false;
    }
    // Means that the address was handed over, not that a page was seen to open.
    return true;
}

} // namespace desktop
