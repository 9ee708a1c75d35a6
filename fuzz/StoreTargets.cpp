// The save store: whole files as found on a device, and values of any form under its keys.
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "Engine/Core/Exception.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Storage/SaveStoreRecovery.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"

namespace Fuzz {

namespace {

// StoreValues picks a key by index modulo the length of this table, so adding or reordering
// entries changes what existing inputs mean.
constexpr const char* kKeys[] = {"GameScore",  "Inventory", "CameraSaveKey", "TutorialProgress", "SaveDataKey",
                                 "ClearKey",   "AnswerKey", "BgmVolume",     "SeVolume",         "Reward",
                                 "Trophy",     "Review",    "OneDayBonus",   "LoastLoginDay",    "key_0"};

const std::filesystem::path& Folder() {
    Content();  // whose exit handler removes this folder too
    static const std::filesystem::path* folder = new std::filesystem::path(ScratchFolder("store"));
    return *folder;
}

// Deletes the contents but keeps the folder, which Folder() creates only once. That also takes
// away any side files SQLite left next to the database.
void Clear() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

// Every read the game makes, in every type: a value, or the store's refusal.
void ReadEverything(Engine::KeyValueStore& store) {
    for (const char* key : kKeys) {
        // Wraps one read at a time, so a refused read does not skip the ones after it. An
        // exception of neither type leaves ReadEverything.
        const auto refused = [&](auto&& read) {
            try {
                read();
            } catch (const Engine::InvalidOperationException&) {
            } catch (const Engine::FormatException&) {
            }
        };
        refused([&] { store.GetInt(key, 0); });
        refused([&] { store.GetLong(key, 0); });
        refused([&] { store.GetFloat(key, -1.0f); });
        refused([&] { store.GetString(key); });
        // Stands outside the wrapper: asking for the type is expected to work whatever value the
        // key holds.
        store.TypeOf(key);
    }
    store.MoveKey("GameScore", "GameScore_unreadable");
    // The key may hold a value of any form by now. Writing must replace it, and the trap reports a
    // store that does not give back what was just written.
    store.SetInt("ClearKey", 1);
    if (store.GetInt("ClearKey", 0) != 1) __builtin_trap();
}

}  // namespace

int StoreFile(const uint8_t* data, std::size_t size) {
    Clear();
    const auto file = Folder() / "SaveStore.db";
    {
        // The scope closes the stream, so the bytes have reached the file before the store opens
        // it.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Engine::KeyValueStore store;
    try {
        Engine::OpenOrSetAside(store, file, 0);
        ReadEverything(store);
    } catch (const Engine::SaveStoreDamagedException&) {
        // Found corrupt while reading: the next start moves it aside.
    }
    return 0;
}

// Each row: one byte of key index, one of type code, one of storage class, then the value's
// length (one byte) and bytes.
int StoreValues(const uint8_t* data, std::size_t size) {
    Clear();
    const auto file = Folder() / "SaveStore.db";
    { Engine::KeyValueStore create(file); }
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* put = nullptr;
    // Writes rows past the store's own setters, so that a type code can be paired with a value of
    // a different storage class.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)", -1, &put, nullptr);
    std::size_t at = 0;
    // Goes on while a four-byte header fits; a shorter tail is ignored. The length is cut to what
    // is left: with 10 bytes, at = 0 and a length byte of 200, the value gets 10 - 0 - 4 = 6 bytes
    // and at becomes 10.
    while (at + 4 <= size) {
        const char* key = kKeys[data[at] % std::size(kKeys)];
        const int type = data[at + 1] % 4;
        const int storage = data[at + 2] % 5;
        const std::size_t length = std::min<std::size_t>(data[at + 3], size - at - 4);
        const auto* bytes = data + at + 4;
        at += 4 + length;
        // SQLITE_STATIC means SQLite keeps the pointer without copying. The key literals and the
        // input buffer both outlive the step.
        sqlite3_bind_text(put, 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_int(put, 2, type);
        int64_t integer = 0;
        double real = 0;
        // Copying avoids an unaligned read. Values shorter than eight bytes leave the remaining
        // bytes zero, and longer ones are cut to eight.
        std::memcpy(&integer, bytes, std::min<std::size_t>(length, sizeof integer));
        std::memcpy(&real, bytes, std::min<std::size_t>(length, sizeof real));
        switch (storage) {
            case 0: sqlite3_bind_null(put, 3); break;
            case 1: sqlite3_bind_int64(put, 3, integer); break;
            case 2: sqlite3_bind_double(put, 3, real); break;
            case 3: sqlite3_bind_text(put, 3, reinterpret_cast<const char*>(bytes), static_cast<int>(length), SQLITE_STATIC); break;
            default: sqlite3_bind_blob(put, 3, bytes, static_cast<int>(length), SQLITE_STATIC); break;
        }
        sqlite3_step(put);
        // Makes the statement ready for the next row. Old bindings survive a reset, but all three
        // are bound again each time.
        sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    // The raw connection is closed before the store opens the same file.
    sqlite3_close(db);

    Engine::KeyValueStore store(file);
    ReadEverything(store);
    return 0;
}

}  // namespace Fuzz
