#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Exception.h"

namespace Engine {

// The store's file is damaged: it is not a database, fails its integrity check, holds tables this
// store did not write, or the database found it corrupt while reading or writing.
ENGINE_DECLARE_EXCEPTION(SaveStoreDamagedException, IOException, "The save store file is damaged.")

// The type a value was stored with.
enum class ValueType : int32_t { Int = 0, Long = 1, Float = 2, String = 3 };

// "int", "long", "float" or "string".
std::string_view ToString(ValueType type);

// The save store: typed values (int, long, float, string) under case-sensitive string
// keys, kept in one SQLite database file.
//
// Durability: every set and delete is its own transaction and is on disk when the call
// returns (write-ahead journal, full synchronisation), so a process killed at any point
// keeps every change whose call had returned.
//
// Types: a key holds one value of one type. Reading it as another type throws
// InvalidOperationException naming the key and both types. Setting it with another type
// replaces the old value and its type. A value this store could not have written (an int
// outside 32 bits, a NULL, a value held in another form than its type's) throws
// FormatException naming the key when read; TypeOf, HasKey and MoveKey still see it.
//
// Damage: a file that is not a database, fails its integrity check, or holds tables this
// store did not write is refused with a SaveStoreDamagedException (an IOException) naming
// the file; the file is left exactly as it was, never replaced or deleted (OpenOrSetAside,
// SaveStoreRecovery.h, moves it aside and starts anew). Failures of the database while
// reading or writing raise IOException; SaveStoreDamagedException when it finds the file
// corrupt.
//
// A store is movable, not copyable. A default-constructed, closed or moved-from store
// throws ObjectDisposedException from every value operation. Main thread only.
class KeyValueStore {
public:
    KeyValueStore();
    // Opens (or creates, with its folders) the store at path; see Open.
    explicit KeyValueStore(const std::filesystem::path& path);
    ~KeyValueStore();

    KeyValueStore(KeyValueStore&& other) noexcept;
    KeyValueStore& operator=(KeyValueStore&& other) noexcept;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens the file at path, creating the missing folders and an empty store when it
    // does not exist. On success any store opened before is closed; on failure
    // (IOException) the store keeps what it had open.
    void Open(const std::filesystem::path& path);
    // Closes the file; does nothing when already closed.
    void Close() noexcept;
    bool IsOpen() const noexcept;
    // The file of the open store; empty when closed.
    const std::filesystem::path& Path() const noexcept;

    void SetInt(std::string_view key, int32_t value);
    void SetLong(std::string_view key, int64_t value);
    // Every float comes back bit for bit, except that any NaN comes back as the quiet NaN.
    void SetFloat(std::string_view key, float value);
    // The bytes are kept as given (embedded zero bytes included).
    void SetString(std::string_view key, std::string_view value);

    // The stored value, or defaultValue when the key is absent.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    int64_t GetLong(std::string_view key, int64_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    // The type the key's value was stored with; none when the key is absent.
    std::optional<ValueType> TypeOf(std::string_view key) const;

    // Removes the key and its value; does nothing when the key is absent.
    void DeleteKey(std::string_view key);
    // Removes every key.
    void DeleteAll();

    // Moves the value under from, exactly as stored and with its type, to the key to (replacing
    // what to held), in one transaction; does nothing when from is absent.
    void MoveKey(std::string_view from, std::string_view to);

    // Runs writes, which sets and deletes keys of this store, as one transaction: when the call
    // returns every change is on disk; when writes throws (or the commit fails) none is, and the
    // failure goes on to the caller. A call made inside writes joins the same transaction.
    void WriteTogether(const std::function<void()>& writes);

    // Told the key of every write once it is on disk: a set, a delete, both keys of a move
    // (from, then to), and "" for DeleteAll. Writes inside WriteTogether are told after the
    // commit, in their order; a transaction that fails tells nothing. One observer at a time;
    // an empty one removes it. The observer must not write to this store.
    using WriteObserver = std::function<void(std::string_view key)>;
    void SetWriteObserver(WriteObserver observer) { _writeObserver = std::move(observer); }

private:
    struct Impl;
    // The open connection; throws ObjectDisposedException when closed.
    Impl& Require() const;

    void Written(std::string_view key);

    std::unique_ptr<Impl> _impl;
    WriteObserver _writeObserver;
    std::vector<std::string> _pendingWrites;  // told at the commit of the running transaction
};

}  // namespace Engine
