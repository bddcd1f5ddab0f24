/*
 * Runs the chosen sections against one table, or a single probe when the bench has started itself
 * as a child. The environment is set first, so that the games in this process and in its children
 * share it. The exit code tells of missed targets and of errors alike, and readingsOf() depends on
 * that to notice a failed probe.
 */
#include "Sections.h"
#include "Table.h"
#include "harness/Harness.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

using namespace bench;

namespace {

using Section = std::pair<std::string, void (*)(Table&)>;
// Sections run in this order, whatever the order on the command line.
const std::vector<Section> kSections{
    {"frames", measureFrames}, {"launch", measureLaunch}, {"memory", measureMemory}, {"database", measureDatabase}};

/// All of them when none is chosen. Returns the number of missed targets.
int measure(const std::vector<std::string>& chosen) {
    // Stays 0 if the system can't tell the load.
    double load = 0;
    getloadavg(&load, 1);
    std::printf(
        "Quillora at %d x %d, on %ld cores with a load of %.1f. The yardsticks are one full-screen blended\n"
        "texture (a layer) for frames, and for launch and peak memory a bare OpenGL ES window that shows one.\n\n",
        kWidth, kHeight, sysconf(_SC_NPROCESSORS_ONLN), load);
    Table table;
    for (const auto& [name, section] : kSections)
        if (chosen.empty() || std::ranges::count(chosen, name) > 0)
            section(table);
    std::printf("\nTargets missed: %d\n", table.misses());
    return table.misses();
}

} // namespace

int main(int argc, char** argv) {
    // The probes inherit these.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The final 0 lets a value that the caller has set stand, while the other settings are
    // overwritten.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // Saves are to be timed on a real disk, which the usual temporary folder may not be.
    setenv("TMPDIR", Harness::installDir().c_str(), 1);

    try {
        CLI::App app("Measures Quillora against its targets for speed and memory, and fails when one is missed.");
        std::vector<std::string> chosen;
        app.add_option("sections", chosen, "What to measure (default: all)")->check(CLI::IsMember(kSections));
        std::string dataDir;
        const auto addProbe = [&](const char* name, std::function<void()> probe) {
            // An empty group hides the probe from the help.
            return app.add_subcommand(name)->group("")->callback(std::move(probe));
        };
        // The folder is read through a reference when the probe runs, after the option has been
        // parsed.
        addProbe("probe-launch", [&] { probeLaunch(dataDir); })->add_option("folder", dataDir)->required();
        addProbe("probe-peak", probePeakMemory);
        addProbe("probe-growth", probeGrowth);
        // A probe runs within this call, as its subcommand's callback.
        CLI11_PARSE(app, argc, argv);
        // After a probe nothing is measured, for its subcommand is listed here.
        return app.get_subcommands().empty() && measure(chosen) > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillora-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
