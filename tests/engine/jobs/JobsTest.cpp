/*
 * Checks that Jobs cuts an index range into batches that cover it exactly once, parallel or not,
 * and that a handle finishes its work when completed or destroyed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/jobs/Jobs.h"

using namespace Engine;

TEST(Jobs, EveryIndexIsVisitedOnceInBatches) {
    for (bool parallel : {true, false}) {
        Jobs::SetParallel(parallel);
        std::vector<int> hits(10007, 0);
        std::atomic<int> batches{0};
        JobHandle h = Jobs::Schedule(hits.size(), 64, [&](std::size_t b, std::size_t e) {
            EXPECT_LE(e - b, 64u);
            ++batches;
            for (std::size_t i = b; i < e; ++i) ++hits[i];
        });
        h.Complete();
        for (int v : hits) ASSERT_EQ(v, 1);
        // 10007 / 64 is 156 full batches and 23 indices over, so at least 157 batches are needed.
        EXPECT_GE(batches.load(), 157);
    }
    Jobs::SetParallel(true);
}

TEST(Jobs, AHandleCompletesWhenItDiesAndAFailureIsLogged) {
    LogCapture log;
    std::atomic<int> sum{0};
    {
        JobHandle h = Jobs::Schedule(1000, 10, [&](std::size_t b, std::size_t e) { sum += static_cast<int>(e - b); });
    }
    EXPECT_EQ(sum.load(), 1000);
    // With batches of 10, one starts at index 50, so a single batch throws.
    JobHandle bad = Jobs::Schedule(100, 10, [](std::size_t b, std::size_t) {
        if (b == 50) throw std::runtime_error("bad batch");
    });
    bad.Complete();
    EXPECT_TRUE(log.Contains("A job failed: bad batch"));
}
