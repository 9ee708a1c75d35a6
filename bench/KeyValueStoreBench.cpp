// Cost of one durable write to the save store (its own transaction, synchronised to
// disk before the call returns), on a file under the system's temporary folder. Wall
// time is what counts here: the call waits for the disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Storage/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh folder, removed afterwards.
class BenchStore {
public:
    BenchStore()
        : _folder(fs::temp_directory_path() / ("kvstore-bench-" + std::to_string(::getpid()))),
          _store((_folder / "save.db")) {}
    ~BenchStore() {
        _store.Close();
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }
    Engine::KeyValueStore& Store() { return _store; }

private:
    fs::path _folder;
    Engine::KeyValueStore _store;
};

// The writes go round a small set of keys, as a game's settings and records do.
std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 16; ++i) keys.push_back("Key" + std::to_string(i));
    return keys;
}

void BM_SetIntDurable(benchmark::State& state) {
    BenchStore bench;
    const auto keys = Keys();
    int32_t i = 0;
    for (auto _ : state) {
        bench.Store().SetInt(keys[static_cast<std::size_t>(i) % keys.size()], i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetIntDurable)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SetString1KBDurable(benchmark::State& state) {
    BenchStore bench;
    const auto keys = Keys();
    std::string text(1024, 'a');
    int32_t i = 0;
    for (auto _ : state) {
        text[0] = static_cast<char>('a' + i % 26);
        bench.Store().SetString(keys[static_cast<std::size_t>(i) % keys.size()], text);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SetString1KBDurable)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
