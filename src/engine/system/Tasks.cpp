/*
 * Runs work on one thread per queue and brings the outcome back to the thread that calls
 * `deliver`. A task moves from its worker's `queued` through `serve`, which runs `work`, into the
 * shared `finished`, where `deliver` picks it up to call `done` or to rethrow what `work` threw.
 * One mutex guards the queues and flags, and neither `work` nor `done` runs under it. After
 * `shutDown`, new tasks are ignored.
 */
#include "engine/system/Tasks.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <exception>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

struct Task {
    std::function<void()> work;
    std::function<void()> done;
    std::exception_ptr failure; ///< what `work` threw
};

struct Worker {
    std::deque<Task> queued;
    bool busy = false;
    std::condition_variable wake;
    std::thread thread; ///< started with the queue's first task
};

// Sizes the array of workers that is indexed by queue, so no queue may have a higher value than
// `Audio`.
constexpr std::size_t kQueueCount = static_cast<std::size_t>(Tasks::Queue::Audio) + 1;

} // namespace

// What a task has captured may itself use the tasks when it is destroyed, so none is destroyed under the lock. It may
// also hold nodes, so each is handed back whole and destroyed on the rendering thread.
struct Tasks::State {
    std::mutex mutex;
    std::condition_variable progressed;
    std::array<Worker, kQueueCount> workers;
    std::deque<Task> finished;
    bool stopped = false;

    Worker& worker(Queue queue) { return workers[static_cast<std::size_t>(queue)]; }

    void serve(Worker& worker) {
        std::unique_lock lock(mutex);
        while (true) {
            worker.wake.wait(lock, [&] { return stopped || !worker.queued.empty(); });
            // Stopping comes before the queue: tasks still waiting are not run, but left for
            // `shutDown` to destroy.
            if (stopped) {
                // What SDL keeps for this thread, such as the text of its last error, it frees only when asked.
                SDL_TLSCleanup();
                return;
            }
            Task task = std::move(worker.queued.front());
            worker.queued.pop_front();
            // Set under the same lock as the removal, or `waitUntilIdle` could see an empty queue
            // while the task is still in hand.
            worker.busy = true;

            lock.unlock();
            try {
                if (task.work)
                    task.work();
            } catch (...) {
                task.failure = std::current_exception();
            }
            lock.lock();

            finished.push_back(std::move(task));
            worker.busy = false;
            progressed.notify_all();
        }
    }

    // The returned tasks outlive the guard, so a caller that ignores them destroys them after the
    // unlock.
    std::deque<Task> takeAll(std::deque<Task>& tasks) {
        const std::lock_guard lock(mutex);
        return std::exchange(tasks, {});
    }

    /// Before those that have arrived since.
    void putBack(std::deque<Task>&& tasks) {
        const std::lock_guard lock(mutex);
        finished.insert(finished.begin(), std::make_move_iterator(tasks.begin()), std::make_move_iterator(tasks.end()));
    }

    bool isStopped() {
        const std::lock_guard lock(mutex);
        return stopped;
    }
};

Tasks::Tasks() : state_(std::make_unique<State>()) {}

Tasks::~Tasks() {
    shutDown();
}

void Tasks::run(Queue queue, std::function<void()> work, std::function<void()> done) {
    const std::lock_guard lock(state_->mutex);
    if (state_->stopped)
        return;
    Worker& worker = state_->worker(queue);
    worker.queued.push_back({std::move(work), std::move(done), {}});
    if (!worker.thread.joinable())
        worker.thread = std::thread(&State::serve, state_.get(), std::ref(worker));
    worker.wake.notify_one();
}

void Tasks::post(std::function<void()> call) {
    const std::lock_guard lock(state_->mutex);
    if (state_->stopped)
        return;
    state_->finished.push_back({{}, std::move(call), {}});
    state_->progressed.notify_all();
}

// A task already running is not stopped, and its `done` is still delivered. The wake-up is for
// `waitUntilIdle`, since emptying the queue may be all it waited for.
void Tasks::dropQueued(Queue queue) {
    state_->takeAll(state_->worker(queue).queued);
    state_->progressed.notify_all();
}

void Tasks::deliver() {
    // Only what has finished by now is taken. Tasks that a `done` posts wait for the next call, so
    // the loop ends.
    std::deque<Task> arrived = state_->takeAll(state_->finished);
    for (; !arrived.empty(); arrived.pop_front()) {
        const Task& task = arrived.front();
        // Asked anew for each task, because a `done` may shut the tasks down. The rest are then
        // destroyed without being called.
        if (state_->isStopped())
            continue;
        try {
            if (task.failure)
                std::rethrow_exception(task.failure);
            if (task.done)
                task.done();
        } catch (...) {
            // The failed task is dropped and those behind it are kept: if B of A, B, C throws, the
            // next `deliver` begins with C.
            arrived.pop_front();
            state_->putBack(std::move(arrived));
            throw;
        }
    }
}

bool Tasks::waitForCompletion(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(state_->mutex);
    return state_->progressed.wait_until(lock, deadline, [this] { return !state_->finished.empty(); });
}

void Tasks::waitUntilIdle() {
    const auto isIdle = [](const Worker& worker) { return !worker.busy && worker.queued.empty(); };
    std::unique_lock lock(state_->mutex);
    state_->progressed.wait(lock, [&] { return std::ranges::all_of(state_->workers, isIdle); });
}

void Tasks::shutDown() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopped = true;
    }
    // The lock is free here, because a worker needs it to file its current task and see the stop.
    // The join therefore lasts until running work has returned.
    for (Worker& worker : state_->workers) {
        worker.wake.notify_one();
        if (worker.thread.joinable())
            worker.thread.join();
        state_->takeAll(worker.queued);
    }
    // Only after the joins, since a worker's last task may have arrived here until then.
    state_->takeAll(state_->finished);
    state_->progressed.notify_all();
}

} // namespace engine
