/*
 * Stores typed values by key in a single SQLite table. Open checks the file, sets up the journal,
 * creates the table if the file is new and prepares the statements that later calls reuse. Setters
 * bind and run a statement through Impl and then report the key through Written; getters load the
 * row and let ExpectType compare it with the requested type. WriteTogether groups writes into one
 * transaction and holds back their reports until the commit. Apart from opening, closing and
 * asking whether it is open or where, calls need an open store and throw otherwise.
 */
#include "Engine/Storage/KeyValueStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <climits>
#include <limits>
#include <system_error>
#include <utility>

#include "Engine/Core/Exception.h"

namespace Engine {

namespace {

// Marks a database file as one of ours (stored in the file header), with its layout version.
constexpr int32_t kApplicationId = 0x53415645;
// CreateSchema writes this number as a literal, so the two must change together. Validate refuses
// a file with any other version.
constexpr int32_t kSchemaVersion = 1;

// The one table. A database written by this store holds exactly this statement in its
// schema; anything else is refused rather than guessed at.
#define KVS_CREATE_TABLE                                     \
    "CREATE TABLE entries ("                                 \
    "key TEXT PRIMARY KEY NOT NULL, "                        \
    "type INTEGER NOT NULL CHECK (type BETWEEN 0 AND 3), "   \
    "value"                                                  \
    ") WITHOUT ROWID"
// Validate compares this text with the one SQLite keeps for the table, character by character.
// Even a change of spacing would make existing stores be refused.
constexpr const char* kCreateTable = KVS_CREATE_TABLE;

// Owns one prepared statement for the life of the connection.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Finalising a null statement does nothing, so one that was never prepared needs no special
    // case.
    ~Statement() { sqlite3_finalize(_stmt); }

    sqlite3_stmt* Get() const noexcept { return _stmt; }
    sqlite3_stmt** Out() noexcept { return &_stmt; }

private:
    sqlite3_stmt* _stmt = nullptr;
};

// Resets a cached statement and drops its bindings when a call is done with it, so the
// next call finds it ready and no bound text outlives the call.
class StatementUse {
public:
    explicit StatementUse(const Statement& statement) : _stmt(statement.Get()) {}
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    // Runs on exceptions too, so a failed step does not leave the cached statement busy. Outside a
    // transaction the reset also ends the read that a select began.
    ~StatementUse() {
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
    }
    sqlite3_stmt* operator*() const noexcept { return _stmt; }

private:
    sqlite3_stmt* _stmt;
};

// A copy of one row, needed because SQLite's column pointers end with the statement's reset. The
// type is what the row claims to hold and storageClass is what SQLite really holds; ExpectType
// compares the two.
struct StoredValue {
    ValueType type = ValueType::Int;
    int storageClass = SQLITE_NULL;  // how the database holds the value
    bool isNull = false;
    int64_t integer = 0;
    double real = 0.0;
    std::string text;
};

// SQLite's bind calls used here take the length as an int, so a larger size would be cut or turn
// negative in the cast. A length of exactly INT_MAX still passes.
int CheckedLength(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        throw ArgumentOutOfRangeException("A save key or value is too long for the store.");
    }
    return static_cast<int>(text.size());
}

}  // namespace

std::string_view ToString(ValueType type) {
    switch (type) {
        case ValueType::Int: return "int";
        case ValueType::Long: return "long";
        case ValueType::Float: return "float";
        case ValueType::String: return "string";
    }
    // Reached only by a number outside the enumeration.
    return "unknown";
}

// The open connection and its cached statements. KeyValueStore receives it only after every step
// of Open has succeeded.
struct KeyValueStore::Impl {
    std::filesystem::path path;
    sqlite3* db = nullptr;
    Statement select;
    Statement upsert;
    Statement remove;
    Statement removeAll;
    Statement rename;
    bool inTransaction = false;  // inside WriteTogether

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    // sqlite3_close_v2 keeps the connection until the cached statements, finalised right
    // after this body, are gone; then it closes the file.
    ~Impl() { sqlite3_close_v2(db); }

    [[noreturn]] void Fail(std::string_view what) const {
        std::string message = fmt::format("Save store '{}': {}: {}", path.string(), what,
                                          db != nullptr ? sqlite3_errmsg(db) : "out of memory");
        // The low byte of an extended result code is its primary code: 779, a damaged index, gives
        // 11, which is SQLITE_CORRUPT. Without the mask such cases would be thrown as plain
        // IOException. A null handle means SQLite could not allocate the connection.
        const int code = db != nullptr ? (sqlite3_errcode(db) & 0xff) : SQLITE_NOMEM;
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) throw SaveStoreDamagedException(std::move(message));
        throw IOException(std::move(message));
    }

    // Used while checking a file on opening, where any SQLite error counts as a reason not to
    // accept it.
    [[noreturn]] void Refuse(std::string_view reason) const {
        throw SaveStoreDamagedException(fmt::format("Save store '{}' is damaged or not a save store ({}); the file was left as it is.",
                                      path.string(), reason));
    }

    // The persistent flag tells SQLite that the statement will be kept and reused for a long time.
    void Prepare(Statement& statement, const char* sql) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement.Out(), nullptr) != SQLITE_OK) {
            Fail("preparing a statement");
        }
    }

    // Runs a statement of constant text that yields at most one row and returns its first
    // column as an integer (0 when there is no row). Used only while opening.
    int64_t QueryInteger(const char* sql) {
        Statement statement;
        if (sqlite3_prepare_v2(db, sql, -1, statement.Out(), nullptr) != SQLITE_OK) Refuse(sqlite3_errmsg(db));
        const int rc = sqlite3_step(statement.Get());
        if (rc == SQLITE_ROW) return sqlite3_column_int64(statement.Get(), 0);
        if (rc != SQLITE_DONE) Refuse(sqlite3_errmsg(db));
        return 0;
    }

    // No row gives none, while a row whose column is NULL gives an empty string. Validate relies
    // on this to notice a missing table.
    std::optional<std::string> QueryText(const char* sql) {
        Statement statement;
        if (sqlite3_prepare_v2(db, sql, -1, statement.Out(), nullptr) != SQLITE_OK) Refuse(sqlite3_errmsg(db));
        const int rc = sqlite3_step(statement.Get());
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.Get(), 0));
            return text != nullptr ? std::string(text) : std::string();
        }
        if (rc != SQLITE_DONE) Refuse(sqlite3_errmsg(db));
        return std::nullopt;
    }

    // Reads only, so that a file we refuse is never written to.
    // Returns true when the file holds no database yet.
    bool Validate() {
        {
            Statement check;
            // The full check: the quick one passes a table whose rows are out of key order,
            // where a lookup then finds a stale row and a value just written reads back
            // as the old one. A save store is small, so the full check costs little.
            if (sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, check.Out(), nullptr) != SQLITE_OK) {
                Refuse(sqlite3_errmsg(db));
            }
            // The check answers with a row saying "ok" or describing a problem; the argument 1
            // stops it at the first one.
            const int rc = sqlite3_step(check.Get());
            if (rc != SQLITE_ROW) Refuse(sqlite3_errmsg(db));
            const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
            const std::string text = verdict != nullptr ? verdict : "";
            if (text != "ok") Refuse("integrity check: " + text);
        }
        const int64_t applicationId = QueryInteger("PRAGMA application_id");
        const int64_t schemaVersion = QueryInteger("PRAGMA user_version");
        const int64_t objectCount = QueryInteger("SELECT count(*) FROM sqlite_schema");
        // A file just created by SQLite has zero in all three. A database of another program that
        // never set an application id has tables, so it does not pass as new and is refused below.
        if (applicationId == 0 && schemaVersion == 0 && objectCount == 0) return true;

        if (applicationId != kApplicationId) Refuse("unknown application id");
        if (schemaVersion != kSchemaVersion) Refuse(fmt::format("unknown layout version {}", schemaVersion));
        const auto table = QueryText("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'entries'");
        if (!table || *table != kCreateTable) Refuse("unknown table layout");
        return false;
    }

    // Must run after Validate, because switching the journal mode can write to the file.
    void Configure() {
        Statement journal;
        if (sqlite3_prepare_v2(db, "PRAGMA journal_mode = WAL", -1, journal.Out(), nullptr) != SQLITE_OK ||
            sqlite3_step(journal.Get()) != SQLITE_ROW) {
            Fail("switching to the write-ahead journal");
        }
        // SQLite answers with the mode now in force and may keep the old one without an error, so
        // the step's success alone proves nothing.
        const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.Get(), 0));
        if (mode == nullptr || std::string_view(mode) != "wal") {
            throw IOException(fmt::format("Save store '{}': the file system does not support the write-ahead journal",
                                          path.string()));
        }
        // In write-ahead mode this syncs the journal at each commit, so a committed write survives
        // a power loss.
        if (sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
            Fail("setting full synchronisation");
        }
    }

    // The table and both numbers are written in one transaction. An interruption leaves either an
    // empty database, which Validate again takes as new, or a complete store.
    void CreateSchema() {
        // The numbers are kApplicationId (0x53415645) and kSchemaVersion.
        static constexpr const char* script =
            "BEGIN IMMEDIATE;" KVS_CREATE_TABLE ";"
            "PRAGMA application_id = 1396790853;"
            "PRAGMA user_version = 1;"
            "COMMIT;";
        if (sqlite3_exec(db, script, nullptr, nullptr, nullptr) != SQLITE_OK) {
            // Copied first, because the rollback replaces the connection's error message.
            const std::string message = sqlite3_errmsg(db);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw IOException(fmt::format("Save store '{}': creating the store: {}", path.string(), message));
        }
    }

    // The key is parameter 1 in each statement that has one. SQLITE_STATIC makes SQLite use the
    // caller's bytes without copying, so the key must stay alive until the StatementUse of the
    // calling method ends.
    void BindKey(sqlite3_stmt* stmt, std::string_view key) {
        if (sqlite3_bind_text(stmt, 1, key.data(), CheckedLength(key), SQLITE_STATIC) != SQLITE_OK) {
            Fail("binding a key");
        }
    }

    // Writes one value in its own transaction. bindValue binds parameter 3.
    template <class BindValue>
    void Store(std::string_view key, ValueType type, BindValue&& bindValue) {
        const StatementUse use(upsert);
        BindKey(*use, key);
        if (sqlite3_bind_int(*use, 2, static_cast<int>(type)) != SQLITE_OK || bindValue(*use) != SQLITE_OK) {
            Fail(fmt::format("binding the value of '{}'", key));
        }
        // Outside WriteTogether this step commits by itself; inside, the write joins the open
        // transaction.
        if (sqlite3_step(*use) != SQLITE_DONE) Fail(fmt::format("writing '{}'", key));
    }

    // Returns none for a missing key. It does not look at the type the caller wants, so TypeOf can
    // use it as well as the getters.
    std::optional<StoredValue> Load(std::string_view key) {
        const StatementUse use(select);
        BindKey(*use, key);
        const int rc = sqlite3_step(*use);
        if (rc == SQLITE_DONE) return std::nullopt;
        if (rc != SQLITE_ROW) Fail(fmt::format("reading '{}'", key));

        const int typeCode = sqlite3_column_int(*use, 0);
        // Tested before the cast, so that the switch below meets only known types.
        if (typeCode < 0 || typeCode > static_cast<int>(ValueType::String)) {
            Fail(fmt::format("'{}' holds a value of unknown type {}", key, typeCode));
        }
        StoredValue value;
        value.type = static_cast<ValueType>(typeCode);
        // Read before the value itself, since the column functions may convert the value and its
        // storage class is then undefined.
        value.storageClass = sqlite3_column_type(*use, 1);
        value.isNull = value.storageClass == SQLITE_NULL;
        switch (value.type) {
            case ValueType::Int:
            case ValueType::Long: value.integer = sqlite3_column_int64(*use, 1); break;
            case ValueType::Float: value.real = sqlite3_column_double(*use, 1); break;
            case ValueType::String: {
                // Taking the bytes with their length keeps text that contains zero characters
                // whole. Empty text gives a null pointer here and leaves value.text empty.
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(*use, 1));
                const int length = sqlite3_column_bytes(*use, 1);
                if (bytes != nullptr) value.text.assign(bytes, static_cast<std::size_t>(length));
                break;
            }
        }
        return value;
    }

    void Execute(const char* sql, std::string_view what) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(what);
    }

    // Fails on the primary key if the target key exists, so MoveKey deletes that one first. A
    // missing source changes no row and is not an error.
    void Move(std::string_view from, std::string_view to) {
        const StatementUse use(rename);
        BindKey(*use, from);
        if (sqlite3_bind_text(*use, 2, to.data(), CheckedLength(to), SQLITE_STATIC) != SQLITE_OK) Fail("binding a key");
        if (sqlite3_step(*use) != SQLITE_DONE) Fail(fmt::format("moving '{}' to '{}'", from, to));
    }

    // Deleting a key that does not exist succeeds. The statement that removes all rows has no
    // parameter, hence bindKey.
    void Delete(const Statement& statement, std::string_view key, bool bindKey) {
        const StatementUse use(statement);
        if (bindKey) BindKey(*use, key);
        if (sqlite3_step(*use) != SQLITE_DONE) Fail(bindKey ? fmt::format("deleting '{}'", key) : "deleting all keys");
    }
};

namespace {

// Tells two failures apart: asking for another type than the stored one is an invalid operation,
// while a row whose value does not fit its own type is a format error. Nothing is widened, so
// reading an int key as long throws.
void ExpectType(const StoredValue& value, std::string_view key, ValueType requested) {
    if (value.type != requested) {
        throw InvalidOperationException(fmt::format("The save key '{}' holds a {} value and cannot be read as {}.", key,
                                                    ToString(value.type), ToString(requested)));
    }
    // What this store writes: integers for int and long, a real (or NULL for a NaN) for float, text
    // for string. Anything else was put there by something else.
    bool readable = false;
    switch (value.type) {
        case ValueType::Int:
            // The range matters because GetInt narrows to 32 bits: a row marked int that holds
            // 3000000000 is reported as damaged instead of being returned as a negative number.
            readable = value.storageClass == SQLITE_INTEGER && value.integer >= std::numeric_limits<int32_t>::min() &&
                       value.integer <= std::numeric_limits<int32_t>::max();
            break;
        case ValueType::Long: readable = value.storageClass == SQLITE_INTEGER; break;
        // A whole number held as an integer is accepted too, as Load has already read it as a
        // double.
        case ValueType::Float:
            readable = value.storageClass == SQLITE_FLOAT || value.storageClass == SQLITE_NULL ||
                       value.storageClass == SQLITE_INTEGER;
            break;
        case ValueType::String: readable = value.storageClass == SQLITE_TEXT; break;
    }
    if (!readable) {
        throw FormatException(fmt::format("The save key '{}' holds a damaged {} value.", key, ToString(value.type)));
    }
}

}  // namespace

KeyValueStore::KeyValueStore() = default;

KeyValueStore::KeyValueStore(const std::filesystem::path& path) { Open(path); }

// The destructor and the moves are defined here because they need the complete Impl.
KeyValueStore::~KeyValueStore() = default;
KeyValueStore::KeyValueStore(KeyValueStore&& other) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&& other) noexcept = default;

// Builds the new connection aside and installs it last. If any step throws, a store that was
// already open stays in use.
void KeyValueStore::Open(const std::filesystem::path& path) {
    if (path.empty()) throw ArgumentException("The save store needs a file path.");

    auto impl = std::make_unique<Impl>();
    impl->path = path;

    if (path.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        if (error) {
            throw IOException(
                fmt::format("Save store '{}': cannot create its folder: {}", path.string(), error.message()));
        }
    }

    const int rc = sqlite3_open_v2(path.c_str(), &impl->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually gives a handle even when opening fails. Fail reads the message from it, and
    // the Impl destructor closes it.
    if (rc != SQLITE_OK) impl->Fail("opening the file");
    sqlite3_extended_result_codes(impl->db, 1);

    // The order matters: the file is checked before anything may write to it, and the table is
    // created once the journal and synchronisation are set.
    const bool fresh = impl->Validate();
    impl->Configure();
    if (fresh) impl->CreateSchema();

    // Preparing needs the entries table to exist, so these calls come after CreateSchema.
    impl->Prepare(impl->select, "SELECT type, value FROM entries WHERE key = ?1");
    // The type is replaced together with the value, so a key may change its type: SetInt followed
    // by SetString leaves a string.
    impl->Prepare(impl->upsert,
                  "INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3) "
                  "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
    impl->Prepare(impl->remove, "DELETE FROM entries WHERE key = ?1");
    impl->Prepare(impl->removeAll, "DELETE FROM entries");
    impl->Prepare(impl->rename, "UPDATE entries SET key = ?2 WHERE key = ?1");

    // A connection from an earlier Open is closed here.
    _impl = std::move(impl);
}

// Closing a store that is not open does nothing.
void KeyValueStore::Close() noexcept { _impl.reset(); }

bool KeyValueStore::IsOpen() const noexcept { return _impl != nullptr; }

// Gives an empty path when closed. The reference to an open store's path ends with Close or the
// next successful Open.
const std::filesystem::path& KeyValueStore::Path() const noexcept {
    static const std::filesystem::path none;
    return _impl ? _impl->path : none;
}

KeyValueStore::Impl& KeyValueStore::Require() const {
    if (!_impl) throw ObjectDisposedException("The save store is not open.");
    return *_impl;
}

void KeyValueStore::SetInt(std::string_view key, int32_t value) {
    Require().Store(key, ValueType::Int, [value](sqlite3_stmt* stmt) { return sqlite3_bind_int(stmt, 3, value); });
    // Store throws when the write fails, so the observer does not hear of a failed write. The
    // other setters follow the same order.
    Written(key);
}

void KeyValueStore::SetLong(std::string_view key, int64_t value) {
    Require().Store(key, ValueType::Long,
                         [value](sqlite3_stmt* stmt) { return sqlite3_bind_int64(stmt, 3, value); });
    Written(key);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    // The database keeps a NaN as NULL; Load turns NULL back into a NaN.
    Require().Store(key, ValueType::Float,
                         [value](sqlite3_stmt* stmt) { return sqlite3_bind_double(stmt, 3, value); });
    Written(key);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    const int length = CheckedLength(value);
    Require().Store(key, ValueType::String, [value, length](sqlite3_stmt* stmt) {
        // An empty view may have no data pointer; SQLite would store that as NULL.
        return sqlite3_bind_text(stmt, 3, value.empty() ? "" : value.data(), length, SQLITE_STATIC);
    });
    Written(key);
}

// The default stands in only for a missing key; a key of another type or with a damaged value
// throws. The other getters do the same.
int32_t KeyValueStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const auto value = Require().Load(key);
    if (!value) return defaultValue;
    ExpectType(*value, key, ValueType::Int);
    return static_cast<int32_t>(value->integer);
}

int64_t KeyValueStore::GetLong(std::string_view key, int64_t defaultValue) const {
    const auto value = Require().Load(key);
    if (!value) return defaultValue;
    ExpectType(*value, key, ValueType::Long);
    return value->integer;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto value = Require().Load(key);
    if (!value) return defaultValue;
    ExpectType(*value, key, ValueType::Float);
    // Load reads a NULL as 0.0, so only isNull tells a stored NaN from a stored zero.
    if (value->isNull) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(value->real);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto value = Require().Load(key);
    if (!value) return std::string(defaultValue);
    ExpectType(*value, key, ValueType::String);
    return std::move(value->text);
}

// Also true for a damaged value, since its contents are not checked against its type here.
bool KeyValueStore::HasKey(std::string_view key) const { return TypeOf(key).has_value(); }

std::optional<ValueType> KeyValueStore::TypeOf(std::string_view key) const {
    const auto value = Require().Load(key);
    if (!value) return std::nullopt;
    return value->type;
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto& impl = Require();
    impl.Delete(impl.remove, key, true);
    // Reported even when the key did not exist.
    Written(key);
}

// Replaces the value under the target key and keeps the type of the moved one. The delete and the
// rename share a transaction, so an interruption cannot lose the target while the source is still
// unmoved.
void KeyValueStore::MoveKey(std::string_view from, std::string_view to) {
    auto& impl = Require();
    // Going on with equal keys would delete the very value to be moved.
    if (from == to) return;
    WriteTogether([&] {
        // Without a source the target keeps its value and nothing is reported.
        if (!impl.Load(from)) return;
        impl.Delete(impl.remove, to, true);
        impl.Move(from, to);
        Written(from);
        Written(to);
    });
}

// A nested call joins the transaction already open, so MoveKey works inside a larger group. An
// exception from a nested call undoes nothing by itself; the rollback comes when it leaves the
// outermost call.
void KeyValueStore::WriteTogether(const std::function<void()>& writes) {
    auto& impl = Require();
    if (impl.inTransaction) {
        writes();
        return;
    }
    impl.Execute("BEGIN IMMEDIATE", "starting a transaction");
    // Set only once the transaction has begun, so a failed start does not leave the store
    // believing it is inside one.
    impl.inTransaction = true;
    _pendingWrites.clear();
    try {
        writes();
    } catch (...) {
        impl.inTransaction = false;
        _pendingWrites.clear();
        // The result is ignored so that the caller sees the exception from its own writes.
        sqlite3_exec(impl.db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    impl.inTransaction = false;
    // A failed commit may leave the transaction open, so it is rolled back and the held reports
    // are dropped.
    if (sqlite3_exec(impl.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(impl.db);
        sqlite3_exec(impl.db, "ROLLBACK", nullptr, nullptr, nullptr);
        _pendingWrites.clear();
        throw IOException(fmt::format("Save store '{}': committing a transaction: {}", impl.path.string(), message));
    }
    // Taken into a local first, because the observer may write to the store and start another
    // WriteTogether, which clears _pendingWrites. The data is committed by now, so an exception
    // from the observer undoes nothing.
    auto committed = std::move(_pendingWrites);
    _pendingWrites.clear();
    if (_writeObserver) {
        // Keys are reported in the order of writing, and one written twice is reported twice.
        for (const auto& key : committed) _writeObserver(key);
    }
}

// Reports at once outside a transaction and holds the key back inside one, so the observer does
// not hear of writes that are rolled back. Without an observer nothing is held.
void KeyValueStore::Written(std::string_view key) {
    if (!_writeObserver) return;
    if (_impl && _impl->inTransaction) {
        _pendingWrites.emplace_back(key);
    } else {
        _writeObserver(key);
    }
}

void KeyValueStore::DeleteAll() {
    auto& impl = Require();
    impl.Delete(impl.removeAll, {}, false);
    // One report stands for the whole clearing, however many rows were removed.
    Written("");
}

}  // namespace Engine
