/*
 * Runs jobs side by side, each in a forked process with a folder of its own, and gathers the
 * results. The parent starts jobs up to the limit and polls for ended ones. A job's stderr goes to
 * a file in its folder, which is deleted after success and quoted after failure. Counts come back
 * through shared memory, so a Tally has to be made before the jobs that add to it are forked.
 */
#include "Workers.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace soak {
namespace {

/// A job that notes no step for this long has hung.
constexpr unsigned kSilenceSeconds = 300;
constexpr auto kProgressInterval = 10s;
constexpr std::size_t kLinesShown = 60;
constexpr const char* kStepsFile = "steps.txt";

fs::path makeFolderIn(const fs::path& parent) {
    // The X's are a pattern that mkdtemp overwrites in place, so afterwards the string holds the
    // real name.
    std::string path = parent / "quillora-soak-XXXXXX";
    require(mkdtemp(path.data()), "can't make a folder in " + parent.string());
    return path;
}

pid_t start(const Job& job, const fs::path& folder) {
    return spawn([&] {
        require(std::freopen((folder / kStepsFile).c_str(), "a", stderr), "can't write the steps");
        // Each line reaches the file as it ends, so the steps survive a crash or a SIGKILL, which
        // flush nothing.
        std::setvbuf(stderr, nullptr, _IOLBF, BUFSIZ);
        alarm(kSilenceSeconds);
        job.run(folder);
    });
}

void reportFailure(const Job& job, const fs::path& folder, int status) {
    std::deque<std::string> lastLines;
    std::ifstream steps(folder / kStepsFile);
    for (std::string line; std::getline(steps, line);) {
        lastLines.push_back(line);
        if (lastLines.size() > kLinesShown)
            lastLines.pop_front();
    }
    std::puts("\nA job failed. It ended with:");
    for (const std::string& line : lastLines)
        std::printf("  | %s\n", line.c_str());
    // A job that threw has left its FAILED line among the steps; a signal leaves none.
    if (WIFSIGNALED(status))
        std::printf("  | %s\n", WTERMSIG(status) == SIGALRM ? "It hung." : strsignal(WTERMSIG(status)));
    std::printf("All its steps and its saved game: %s\nTo repeat it: %s %s\n\n", folder.c_str(),
                program_invocation_name, job.arguments.c_str());
}

} // namespace

void note(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
    // A new alarm replaces the pending one, so the 300 seconds count from the latest step.
    alarm(kSilenceSeconds);
}

Tally::Tally(std::vector<std::string> names) : names_(std::move(names)) {
    // Anonymous shared pages stay common to parent and children after a fork, and start as zeros,
    // so the counters begin at 0.
    void* memory =
        mmap(nullptr, names_.size() * sizeof(*counters_), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    require(memory != MAP_FAILED, "can't share memory");
    counters_ = static_cast<std::atomic<long>*>(memory);
}

Tally::~Tally() {
    munmap(counters_, names_.size() * sizeof(*counters_));
}

std::atomic<long>& Tally::counter(std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    if (found == names_.end())
        throw std::logic_error("there is no counter of " + std::string(name));
    return counters_[found - names_.begin()];
}

void Tally::print() const {
    for (const std::string& name : names_)
        std::printf("%12ld  %s\n", (*this)[name], name.c_str());
}

bool Workers::run(const std::vector<Job>& jobs, const Tally& tally, long goal) const {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    Clock::time_point shown = began;
    int failures = 0;
    const auto showProgress = [&] {
        shown = Clock::now();
        const std::string& unit = tally.names().front();
        std::printf("%ld of %ld %s in %.0f s, %d of %zu jobs failed\n", tally[unit], goal, unit.c_str(),
                    std::chrono::duration<double>(shown - began).count(), failures, jobs.size());
        std::fflush(stdout);
    };

    std::map<pid_t, std::pair<const Job*, fs::path>> running;
    for (auto next = jobs.begin(); next != jobs.end() || !running.empty();) {
        for (; next != jobs.end() && running.size() < count; ++next) {
            const fs::path folder = makeFolderIn(scratch);
            running[start(*next, folder)] = {&*next, folder};
        }
        int status = 0;
        // With WNOHANG the result is 0 while all children still run. No job has that key, so
        // extract gives an empty node and the loop sleeps. After an ended job it goes round at
        // once and fills the free place.
        if (const auto ended = running.extract(waitpid(-1, &status, WNOHANG))) {
            const auto& [job, folder] = ended.mapped();
            if (status == 0) {
                fs::remove_all(folder);
            } else {
                ++failures;
                reportFailure(*job, folder, status);
            }
        } else {
            std::this_thread::sleep_for(100ms);
        }
        if (Clock::now() - shown >= kProgressInterval)
            showProgress();
    }
    showProgress();
    tally.print();
    return failures == 0;
}

pid_t spawn(const std::function<void()>& work) {
    // Unwritten output would be copied into the child and printed a second time when it exits.
    std::fflush(nullptr);
    const pid_t process = fork();
    require(process >= 0, "can't start a process");
    if (process > 0)
        return process;

    // The kernel kills the child when the thread that forked it ends, so an interrupted run leaves
    // no jobs behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // An exception must not leave this function in the child, which would then carry on in the
    // caller's code as a second parent.
    try {
        work();
    } catch (const std::exception& error) {
        note("FAILED: %s", error.what());
        _exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS); // and not _exit, which would skip the search for leaks
}

int await(pid_t process) {
    int status = 0;
    waitpid(process, &status, 0);
    return status;
}

} // namespace soak
