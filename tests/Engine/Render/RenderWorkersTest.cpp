/*
 * Checks how RenderWorkers::For splits a range into pieces and that each index runs exactly once,
 * also with failing pieces and nested calls. The thread count is shared by the whole process, so
 * tests change it through a scope object that restores it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Render/RenderWorkers.h"

namespace {

using Engine::RenderWorkers;

// Sets the thread count for one test and puts the old one back.
class Threads {
public:
    // The old count is read in the initialiser, before the body replaces it.
    explicit Threads(int32_t count) : _before(RenderWorkers::ThreadCount()) { RenderWorkers::SetThreadCount(count); }
    ~Threads() { RenderWorkers::SetThreadCount(_before); }

private:
    int32_t _before;
};

std::vector<std::pair<int32_t, int32_t>> PiecesRun(int32_t threads, int32_t count, int32_t grain) {
    Threads scope(threads);
    std::mutex mutex;
    std::vector<std::pair<int32_t, int32_t>> pieces;
    RenderWorkers::For(count, grain, [&](int32_t begin, int32_t end) {
        // Pieces may run on several threads at once, so the list is locked while it grows and
        // sorted afterwards, as their order of arrival is not fixed.
        std::lock_guard lock(mutex);
        pieces.emplace_back(begin, end);
    });
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

TEST(RenderWorkers, PiecesDependOnCountAndGrainOnly) {
    // Ten indices by four leave a short last piece, {8, 10}, whatever the thread count.
    const std::vector<std::pair<int32_t, int32_t>> expected = {{0, 4}, {4, 8}, {8, 10}};
    for (int32_t threads : {1, 2, 3, 8}) {
        SCOPED_TRACE(threads);
        EXPECT_EQ(PiecesRun(threads, 10, 4), expected);
    }
    // An empty range calls nothing, and a grain of 0 acts as 1.
    EXPECT_TRUE(PiecesRun(4, 0, 3).empty());
    EXPECT_EQ(PiecesRun(4, 3, 0), (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {1, 2}, {2, 3}}));
}

TEST(RenderWorkers, EveryIndexRunsOnceAcrossManyCalls) {
    Threads scope(6);
    std::vector<std::atomic<int>> hits(1000);
    for (int round = 0; round < 50; ++round) {
        RenderWorkers::For(1000, 7, [&](int32_t begin, int32_t end) {
            for (int32_t i = begin; i < end; ++i) hits[static_cast<std::size_t>(i)].fetch_add(1);
        });
    }
    for (const auto& h : hits) ASSERT_EQ(h.load(), 50);
}

TEST(RenderWorkers, AFailingPieceIsRethrownAfterTheOthersRan) {
    Threads scope(4);
    std::atomic<int> ran{0};
    EXPECT_THROW(RenderWorkers::For(64, 1,
                                    [&](int32_t begin, int32_t) {
                                        // Counted before the throw, so the failing piece is among
                                        // the 64.
                                        ran.fetch_add(1);
                                        if (begin == 5) throw std::runtime_error("piece 5");
                                    }),
                 std::runtime_error);
    EXPECT_EQ(ran.load(), 64);
    // The workers are fine afterwards.
    EXPECT_EQ(PiecesRun(4, 6, 3).size(), 2u);
}

TEST(RenderWorkers, ANestedForRunsInPlace) {
    Threads scope(4);
    std::atomic<int> inner{0};
    RenderWorkers::For(8, 1, [&](int32_t, int32_t) {
        RenderWorkers::For(5, 1, [&](int32_t begin, int32_t end) { inner.fetch_add(end - begin); });
    });
    // Eight outer pieces each cover five inner indices, which makes 40.
    EXPECT_EQ(inner.load(), 40);
}

TEST(RenderWorkers, ThreadCountIsAtLeastOne) {
    Threads scope(0);
    EXPECT_EQ(RenderWorkers::ThreadCount(), 1);
}

}  // namespace
