#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace engine {

/// Background work. Each queue has a thread that takes its tasks in order; completions run on the rendering thread.
class Tasks {
public:
    enum class Queue { File, Network, Texture, Audio };

    Tasks();
    ~Tasks();

    /// Runs `work` on the queue's thread, then `done` (if set) on the rendering thread. Should `work` throw, the
    /// delivery throws the same in place of `done`.
    void run(Queue queue, std::function<void()> work, std::function<void()> done = {});
    /// Hands `call` to the rendering thread. May be called from any thread.
    void post(std::function<void()> call);
    /// Forgets the queue's tasks that have not started.
    void dropQueued(Queue queue);

    /// Runs the completions that have arrived so far; those that arrive meanwhile wait for the next call, and so do
    /// those after one that throws.
    void deliver();
    /// Blocks until there is something to deliver, or returns false at the deadline.
    bool waitForCompletion(std::chrono::steady_clock::time_point deadline);
    /// Blocks until no work is queued or running.
    void waitUntilIdle();
    /// Waits for the work that is running and drops all else, completions too. Later tasks are ignored.
    void shutDown();

private:
    struct State;
    std::unique_ptr<State> state_;
};

Tasks& tasks();

} // namespace engine
