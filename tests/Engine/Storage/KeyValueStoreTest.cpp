/*
 * Checks what KeyValueStore promises about its SQLite file: values and types survive reopening,
 * wrong types and damaged content are refused, transactions apply whole or not at all, and
 * finished writes outlive a killed process. The fixture gives a test its own temporary folder and
 * a file path in it. Many tests write through one store, let its block end so that the file is
 * closed, and read through a second store, which shows what reached the disk. Some go around the
 * store, with raw SQL or changed bytes, to make content it would not write itself.
 */
#include "Engine/Storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "Engine/Core/Exception.h"

namespace fs = std::filesystem;
using Engine::KeyValueStore;
using Engine::ValueType;

namespace {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        // create_directory returns false when the folder already exists, for instance one left by
        // an earlier process with the same id. The loop then tries the next number, so an old
        // folder is never reused.
        for (;;) {
            _path = fs::temp_directory_path() /
                    ("kvstore-test-" + std::to_string(::getpid()) + "-" + std::to_string(_counter++));
            if (fs::create_directory(_path)) break;
        }
    }
    // A copy would name the same folder, and the first of the two to be destroyed would delete it
    // under the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code, a folder that cannot be removed does not throw out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    const fs::path& Path() const { return _path; }

private:
    // Shared by the whole process, so two folders alive at once get different names.
    static inline int _counter = 0;
    fs::path _path;
};

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    // Must stay declared before file, whose initializer calls folder.Path(); members are
    // initialized in the order of declaration.
    TempFolder folder;
    fs::path file = folder.Path() / "save.db";
};

// ---------------------------------------------------------------------------------------
// Every type comes back exactly, with its type, after the file was closed and reopened.

using StoredValue = std::variant<int32_t, int64_t, float, std::string>;

struct RoundTripCase {
    const char* name;
    StoredValue value;
    ValueType type;
};

// Lets GoogleTest print a case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const RoundTripCase& c) { return out << c.name; }

class KeyValueStoreRoundTrip : public KeyValueStoreTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(KeyValueStoreRoundTrip, ValueAndTypeSurviveClosingAndReopening) {
    const auto& c = GetParam();
    const std::string key = std::string("Key_") + c.name;
    {
        // This store lives in its own block so that its destructor closes the file before the
        // second store opens it.
        KeyValueStore store(file);
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The lambda is compiled once for each type in the variant, and if constexpr keeps
                // just the setter for that type. A plain if would compile all four calls for all
                // four types, and a string cannot be passed to SetInt.
                if constexpr (std::is_same_v<T, int32_t>) store.SetInt(key, v);
                if constexpr (std::is_same_v<T, int64_t>) store.SetLong(key, v);
                if constexpr (std::is_same_v<T, float>) store.SetFloat(key, v);
                if constexpr (std::is_same_v<T, std::string>) store.SetString(key, v);
            },
            c.value);
    }

    KeyValueStore store(file);
    EXPECT_TRUE(store.HasKey(key));
    EXPECT_EQ(store.TypeOf(key), c.type);
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) {
                // The default 7 is not among the tested values, so a lost key cannot pass as a
                // correct read.
                EXPECT_EQ(store.GetInt(key, 7), v);
            }
            if constexpr (std::is_same_v<T, int64_t>) {
                EXPECT_EQ(store.GetLong(key, 7), v);
            }
            if constexpr (std::is_same_v<T, std::string>) {
                EXPECT_EQ(store.GetString(key, "default"), v);
            }
            if constexpr (std::is_same_v<T, float>) {
                const float read = store.GetFloat(key, 7.0f);
                // NaN compares unequal to everything, itself included, and its exact bits are not
                // checked here.
                if (std::isnan(v)) {
                    EXPECT_TRUE(std::isnan(read));
                } else {
                    // Bit for bit, so that -0 and subnormals are told apart.
                    EXPECT_EQ(std::memcmp(&read, &v, sizeof v), 0) << read << " vs " << v;
                }
            }
        },
        c.value);
}

// The names serve as part of the key and as the test's suffix, so they must be unique and made of
// letters and digits. The string with embedded zeros passes its length of 4, because building it
// from the pointer alone would stop after "a". The large string is 1 << 20, or 1048576, bytes.
const RoundTripCase kRoundTripCases[] = {
    {"IntZero", int32_t{0}, ValueType::Int},
    {"IntMin", std::numeric_limits<int32_t>::min(), ValueType::Int},
    {"IntMax", std::numeric_limits<int32_t>::max(), ValueType::Int},
    {"LongMin", std::numeric_limits<int64_t>::min(), ValueType::Long},
    {"LongMax", std::numeric_limits<int64_t>::max(), ValueType::Long},
    {"LongUnixMillis", int64_t{1735689600123}, ValueType::Long},
    {"FloatMinusOne", -1.0f, ValueType::Float},
    {"FloatFraction", 0.1f, ValueType::Float},
    {"FloatNegativeZero", -0.0f, ValueType::Float},
    {"FloatSubnormal", std::numeric_limits<float>::denorm_min(), ValueType::Float},
    {"FloatMax", std::numeric_limits<float>::max(), ValueType::Float},
    {"FloatInfinity", std::numeric_limits<float>::infinity(), ValueType::Float},
    {"FloatNaN", std::numeric_limits<float>::quiet_NaN(), ValueType::Float},
    {"StringEmpty", std::string(), ValueType::String},
    {"StringJson", std::string(R"({"Score":12,"Names":["a","b"]})"), ValueType::String},
    {"StringUtf8", std::string("\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88"), ValueType::String},
    {"StringEmbeddedZero", std::string("a\0b\0", 4), ValueType::String},
    {"StringLarge", std::string(1 << 20, 'x'), ValueType::String},
};

INSTANTIATE_TEST_SUITE_P(AllTypes, KeyValueStoreRoundTrip, ::testing::ValuesIn(kRoundTripCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------

TEST_F(KeyValueStoreTest, OpenCreatesMissingFoldersAndAbsentKeysGiveTheDefault) {
    // Neither "a" nor "b" exists yet, so opening has to create two levels of folders.
    const fs::path nested = folder.Path() / "a" / "b" / "save.db";
    KeyValueStore store(nested);
    EXPECT_TRUE(fs::exists(nested));
    EXPECT_EQ(store.Path(), nested);

    // These lookups must not create the key either: the later calls still find it absent.
    EXPECT_FALSE(store.HasKey("Missing"));
    EXPECT_EQ(store.TypeOf("Missing"), std::nullopt);
    EXPECT_EQ(store.GetInt("Missing", -5), -5);
    EXPECT_EQ(store.GetLong("Missing", -6), -6);
    EXPECT_EQ(store.GetFloat("Missing", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("Missing", "none"), "none");
}

TEST_F(KeyValueStoreTest, KeysAreCaseSensitive) {
    KeyValueStore store(file);
    store.SetInt("Volume", 1);
    store.SetInt("volume", 2);
    EXPECT_EQ(store.GetInt("Volume", 0), 1);
    EXPECT_EQ(store.GetInt("volume", 0), 2);
    // A third spelling that was never written shows that lookup does not fold case.
    EXPECT_FALSE(store.HasKey("VOLUME"));
}

TEST_F(KeyValueStoreTest, ReadingAnotherTypeThrowsNamingTheKeyAndBothTypesAndKeepsTheValue) {
    KeyValueStore store(file);
    store.SetInt("AsInt", 1);
    store.SetLong("AsLong", 2);
    store.SetFloat("AsFloat", 3.0f);
    store.SetString("AsString", "4");

    struct Stored {
        const char* key;
        ValueType type;
    };
    const Stored stored[] = {{"AsInt", ValueType::Int},
                             {"AsLong", ValueType::Long},
                             {"AsFloat", ValueType::Float},
                             {"AsString", ValueType::String}};
    const ValueType readers[] = {ValueType::Int, ValueType::Long, ValueType::Float, ValueType::String};

    for (const auto& s : stored) {
        for (const auto reader : readers) {
            // Skips the matching reader, which leaves three wrong readers for each of the four
            // keys, twelve refused reads in all.
            if (reader == s.type) continue;
            SCOPED_TRACE(std::string(s.key) + " read as " + std::string(Engine::ToString(reader)));
            try {
                switch (reader) {
                    case ValueType::Int: store.GetInt(s.key, 0); break;
                    case ValueType::Long: store.GetLong(s.key, 0); break;
                    case ValueType::Float: store.GetFloat(s.key, 0); break;
                    case ValueType::String: store.GetString(s.key, ""); break;
                }
                // Reached when the getter returned normally; the macro records the failure and the
                // loop goes on with the next pair.
                ADD_FAILURE() << "no exception";
            } catch (const Engine::InvalidOperationException& e) {
                const std::string message = e.what();
                EXPECT_NE(message.find(s.key), std::string::npos) << message;
                EXPECT_NE(message.find(std::string(Engine::ToString(s.type))), std::string::npos) << message;
                EXPECT_NE(message.find(std::string(Engine::ToString(reader))), std::string::npos) << message;
            }
            // The refused read must not have converted or removed the entry, which the next reader
            // in the loop relies on.
            EXPECT_EQ(store.TypeOf(s.key), s.type);
        }
    }
}

TEST_F(KeyValueStoreTest, SettingAnotherTypeReplacesValueAndType) {
    {
        KeyValueStore store(file);
        store.SetInt("Record", 5);
        store.SetString("Record", "{}");
    }
    // Reading through a new store shows that the old integer row is gone from the file, not just
    // hidden by the first store.
    KeyValueStore store(file);
    EXPECT_EQ(store.TypeOf("Record"), ValueType::String);
    EXPECT_EQ(store.GetString("Record", "default"), "{}");
    EXPECT_THROW(store.GetInt("Record", 0), Engine::InvalidOperationException);
}

TEST_F(KeyValueStoreTest, DeleteKeyRemovesOnlyThatKeyAndDeleteAllRemovesEvery) {
    {
        KeyValueStore store(file);
        store.SetInt("BgmVolume", 1);
        store.SetFloat("SeVolume", 0.5f);
        store.SetString("GameScore", "{}");
        store.DeleteKey("BgmVolume");
        // Deleting a key that was never written must do nothing; an exception here would fail the
        // test.
        store.DeleteKey("NeverWritten");
    }
    {
        KeyValueStore store(file);
        EXPECT_FALSE(store.HasKey("BgmVolume"));
        EXPECT_EQ(store.GetInt("BgmVolume", -1), -1);
        EXPECT_EQ(store.GetFloat("SeVolume", -1.0f), 0.5f);
        // Clears the two remaining keys; the third store below checks that the clearing reached
        // the file.
        store.DeleteAll();
    }
    KeyValueStore store(file);
    EXPECT_FALSE(store.HasKey("SeVolume"));
    EXPECT_FALSE(store.HasKey("GameScore"));
    store.SetInt("BgmVolume", 3);  // still usable after clearing
    EXPECT_EQ(store.GetInt("BgmVolume", 0), 3);
}

TEST_F(KeyValueStoreTest, MovingKeepsTheOpenFileAndLeavesTheSourceClosed) {
    // Checked at compile time: a store that became copyable would stop the build.
    static_assert(!std::is_copy_constructible_v<KeyValueStore>);
    static_assert(!std::is_copy_assignable_v<KeyValueStore>);

    KeyValueStore first(file);
    first.SetInt("Key", 1);
    KeyValueStore second(std::move(first));
    EXPECT_EQ(second.GetInt("Key", 0), 1);
    EXPECT_FALSE(first.IsOpen());
    // The moved-from store must answer with an exception, not with the default, since a default
    // would look like an absent key.
    EXPECT_THROW(first.GetInt("Key", 0), Engine::ObjectDisposedException);
    EXPECT_THROW(first.SetInt("Key", 2), Engine::ObjectDisposedException);

    // Starts without a file, so the move assignment has to bring over the open one.
    KeyValueStore third;
    third = std::move(second);
    EXPECT_EQ(third.GetInt("Key", 0), 1);
    third.Close();
    // Closing by hand leads to the same exception as being moved from.
    EXPECT_THROW(third.HasKey("Key"), Engine::ObjectDisposedException);
}

// ---------------------------------------------------------------------------------------
// A damaged file is refused, named in the error, and left byte for byte as it was.

enum class Damage { GarbageBytes, ForeignDatabase, CorruptPage };

struct DamageCase {
    const char* name;
    Damage damage;
};

std::ostream& operator<<(std::ostream& out, const DamageCase& c) { return out << c.name; }

class KeyValueStoreDamage : public KeyValueStoreTest, public ::testing::WithParamInterface<DamageCase> {
protected:
    // The ASSERT macros need a function returning void and leave just this function when they
    // fail. Callers therefore check HasFatalFailure before they use the file.
    void MakeDamagedFile() {
        switch (GetParam().damage) {
            case Damage::GarbageBytes: {
                std::string garbage;
                for (int i = 0; i < 5000; ++i) garbage.push_back(static_cast<char>((i * 131 + 7) & 0xFF));
                WriteBytes(file, garbage);
                break;
            }
            case Damage::ForeignDatabase: {
                // A sound database, but written by someone else.
                sqlite3* db = nullptr;
                // The fixture's folder is new, so this creates the database rather than opening an
                // existing one.
                ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
                ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER)", nullptr, nullptr, nullptr),
                          SQLITE_OK);
                sqlite3_close(db);
                break;
            }
            case Damage::CorruptPage: {
                {
                    // Closed at the end of the block, before the bytes are read and changed behind
                    // SQLite's back.
                    KeyValueStore store(file);
                    for (int i = 0; i < 300; ++i) store.SetString("key_" + std::to_string(i), std::string(100, 'v'));
                }
                std::string bytes = ReadBytes(file);
                // More than 16384 bytes, so the range overwritten next lies wholly inside the file
                // and the index stays in bounds.
                ASSERT_GT(bytes.size(), 4u * 4096u);
                // Overwrites bytes 8192 to 12287, the third page if pages are 4096 bytes. The
                // file's header stays intact, so the damage cannot be noticed from the header
                // alone.
                for (std::size_t i = 2 * 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
                WriteBytes(file, bytes);
                break;
            }
        }
    }
};

TEST_P(KeyValueStoreDamage, OpenThrowsNamingThePathAndLeavesTheFileUnchanged) {
    MakeDamagedFile();
    if (HasFatalFailure()) return;
    // Taken before the open attempt, so that even a repair or a rewritten header would show as a
    // difference.
    const std::string before = ReadBytes(file);

    try {
        KeyValueStore store(file);
        ADD_FAILURE() << "no exception";
    } catch (const Engine::SaveStoreDamagedException& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadBytes(file), before);
}

TEST_P(KeyValueStoreDamage, FailedOpenKeepsTheStoreOpenBefore) {
    MakeDamagedFile();
    if (HasFatalFailure()) return;
    // A different file in the same folder, open and holding a value before the failed attempt.
    KeyValueStore store(folder.Path() / "good.db");
    store.SetInt("Key", 4);

    // Open must leave the current file in place until the new one has been accepted. EXPECT_THROW
    // also accepts exceptions derived from IOException.
    EXPECT_THROW(store.Open(file), Engine::IOException);
    EXPECT_EQ(store.Path(), folder.Path() / "good.db");
    EXPECT_EQ(store.GetInt("Key", 0), 4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeyValueStoreDamage,
                         ::testing::Values(DamageCase{"GarbageBytes", Damage::GarbageBytes},
                                           DamageCase{"ForeignDatabase", Damage::ForeignDatabase},
                                           DamageCase{"CorruptPage", Damage::CorruptPage}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// A child process writes keys and reports each one after its set has returned; it is
// killed without warning, and every reported key must be in the file.

bool ReadAll(int fd, void* buffer, std::size_t size) {
    auto* bytes = static_cast<char*>(buffer);
    // A pipe may deliver fewer bytes than asked for, so the loop goes on from where the last read
    // ended.
    while (size > 0) {
        const ssize_t n = ::read(fd, bytes, size);
        // Zero means that all write ends are closed and a negative value is an error. Either way
        // the buffer may be partly filled and must not be used.
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

TEST_F(KeyValueStoreTest, EverySetThatReturnedSurvivesTheProcessBeingKilled) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // Forked before this test opens a store, because an SQLite connection must not be carried
    // across a fork.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit or a signal, so it never returns into GoogleTest or runs the
    // fixture's destructor, which would delete the folder the parent still needs.
    if (child == 0) {
        ::close(fds[0]);
        try {
            KeyValueStore store(file);
            for (int32_t i = 0;; ++i) {
                store.SetInt("key_" + std::to_string(i), i);
                // Sent after SetInt has returned, so a number in the pipe stands for a finished
                // write. When the pipe is full the call blocks until the parent reads.
                if (::write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(0);
            }
        } catch (...) {
            ::_exit(2);
        }
    }
    ::close(fds[1]);

    constexpr int32_t kReports = 400;
    int32_t lastReported = -1;
    for (int32_t expected = 0; expected < kReports; ++expected) {
        int32_t reported = -1;
        // The parent has closed its own write end, so if the child dies early this read ends
        // instead of waiting forever, and the checks below report it.
        if (!ReadAll(fds[0], &reported, sizeof reported)) break;
        ASSERT_EQ(reported, expected);
        lastReported = reported;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fds[0]);
    // Tells a kill by signal from the child's own exits, status 0 after a failed report and 2
    // after an exception. Without it, an orderly close could pass for a survived kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own with status " << status;
    ASSERT_EQ(lastReported, kReports - 1);

    KeyValueStore store(file);
    // The child may have written further keys before the signal arrived. Just the reported ones,
    // key_0 to key_399, are required.
    for (int32_t i = 0; i <= lastReported; ++i) {
        ASSERT_EQ(store.GetInt("key_" + std::to_string(i), -1), i) << "key_" << i;
    }
}

// Values put into the file by something other than this store.
void RawExecute(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // SQLite allocates the message on failure and leaves the pointer null on success, hence the
    // check before printing. It must be released with sqlite3_free, which accepts null.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

TEST_F(KeyValueStoreTest, DamagedValuesThrowNamingTheKeyYetCanBeMovedAside) {
    struct Case {
        const char* key;
        const char* row;  // type, value
        ValueType type;
    };
    // The first number in a row is the stored type: 0 for Int, 1 for Long, 2 for Float and 3 for
    // String. 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits; -2147483649 lies one
    // below the smallest int32_t. The other rows hold NULL or a value of the wrong kind.
    const Case cases[] = {
        {"intTooLarge", "0, 4294967297", ValueType::Int},
        {"intTooSmall", "0, -2147483649", ValueType::Int},
        {"intNull", "0, NULL", ValueType::Int},
        {"intText", "0, 'seven'", ValueType::Int},
        {"longNull", "1, NULL", ValueType::Long},
        {"longReal", "1, 2.5", ValueType::Long},
        {"floatText", "2, 'x'", ValueType::Float},
        {"stringNull", "3, NULL", ValueType::String},
        {"stringInteger", "3, 42", ValueType::String},
    };
    { KeyValueStore created(file); }
    for (const Case& c : cases) {
        // The store opened and closed above has created the entries table. The row text goes in
        // unquoted, so NULL, 2.5 and 'x' reach SQLite as literals of their own kind.
        RawExecute(file, std::string("INSERT INTO entries (key, type, value) VALUES ('") + c.key + "', " + c.row + ")");
    }
    KeyValueStore store(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        try {
            switch (c.type) {
                case ValueType::Int: store.GetInt(c.key); break;
                case ValueType::Long: store.GetLong(c.key); break;
                case ValueType::Float: store.GetFloat(c.key); break;
                case ValueType::String: store.GetString(c.key); break;
            }
            ADD_FAILURE() << "read without a failure";
        } catch (const Engine::FormatException& e) {
            // Compares the whole message, so a change of wording in the store has to be made here
            // too.
            EXPECT_EQ(std::string(e.what()),
                      "The save key '" + std::string(c.key) + "' holds a damaged " + std::string(ToString(c.type)) + " value.");
        }
        EXPECT_EQ(store.TypeOf(c.key), c.type);
        // Moving must carry the row over without decoding its value, or a damaged entry could not
        // be put aside.
        store.MoveKey(c.key, std::string(c.key) + "_aside");
        EXPECT_FALSE(store.HasKey(c.key));
        EXPECT_EQ(store.TypeOf(std::string(c.key) + "_aside"), c.type);
    }
    // Values the store wrote itself at the edges of their range stay readable.
    store.SetInt("max", std::numeric_limits<int32_t>::max());
    store.SetInt("min", std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int32_t>::min());
}

TEST_F(KeyValueStoreTest, MoveKeyReplacesTheTargetAndIgnoresAnAbsentSource) {
    KeyValueStore store(file);
    store.SetString("from", "text");
    store.SetInt("to", 5);
    // The target held an integer, so the move has to replace its type as well as its value.
    store.MoveKey("from", "to");
    EXPECT_FALSE(store.HasKey("from"));
    EXPECT_EQ(store.GetString("to"), "text");
    // An absent source must not delete the target.
    store.MoveKey("absent", "to");
    EXPECT_EQ(store.GetString("to"), "text");
}

TEST_F(KeyValueStoreTest, WriteTogetherKeepsAllOrNothing) {
    {
        KeyValueStore store(file);
        store.SetFloat("music", 0.1f);
        store.SetFloat("effects", 0.1f);
        store.WriteTogether([&] {
            store.SetFloat("music", 0.5f);
            // A nested call joins the transaction already running; SQLite itself refuses a BEGIN
            // inside another one.
            store.WriteTogether([&] { store.SetFloat("effects", 0.6f); });
        });
        // Both the changed value and the deletion have to be undone, and the exception must reach
        // the caller with its own type.
        EXPECT_THROW(store.WriteTogether([&] {
            store.SetFloat("music", 0.9f);
            store.DeleteKey("effects");
            throw Engine::InvalidOperationException("stop");
        }),
                     Engine::InvalidOperationException);
        EXPECT_EQ(store.GetFloat("music"), 0.5f);
        // The store stays usable after a rolled-back transaction.
        store.SetInt("after", 1);
    }
    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetFloat("music"), 0.5f);
    // Still 0.6, so the deletion in the failed transaction was rolled back on disk too.
    EXPECT_EQ(reopened.GetFloat("effects"), 0.6f);
    EXPECT_EQ(reopened.GetInt("after"), 1);
}

// The write observer hears each key once it is on disk; a transaction's keys come at its
// commit, and a transaction that fails is never heard.
TEST_F(KeyValueStoreTest, TheWriteObserverHearsEveryWrittenKeyAfterItsCommit) {
    KeyValueStore store(file);
    std::vector<std::string> heard;
    store.SetWriteObserver([&](std::string_view key) {
        // Already readable through another connection: the write has been committed.
        KeyValueStore other(file);
        // An empty key stands for DeleteAll and is recorded as it is. A deleted key is heard as
        // well, marked as absent because the second connection no longer finds it.
        heard.push_back(std::string(key) + (key.empty() || other.HasKey(key) ? "" : " (absent)"));
    });
    store.SetInt("a", 1);
    store.SetLong("b", 2);
    store.SetFloat("c", 3.0f);
    store.SetString("d", "four");
    store.DeleteKey("a");
    store.WriteTogether([&] {
        store.SetInt("e", 5);
        // The five so far are the four sets and the deletion of "a".
        EXPECT_EQ(heard.size(), 5u);  // nothing yet inside the transaction
        store.SetInt("f", 6);
    });
    // One move is heard twice, first the emptied source "e" and then the target "g".
    store.MoveKey("e", "g");
    EXPECT_THROW(store.WriteTogether([&] {
        store.SetInt("h", 8);
        throw std::runtime_error("abandon");
    }),
                 std::runtime_error);
    store.DeleteAll();
    // An empty function removes the observer, so "i" must not show up in the list.
    store.SetWriteObserver({});
    store.SetInt("i", 9);
    // "h" is not in the list because its transaction was rolled back, and the last entry is the
    // empty key from DeleteAll.
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "c", "d", "a (absent)", "e", "f", "e (absent)", "g", ""}));
}

}  // namespace

