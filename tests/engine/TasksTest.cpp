/*
 * Checks that work runs on background threads while its completions, and bare posted callbacks,
 * wait for a call to deliver() on the test's own thread. Work enters by queue through run(), and a
 * delivery that depends on it comes after waitUntilIdle() or waitForCompletion(). Latches take the
 * place of sleeps, so the expectations do not hang on timing.
 */
#include "engine/system/Tasks.h"

#include <gmock/gmock.h>

#include <latch>
#include <stdexcept>
#include <thread>

using namespace engine;
using testing::ElementsAre;

namespace {

using Queue = Tasks::Queue;

TEST(Tasks, WorkRunsInOrderInTheBackgroundAndCompletesWhereItIsDelivered) {
    const auto here = std::this_thread::get_id();
    std::vector<int> worked;
    std::vector<int> completed;
    Tasks tasks;
    for (const int number : {1, 2, 3}) {
        // A lambda that finds itself on the wrong thread records 0, so one list checks both thread
        // and order.
        tasks.run(
            Queue::File, [&, number] { worked.push_back(std::this_thread::get_id() != here ? number : 0); },
            [&, number] { completed.push_back(std::this_thread::get_id() == here ? number : 0); });
    }

    tasks.waitUntilIdle();
    EXPECT_THAT(worked, ElementsAre(1, 2, 3));
    EXPECT_THAT(completed, ElementsAre());
    tasks.deliver();
    EXPECT_THAT(completed, ElementsAre(1, 2, 3));
}

TEST(Tasks, WhatIsPostedDuringADeliveryWaitsForTheNext) {
    Tasks tasks;
    bool ran = false;
    tasks.post([&] { tasks.post([&] { ran = true; }); });
    tasks.deliver();
    EXPECT_FALSE(ran);
    tasks.deliver();
    EXPECT_TRUE(ran);
}

TEST(Tasks, ABusyQueueHoldsUpNoOtherAndItsWaitingTasksCanBeDropped) {
    // Declared before `tasks`, the latches outlive it and the work that refers to them.
    std::latch started(1);
    std::latch release(1);
    std::vector<std::string> completed;
    Tasks tasks;
    const auto block = [&] {
        started.count_down();
        release.wait();
    };
    tasks.run(Queue::Texture, block, [&] { completed.emplace_back("running"); });
    tasks.run(Queue::Texture, {}, [&] { completed.emplace_back("queued"); });
    tasks.run(Queue::Network, {}, [&] { completed.emplace_back("other queue"); });
    // Until the first task has started it might still be queued, and dropQueued() would take it as
    // well.
    started.wait();

    const auto now = std::chrono::steady_clock::now();
    EXPECT_TRUE(tasks.waitForCompletion(now + std::chrono::hours(1)));
    tasks.deliver();
    // This deadline has already passed, so the call does not wait; the blocked task has no
    // completion yet.
    EXPECT_FALSE(tasks.waitForCompletion(now));

    tasks.dropQueued(Queue::Texture);
    release.count_down();
    tasks.waitUntilIdle();
    tasks.deliver();
    EXPECT_THAT(completed, ElementsAre("other queue", "running"));
}

TEST(Tasks, NothingRunsAfterAShutdownEvenWithinADelivery) {
    Tasks tasks;
    const auto forbidden = [] { ADD_FAILURE(); };
    tasks.post([&] { tasks.shutDown(); });
    tasks.post(forbidden);
    tasks.run(Queue::File, {}, forbidden);
    // The first callback shuts down, and the second, though already posted, must not follow in the
    // same delivery.
    tasks.deliver();

    tasks.run(Queue::File, forbidden, forbidden);
    tasks.post(forbidden);
    tasks.waitUntilIdle();
    tasks.deliver();
}

TEST(Tasks, WhatWorkThrowsIsThrownWhereItsCompletionWouldRunAndTheOthersComplete) {
    Tasks tasks;
    std::vector<std::string> completed;
    tasks.run(Queue::Texture, {}, [&] { completed.emplace_back("before"); });
    tasks.run(
        Queue::Texture, [] { throw std::runtime_error("no texture"); }, [&] { completed.emplace_back("failed"); });
    tasks.run(Queue::Texture, {}, [&] { completed.emplace_back("after"); });
    tasks.waitUntilIdle();

    // The exception ends this delivery at the failed task's turn, and what is queued behind it
    // stays for the next call.
    EXPECT_THAT([&] { tasks.deliver(); }, testing::ThrowsMessage<std::runtime_error>("no texture"));
    EXPECT_THAT(completed, ElementsAre("before"));
    tasks.deliver();
    EXPECT_THAT(completed, ElementsAre("before", "after"));
}

} // namespace
