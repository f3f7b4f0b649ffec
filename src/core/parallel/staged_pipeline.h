// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Running a stream of work items through stages on several threads, with the results taken in
// the order the items were made: the engine's one way of sharing work between threads (a file
// read in batches, anonymised on every core, written in order).
//
// Each item passes five stages:
//   produce  - in order, one item at a time: fills the next item, or says there is no more;
//   prepare  - on any thread, several items at once;
//   order    - in order, one item at a time;
//   work     - on any thread, several items at once;
//   consume  - in order, one item at a time.
// The in-order stages of different kinds may run at the same time as each other (an item is
// consumed while the next one is produced), each only ever on one item at a time, and each sees
// every effect of the stages the same item went through before. Items are reused: once
// consumed, an item is handed to produce again with the buffers it holds, so a run touches no
// new memory once its items have grown. At most `items` items are under way at once, which
// bounds the memory of a run.
//
// An in-order stage ends the run early by returning false: the items under way are dropped and
// run() returns false once every thread has finished what it was doing. An exception thrown by
// any stage ends the run the same way and is thrown again from run() on the calling thread.
// With one thread everything runs on the calling thread, one item after the other through all
// stages, as a plain loop would: that is the serial form the parallel one is tested against.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace sw {

// The number of processors this process may run on (its affinity mask, so `taskset -c 0,1`
// gives 2), at least 1.
[[nodiscard]] std::size_t availableCores() noexcept;

template <typename Item>
struct PipelineStages {
    std::function<bool(Item&)> produce;
    std::function<void(Item&, std::size_t worker)> prepare = [](Item&, std::size_t) {};
    std::function<bool(Item&)> order = [](Item&) { return true; };
    std::function<void(Item&, std::size_t worker)> work = [](Item&, std::size_t) {};
    std::function<bool(Item&)> consume = [](Item&) { return true; };
};

// Runs the stages on `threads` threads (the calling one among them; at least 1) with `items`
// items under way at most (at least 1). `worker`, given to the parallel stages, is the index
// of the thread, below `threads`: for state a thread keeps of its own. Returns true when
// produce said there was no more and every item was consumed.
template <typename Item>
bool runPipeline(std::size_t threads, std::size_t items, const PipelineStages<Item>& stages) {
    enum class Stage { free, produced, prepared, ordered, worked };
    struct Slot {
        Item item{};
        Stage stage = Stage::free;
        std::uint64_t sequence = 0;
        bool busy = false;
    };
    threads = threads == 0 ? 1 : threads;
    std::vector<Slot> slots(items == 0 ? 1 : items);
    std::mutex mutex;
    std::condition_variable changed;
    std::uint64_t nextProduced = 0;
    std::uint64_t nextOrdered = 0;
    std::uint64_t nextConsumed = 0;
    bool producing = false;
    bool ordering = false;
    bool consuming = false;
    bool exhausted = false;
    bool stopped = false;
    bool finished = false;
    std::exception_ptr failure;

    // The slot in `stage` with the lowest sequence number that nobody is working on.
    const auto earliest = [&](Stage stage) -> Slot* {
        Slot* found = nullptr;
        for (Slot& slot : slots)
            if (slot.stage == stage && !slot.busy &&
                (found == nullptr || slot.sequence < found->sequence))
                found = &slot;
        return found;
    };
    const auto inOrder = [&](Stage stage, std::uint64_t sequence) -> Slot* {
        for (Slot& slot : slots)
            if (slot.stage == stage && slot.sequence == sequence)
                return &slot;
        return nullptr;
    };
    // Runs `step` without the lock; an exception stops the run.
    const auto unlocked = [&](std::unique_lock<std::mutex>& lock, auto&& step) {
        lock.unlock();
        bool result = false;
        try {
            result = step();
        } catch (...) {
            lock.lock();
            if (!failure)
                failure = std::current_exception();
            stopped = true;
            return false;
        }
        lock.lock();
        return result;
    };

    const auto loop = [&](std::size_t worker) {
        std::unique_lock lock(mutex);
        while (!stopped && !finished) {
            Slot* slot = nullptr;
            if (!consuming && (slot = inOrder(Stage::worked, nextConsumed)) != nullptr) {
                consuming = slot->busy = true;
                const bool go = unlocked(lock, [&] { return stages.consume(slot->item); });
                consuming = slot->busy = false;
                slot->stage = Stage::free;
                ++nextConsumed;
                stopped = stopped || !go;
                finished = exhausted && nextConsumed == nextProduced;
            } else if (!ordering && (slot = inOrder(Stage::prepared, nextOrdered)) != nullptr) {
                ordering = slot->busy = true;
                const bool go = unlocked(lock, [&] { return stages.order(slot->item); });
                ordering = slot->busy = false;
                slot->stage = Stage::ordered;
                ++nextOrdered;
                stopped = stopped || !go;
            } else if ((slot = earliest(Stage::ordered)) != nullptr) {
                slot->busy = true;
                unlocked(lock, [&] {
                    stages.work(slot->item, worker);
                    return true;
                });
                slot->busy = false;
                slot->stage = Stage::worked;
            } else if ((slot = earliest(Stage::produced)) != nullptr) {
                slot->busy = true;
                unlocked(lock, [&] {
                    stages.prepare(slot->item, worker);
                    return true;
                });
                slot->busy = false;
                slot->stage = Stage::prepared;
            } else if (!producing && !exhausted && (slot = earliest(Stage::free)) != nullptr) {
                producing = slot->busy = true;
                const bool more = unlocked(lock, [&] { return stages.produce(slot->item); });
                producing = slot->busy = false;
                if (more && !stopped) {
                    slot->stage = Stage::produced;
                    slot->sequence = nextProduced++;
                } else {
                    exhausted = true;
                    finished = nextConsumed == nextProduced;
                }
            } else {
                changed.wait(lock);
                continue;
            }
            changed.notify_all();
        }
        changed.notify_all();
    };

    std::vector<std::jthread> helpers;
    helpers.reserve(threads - 1);
    try {
        for (std::size_t worker = 1; worker < threads; ++worker)
            helpers.emplace_back(loop, worker);
    } catch (const std::system_error&) {
        // Fewer threads than asked for: the ones there are do all the work.
    }
    loop(0);
    helpers.clear();  // joins
    if (failure)
        std::rethrow_exception(failure);
    return finished && !stopped;
}

}  // namespace sw
