// Round trip of a 20-field record through JSON text: write, read, and both.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Serialization/Json.h"

namespace {

using Engine::FieldTable;

// The defaults are the test data, so a fresh record is ready to write. They mix integer widths,
// fractions, text, nested values and lists to reach different paths of the JSON code.
struct Record20 {
    int32_t id = 1234;
    int64_t createdAt = 1767225600000;
    // Above 2^53, so a reader that went through double would lose the low digits.
    int64_t flags = 0x3FFFFFFFFFFFFFFF;
    // Above the largest int64_t, 9223372036854775807, so it fits only when handled as unsigned.
    uint64_t seed = 18446744073709551557ull;
    int32_t level = 42;
    int32_t score = -98765;
    int16_t slot = 7;
    bool cleared = true;
    bool tutorial = false;
    float volume = 0.8f;
    float ratio = 0.3333f;
    double playTime = 12345.678901;
    std::string name = "player one";
    std::string stage = "Stage/Area1";
    std::string locale = "ja";
    Engine::Vector3 position{1.5f, -2.25f, 10.0f};
    Engine::Color tint{0.2f, 0.4f, 0.6f, 1.0f};
    std::vector<int32_t> items{1, 2, 3, 5, 8, 13, 21, 34};
    std::vector<std::string> tags{"a", "bb", "ccc"};
    int32_t version = 3;

    // Ties each JSON name to its member. A new member must be added here too, or it takes no part
    // in the round trip.
    static void DescribeFields(FieldTable<Record20>& t) {
        t.Field("id", &Record20::id);
        t.Field("createdAt", &Record20::createdAt);
        t.Field("flags", &Record20::flags);
        t.Field("seed", &Record20::seed);
        t.Field("level", &Record20::level);
        t.Field("score", &Record20::score);
        t.Field("slot", &Record20::slot);
        t.Field("cleared", &Record20::cleared);
        t.Field("tutorial", &Record20::tutorial);
        t.Field("volume", &Record20::volume);
        t.Field("ratio", &Record20::ratio);
        t.Field("playTime", &Record20::playTime);
        t.Field("name", &Record20::name);
        t.Field("stage", &Record20::stage);
        t.Field("locale", &Record20::locale);
        t.Field("position", &Record20::position);
        t.Field("tint", &Record20::tint);
        t.Field("items", &Record20::items);
        t.Field("tags", &Record20::tags);
        t.Field("version", &Record20::version);
    }
};

void BM_ToJson(benchmark::State& state) {
    Record20 record;
    for (auto _ : state) {
        std::string text = Engine::Json::ToJson(record);
        // Keeps the compiler from dropping a text that nothing else reads.
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ToJson);

void BM_FromJson(benchmark::State& state) {
    // Built once outside the loop, so only reading is timed.
    const std::string text = Engine::Json::ToJson(Record20{});
    for (auto _ : state) {
        Record20 record = Engine::Json::FromJson<Record20>(text);
        benchmark::DoNotOptimize(record);
    }
    // Gives a rate in bytes of JSON read: 1000 passes over a 500-byte text count as 500000 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FromJson);

void BM_RoundTrip(benchmark::State& state) {
    Record20 record;
    for (auto _ : state) {
        // The result becomes the next input, so any value changed by one pass is carried into the
        // following ones.
        record = Engine::Json::FromJson<Record20>(Engine::Json::ToJson(record));
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_RoundTrip);

}  // namespace

BENCHMARK_MAIN();
