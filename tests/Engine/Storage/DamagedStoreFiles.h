/*
 * Builds damaged store files for the storage tests. For four of the six kinds of damage,
 * DamageStoreFile first lets WriteManyPages fill and close a real store, then reads the whole file
 * into a string, changes or cuts it and writes it back. The other two kinds produce a file that
 * never was a store. StoreFileDamages pairs the kinds with printable names so that a test can loop
 * over them.
 */
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "Engine/Storage/KeyValueStore.h"

namespace Testing {

inline std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Ways a store file gets damaged from outside the store.
enum class StoreFileDamage { GarbageBytes, ForeignDatabase, Truncated, TruncatedHeader, RandomPages, ZeroedFirstPage };

struct StoreFileDamageCase {
    const char* name;
    StoreFileDamage damage;
};

inline const std::vector<StoreFileDamageCase>& StoreFileDamages() {
    static const std::vector<StoreFileDamageCase> cases = {
        {"GarbageBytes", StoreFileDamage::GarbageBytes},   {"ForeignDatabase", StoreFileDamage::ForeignDatabase},
        {"Truncated", StoreFileDamage::Truncated},         {"TruncatedHeader", StoreFileDamage::TruncatedHeader},
        {"RandomPages", StoreFileDamage::RandomPages},     {"ZeroedFirstPage", StoreFileDamage::ZeroedFirstPage},
    };
    return cases;
}

// A store of several pages, closed, with its journal checkpointed into the file.
inline void WriteManyPages(const std::filesystem::path& file) {
    Engine::KeyValueStore store(file);
    for (int i = 0; i < 300; ++i) store.SetString("key_" + std::to_string(i), std::string(100, 'v'));
}

// Damages the store file (written first when the damage needs one); seed picks the pages.
inline void DamageStoreFile(const std::filesystem::path& file, StoreFileDamage damage, uint32_t seed = 1) {
    constexpr std::size_t page = 4096;
    switch (damage) {
        case StoreFileDamage::GarbageBytes: {
            std::string garbage;
            // 131 is odd, so the low byte runs through all 256 values before it repeats. It starts
            // 7, 138, 13, which is not how an SQLite file begins.
            for (int i = 0; i < 5000; ++i) garbage.push_back(static_cast<char>((i * 131 + 7) & 0xFF));
            WriteFileBytes(file, garbage);
            break;
        }
        case StoreFileDamage::ForeignDatabase: {
            // A sound database, but written by someone else.
            sqlite3* db = nullptr;
            // Expects no file at this path yet: an existing database would be opened and gain the
            // table instead.
            sqlite3_open(file.c_str(), &db);
            sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER)", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            break;
        }
        case StoreFileDamage::Truncated: {
            WriteManyPages(file);
            std::string bytes = ReadFileBytes(file);
            // The extra 100 bytes put the cut inside a page: 40960 bytes become 20580, which is
            // five pages and a fragment.
            WriteFileBytes(file, bytes.substr(0, bytes.size() / 2 + 100));
            break;
        }
        case StoreFileDamage::TruncatedHeader: {
            WriteManyPages(file);
            // An SQLite header is 100 bytes long, so 60 bytes end in the middle of it.
            WriteFileBytes(file, ReadFileBytes(file).substr(0, 60));
            break;
        }
        case StoreFileDamage::RandomPages: {
            WriteManyPages(file);
            std::string bytes = ReadFileBytes(file);
            std::mt19937 random(seed);
            const std::size_t pages = bytes.size() / page;
            for (int n = 0; n < 3; ++n) {
                // Needs at least two pages, or the modulus is zero. With ten pages the index runs
                // from 1 to 9. The same page may come up again, so between one and three pages
                // change.
                const std::size_t at = 1 + random() % (pages - 1);  // the header page stays
                for (std::size_t i = at * page; i < (at + 1) * page; ++i) bytes[i] = static_cast<char>(random());
            }
            WriteFileBytes(file, bytes);
            break;
        }
        case StoreFileDamage::ZeroedFirstPage: {
            WriteManyPages(file);
            std::string bytes = ReadFileBytes(file);
            for (std::size_t i = 0; i < page; ++i) bytes[i] = 0;
            WriteFileBytes(file, bytes);
            break;
        }
    }
}

}  // namespace Testing
