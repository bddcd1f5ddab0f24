/*
 * Starts a program with its standard output on a pipe, collects the numbers that it prints and
 * waits for it to end. A program that can't be started, or that fails, ends in an exception, so
 * callers get readings only from a successful run.
 */
#include "Sections.h"
#include "engine/system/Owned.h"
#include "harness/Harness.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <stdexcept>

namespace bench {
namespace {

/// Without a shell, whose start would be timed as well. Returns 0 when it can't be started.
pid_t spawn(std::string path, std::vector<std::string> arguments, int output) {
    // These pointers lead into the strings, which are parameters by value and so writable and
    // alive until the spawn is done.
    std::vector<char*> argv{path.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate isn't closed on exec, unlike the pipe's own ends.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? child : 0;
}

} // namespace

Samples readingsOf(const std::string& program, const std::vector<std::string>& arguments) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("can't make a pipe");
    const engine::Owned<std::FILE, std::fclose> output(fdopen(ends[0], "r"));
    const pid_t child = spawn(Harness::installDir() + program, arguments, ends[1]);
    // While this process held a writing end, the loop below would never see the end of the output.
    close(ends[1]);

    Samples readings;
    // Read to the end before waiting, or a child could block on a full pipe. Words that aren't
    // wholly a number are skipped.
    for (std::array<char, 64> word{}; std::fscanf(output.get(), "%63s", word.data()) == 1;) {
        char* end = nullptr;
        if (const double number = std::strtod(word.data(), &end); *end == '\0')
            readings.push_back(number);
    }
    int status = 0;
    // A status other than 0 covers both a failing exit code and a death by signal.
    if (child == 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(program + " failed");
    return readings;
}

BareWindow runBareWindow() {
    const Samples readings = readingsOf("quillora-bare-window");
    return {{readings.at(0), readings.at(1)}, {readings.at(2), readings.at(3)}};
}

} // namespace bench
