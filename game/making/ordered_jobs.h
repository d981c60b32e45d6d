// SPDX-License-Identifier: GPL-3.0-or-later
// Work on a stream of tasks spread over several threads, its results handed on in the order of
// the tasks, so that the output is the same as that of one thread doing one task after another.
#ifndef VAKKOOR_GAME_ORDERED_JOBS_H
#define VAKKOOR_GAME_ORDERED_JOBS_H

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace vakkoor {

// The number of threads that "as many as the machine has" means: at least one.
inline unsigned processorCount() {
    return std::max(1u, std::thread::hardware_concurrency());
}

// Draws tasks from next() (std::optional<Task>; none ends the stream) one at a time, runs
// work(task) for them on jobs threads, each thread with a work of its own from makeWork() (which
// may keep what it needs between tasks), and hands each result to take(result) on the calling
// thread, in the order the tasks were drawn, until take answers false or the stream ends. next()
// and makeWork() are never called by two threads at once, so it may read a file or a random source;
// it runs at most ahead tasks before the one take waits for. A fault thrown by next or work reaches
// the caller where that task's result would have come. With one job everything runs on the calling
// thread, one task after another.
template <typename Next, typename MakeWork, typename Take>
void runInOrder(unsigned jobs, std::size_t ahead, Next next, MakeWork makeWork, Take take) {
    using Task = typename decltype(next())::value_type;
    using Work = decltype(makeWork());
    using Result = decltype(std::declval<Work&>()(std::declval<Task&>()));
    if (jobs <= 1) {
        Work work = makeWork();
        for (std::optional<Task> task = next(); task; task = next()) {
            if (!take(work(*task))) {
                return;
            }
        }
        return;
    }
    // A result waiting for its turn, in the ring at its task's number modulo the ring's size.
    struct Slot {
        std::optional<Result> result;
        std::exception_ptr fault;
    };
    const std::size_t ringSize = std::max<std::size_t>(ahead, jobs);
    std::vector<Slot> ring(ringSize);
    std::mutex lock;
    std::condition_variable changed;
    std::uint64_t drawn = 0;  // tasks drawn from next()
    std::uint64_t taken = 0;  // results handed to take()
    bool streamEnded = false;
    bool stopped = false;
    std::exception_ptr nextFault;  // thrown by next() for task number drawn

    const auto worker = [&] {
        std::unique_lock<std::mutex> held(lock);
        Work work = makeWork();
        for (;;) {
            changed.wait(held, [&] { return stopped || streamEnded || drawn - taken < ringSize; });
            if (stopped || streamEnded) {
                return;
            }
            std::optional<Task> task;
            try {
                task = next();
            } catch (...) {
                nextFault = std::current_exception();
            }
            if (!task) {
                streamEnded = true;
                changed.notify_all();
                return;
            }
            const std::uint64_t number = drawn++;
            held.unlock();
            Slot done;
            try {
                done.result.emplace(work(*task));
            } catch (...) {
                done.fault = std::current_exception();
            }
            held.lock();
            ring[number % ringSize] = std::move(done);
            changed.notify_all();
        }
    };

    std::vector<std::thread> threads;
    // Every thread is stopped and joined however the caller's loop ends, a fault included.
    struct Joiner {
        std::vector<std::thread>& threads;
        std::mutex& lock;
        std::condition_variable& changed;
        bool& stopped;
        ~Joiner() {
            {
                const std::lock_guard<std::mutex> held(lock);
                stopped = true;
            }
            changed.notify_all();
            for (std::thread& thread : threads) {
                thread.join();
            }
        }
    } joiner{threads, lock, changed, stopped};
    for (unsigned j = 0; j < jobs; ++j) {
        threads.emplace_back(worker);
    }
    for (;;) {
        Slot turn;
        {
            std::unique_lock<std::mutex> held(lock);
            Slot& slot = ring[taken % ringSize];
            changed.wait(
                held, [&] { return slot.result || slot.fault || (streamEnded && taken == drawn); });
            if (!slot.result && !slot.fault) {
                if (nextFault) {
                    std::rethrow_exception(nextFault);
                }
                return;
            }
            turn = std::move(slot);
            slot = Slot{};
            ++taken;
        }
        changed.notify_all();
        if (turn.fault) {
            std::rethrow_exception(turn.fault);
        }
        if (!take(std::move(*turn.result))) {
            return;
        }
    }
}

}  // namespace vakkoor

#endif
