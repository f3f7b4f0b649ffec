// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/parallel/staged_pipeline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace sw {
namespace {

// Runs runPipeline with recording stages and checks what they saw. An item goes through produce,
// prepare, order, work and consume, and each stage reads what an earlier one left in it. The
// counters and vectors that produce, order and consume share are plain, unlocked variables, so the
// tests rely on those stages never overlapping with themselves. A false from produce ends the
// input, while a false from consume stops the run.
struct Item {
    int value = -1;
    int prepared = 0;
    int worked = 0;
    std::vector<int> scratch;  // keeps its memory between uses
};

// Work that takes a different time per item, so that items finish out of order.
int slowSquare(int value) {
    // volatile keeps the otherwise useless loop from being optimized away. Value 1 spins 2919
    // times, value 2 only 838.
    volatile int spin = 0;
    for (int i = 0; i < (value * 7919) % 5000; ++i)
        spin = spin + i;
    return value * value;
}

TEST(StagedPipelineTest, InOrderStagesSeeEveryItemInOrderOnAnyNumberOfThreads) {
    for (const std::size_t threads : {std::size_t{1}, std::size_t{2}, std::size_t{8}}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        constexpr int kItems = 2000;
        int produced = 0;
        std::vector<int> ordered;
        std::vector<int> consumed;
        std::atomic<int> underWay{0};
        std::atomic<int> mostUnderWay{0};
        PipelineStages<Item> stages;
        stages.produce = [&](Item& item) {
            if (produced == kItems)
                return false;
            item.value = produced++;
            // Counted from here until consume, so the peak covers items waiting between stages as
            // well as those being worked on.
            const int now = ++underWay;
            mostUnderWay = std::max(mostUnderWay.load(), now);
            return true;
        };
        stages.prepare = [&](Item& item, std::size_t worker) {
            EXPECT_LT(worker, threads);
            item.prepared = item.value + 1;
        };
        stages.order = [&](Item& item) {
            // Gives back the item's value only if prepare has already run on it.
            ordered.push_back(item.prepared - 1);
            return true;
        };
        stages.work = [&](Item& item, std::size_t) { item.worked = slowSquare(item.value); };
        stages.consume = [&](Item& item) {
            EXPECT_EQ(item.worked, item.value * item.value);
            consumed.push_back(item.value);
            --underWay;
            return true;
        };
        EXPECT_TRUE(runPipeline(threads, 5, stages));
        std::vector<int> expected(kItems);
        for (int i = 0; i < kItems; ++i)
            expected[i] = i;
        EXPECT_EQ(ordered, expected);
        EXPECT_EQ(consumed, expected);
        // The limit is the 5 passed to runPipeline, and it holds with 8 threads too.
        EXPECT_LE(mostUnderWay.load(), 5);
    }
}

TEST(StagedPipelineTest, AStopOrAnExceptionEndsTheRun) {
    for (const std::size_t threads : {std::size_t{1}, std::size_t{4}}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        int produced = 0;
        int consumed = 0;
        PipelineStages<Item> stages;
        stages.produce = [&](Item& item) {
            item.value = produced++;
            return true;  // never runs out by itself
        };
        stages.consume = [&](Item& item) {
            ++consumed;
            return item.value < 100;
        };
        EXPECT_FALSE(runPipeline(threads, 9, stages));
        // Items 0 to 99 return true, and item 100 is counted before its false.
        EXPECT_EQ(consumed, 101);

        stages.work = [](Item& item, std::size_t) {
            if (item.value == 50)
                throw std::runtime_error("no memory");
        };
        // Numbering must restart, or item 50 would never come up again and work would not throw.
        produced = 0;
        EXPECT_THROW(runPipeline(threads, 9, stages), std::runtime_error);
    }
}

}  // namespace
}  // namespace sw
