#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace soak {

/// Ends the job as failed unless the condition holds.
inline void require(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

/// Writes down a step, to be shown should the job fail. It is also the job's sign of life.
[[gnu::format(printf, 1, 2)]] void note(const char* format, ...);

/// Named counters that a process shares with all that it forks.
class Tally {
public:
    /// The first counter is the measure of progress.
    explicit Tally(std::vector<std::string> names);
    ~Tally();
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;

    void add(std::string_view name, long amount = 1) { counter(name) += amount; }
    long operator[](std::string_view name) const { return counter(name); }
    const std::vector<std::string>& names() const { return names_; }
    void print() const;

private:
    std::atomic<long>& counter(std::string_view name) const;

    std::vector<std::string> names_;
    std::atomic<long>* counters_;
};

struct Job {
    /// The arguments with which the program runs this job alone.
    std::string arguments;
    /// Gets an empty folder, and throws when it fails.
    std::function<void(const std::filesystem::path& folder)> run;
};

/// Runs each job in a process of its own, so that a crash or a leak is told of one job and ends no other.
struct Workers {
    unsigned count = 1;
    /// Where the jobs' folders go. That of a failed job is kept.
    std::filesystem::path scratch;

    /// Shows the progress towards `goal`, and then the tally. True when no job has failed.
    bool run(const std::vector<Job>& jobs, const Tally& tally, long goal) const;
};

/// Runs `work` in a new process, which fails when it throws. The caller must not have launched the game, since a
/// graphics driver doesn't survive a fork.
pid_t spawn(const std::function<void()>& work);
/// Waits for a process, and returns its status as `waitpid` gives it.
int await(pid_t process);

} // namespace soak
