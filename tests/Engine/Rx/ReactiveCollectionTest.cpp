/*
 * Checks which events a ReactiveCollection sends, in what order, and what it holds while a handler
 * runs. A log subscribes to the add, remove, count and reset streams and turns their events into
 * short strings, so one comparison with an expected list covers both the content and the order
 * across streams. The remaining tests read the collection from inside a handler, pass indices out
 * of range, and dispose the collection while it is observed.
 */
#include "Engine/Rx/ReactiveCollection.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/Exception.h"
#include "tests/Engine/Rx/Recorder.h"

namespace {

using Engine::Rx::CollectionAddEvent;
using Engine::Rx::CollectionRemoveEvent;
using Engine::Rx::ReactiveCollection;
using RxTest::Events;

// Records every event of a collection into one log, in the order they come.
class CollectionLog {
public:
    // The handlers capture this, so an instance must not be copied or moved once built.
    // Subscribing alone logs nothing: unlike a ReactiveProperty, the count stream does not replay
    // its current value.
    explicit CollectionLog(const ReactiveCollection<std::string>& collection) {
        collection.ObserveAdd().Subscribe(
            [this](const CollectionAddEvent<std::string>& e) { log.push_back("+" + std::to_string(e.Index) + e.Value); },
            [this] { log.push_back("add done"); });
        collection.ObserveRemove().Subscribe(
            [this](const CollectionRemoveEvent<std::string>& e) { log.push_back("-" + std::to_string(e.Index) + e.Value); },
            [this] { log.push_back("remove done"); });
        collection.ObserveCountChanged().Subscribe([this](int32_t n) { log.push_back("#" + std::to_string(n)); },
                                                   [this] { log.push_back("count done"); });
        collection.ObserveReset().Subscribe([this](Engine::Rx::Unit) { log.push_back("reset"); },
                                            [this] { log.push_back("reset done"); });
    }
    Events log;
};

std::vector<std::string> Items(const ReactiveCollection<std::string>& collection) {
    return {collection.begin(), collection.end()};
}

TEST(ReactiveCollection, AnnouncesEachChangeWithIndexAndValueThenTheCount) {
    ReactiveCollection<std::string> collection;
    CollectionLog events(collection);
    collection.Add("a");
    collection.Add("b");
    collection.Insert(1, "x");
    // The items are now a, x, b. Removing index 0 leaves x, b, which is why the removal of "b"
    // below is logged with index 1.
    collection.RemoveAt(0);
    EXPECT_TRUE(collection.Remove("b"));
    EXPECT_FALSE(collection.Remove("zzz"));
    collection.Add("c");
    collection.Clear();
    // Clearing an empty collection still sends a reset, but no count, because the count stays 0.
    collection.Clear();
    EXPECT_EQ(events.log, (Events{"+0a", "#1", "+1b", "#2", "+1x", "#3", "-0a", "#2", "-1b", "#1", "+1c", "#2",
                                  "reset", "#0", "reset"}));
    EXPECT_EQ(collection.Count(), 0);
}

TEST(ReactiveCollection, ChangeIsMadeBeforeItIsAnnounced) {
    ReactiveCollection<std::string> collection{"a", "b"};
    std::vector<std::vector<std::string>> seen;
    // Both handlers copy the items at the moment of the event, so a change applied after its
    // announcement would show up in seen as the old content.
    collection.ObserveRemove().Subscribe([&](const auto&) { seen.push_back(Items(collection)); });
    collection.ObserveAdd().Subscribe([&](const auto&) { seen.push_back(Items(collection)); });
    collection.RemoveAt(0);
    collection.Insert(0, "z");
    EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{{"b"}, {"z", "b"}}));
    EXPECT_EQ(collection[0], "z");
    EXPECT_EQ(collection.IndexOf("b"), 1);
}

struct BadIndexCase {
    const char* name;
    int32_t index;
    bool insert;
    friend void PrintTo(const BadIndexCase& c, std::ostream* os) { *os << c.name; }
};

class ReactiveCollectionBadIndex : public testing::TestWithParam<BadIndexCase> {};

TEST_P(ReactiveCollectionBadIndex, ThrowsAndAnnouncesNothing) {
    ReactiveCollection<std::string> collection{"a", "b"};
    CollectionLog events(collection);
    const auto& c = GetParam();
    if (c.insert) {
        EXPECT_THROW(collection.Insert(c.index, "x"), Engine::ArgumentOutOfRangeException);
    } else {
        EXPECT_THROW(collection.RemoveAt(c.index), Engine::ArgumentOutOfRangeException);
        EXPECT_THROW((void)collection[c.index], Engine::ArgumentOutOfRangeException);
    }
    EXPECT_TRUE(events.log.empty());
    EXPECT_EQ(Items(collection), (std::vector<std::string>{"a", "b"}));
}

// With two items, index 2 is already out of range for RemoveAt and for reading, while the insert
// case uses 3 and so leaves inserting at the end out of the table.
INSTANTIATE_TEST_SUITE_P(Cases, ReactiveCollectionBadIndex,
                         testing::Values(BadIndexCase{"InsertNegative", -1, true}, BadIndexCase{"InsertPastEnd", 3, true},
                                         BadIndexCase{"RemoveNegative", -1, false},
                                         BadIndexCase{"RemoveAtEnd", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReactiveCollection, DisposeCompletesTheEventStreams) {
    ReactiveCollection<std::string> collection;
    CollectionLog events(collection);
    collection.Dispose();
    // The collection still stores items after Dispose, so the count becomes 1, but the completed
    // streams announce nothing.
    collection.Add("a");
    EXPECT_EQ(events.log, (Events{"add done", "remove done", "count done", "reset done"}));
    EXPECT_EQ(collection.Count(), 1);
}

}  // namespace
