/*
 * Checks that a damaged save still lets the game start and costs no more than the part that was
 * damaged. PlayOnce writes a store with every key in the table; the first test then restores that
 * store for each case, damages one row through RawStore, runs StartUp and StartGame, stops the
 * services and compares the rows with those from before. The second test damages the store file as
 * a whole and expects it to be moved aside. The services and RawStore work on the same file, so
 * they take turns: one is closed before the other opens it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "CoreModule/Scripts/System/GameScoreSystem.h"
#include "CoreModule/Scripts/System/InventorySystem.h"
#include "CoreModule/Scripts/System/RewardSystem.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "CoreModule/Scripts/System/SystemCore.h"
#include "CoreModule/Scripts/System/TrophySystem.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Render/Camera.h"
#include "Engine/Serialization/Json.h"
#include "Scripts/Data/CameraCutSettingData.h"
#include "Scripts/System/BrimwaldGameSystem.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"
#include "tests/Engine/Storage/DamagedStoreFiles.h"
#include "tests/Scripts/EscapeGame/CameraCuts.h"
#include "tests/Scripts/EscapeGame/DesignerData.h"
#include "tests/Scripts/GameTestSupport.h"
#include "tests/Support/RecordingSinks.h"

namespace {

namespace fs = std::filesystem;
using namespace OrvantaGames::Core;
using OrvantaGames::Brimwald::BrimwaldGameSystem;
using OrvantaGames::Brimwald::CameraCutSettingData;
using Cut = OrvantaGames::Brimwald::Constants::CameraCutType;

// One row of the store as the database holds it: the type code the store wrote and the value
// in whatever form it has.
struct Null {};
// A type of its own, because bytes and text would otherwise both be std::string and the variant
// could not tell which form the database held.
struct Blob {
    std::string bytes;
};
using Raw = std::variant<Null, int64_t, double, std::string, Blob>;
// The type code and the form of the value are independent, so a row can contradict itself, such as
// code 0 with a text value.
struct Row {
    int type = 0;  // 0 int, 1 long, 2 float, 3 string
    Raw value;
    bool operator==(const Row&) const = default;
};
// The comparison of Row compares the variants, which needs an == for each alternative. Different
// alternatives are unequal, so the integer 3 and the real 3.0 make different rows.
bool operator==(Null, Null) { return true; }
bool operator==(const Blob& a, const Blob& b) { return a.bytes == b.bytes; }

// Reads and writes rows of a store file directly, as damage from outside would.
class RawStore {
public:
    explicit RawStore(const fs::path& file) {
        // Opened without SQLITE_OPEN_CREATE, so a wrong path fails here instead of quietly making
        // an empty database.
        if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << file;
        }
    }
    // Also right after a failed open: SQLite usually hands out a handle even then, and closing a
    // null one does nothing.
    ~RawStore() { sqlite3_close_v2(_db); }
    // The object owns the handle, and a copy would close it a second time.
    RawStore(const RawStore&) = delete;
    RawStore& operator=(const RawStore&) = delete;

    // Replaces the whole row, type code included. The value is bound in the form the variant
    // holds, whatever the type code claims, and that is how mismatched rows get into the store.
    void Put(const std::string& key, const Row& row) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)", -1, &stmt,
                           nullptr);
        // The length is passed because the data need not end at a zero byte, and SQLITE_TRANSIENT
        // makes SQLite take its own copy.
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(stmt, 2, row.type);
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, Null>) sqlite3_bind_null(stmt, 3);
                else if constexpr (std::is_same_v<V, int64_t>) sqlite3_bind_int64(stmt, 3, v);
                else if constexpr (std::is_same_v<V, double>) sqlite3_bind_double(stmt, 3, v);
                else if constexpr (std::is_same_v<V, std::string>)
                    sqlite3_bind_text(stmt, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
                else sqlite3_bind_blob(stmt, 3, v.bytes.data(), static_cast<int>(v.bytes.size()), SQLITE_TRANSIENT);
            },
            row.value);
        // An INSERT returns no rows, so one step has to end in SQLITE_DONE. Anything else means
        // the damage was not written and the case would test an intact store.
        EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE) << sqlite3_errmsg(_db);
        sqlite3_finalize(stmt);
    }

    std::map<std::string, Row> All() const {
        std::map<std::string, Row> rows;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(_db, "SELECT key, type, value FROM entries", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            Row row;
            row.type = sqlite3_column_int(stmt, 1);
            // The storage form is asked for before the value is fetched, because fetching a column
            // as another type can convert it and change the answer.
            switch (sqlite3_column_type(stmt, 2)) {
                case SQLITE_INTEGER: row.value = static_cast<int64_t>(sqlite3_column_int64(stmt, 2)); break;
                case SQLITE_FLOAT: row.value = sqlite3_column_double(stmt, 2); break;
                case SQLITE_TEXT:
                    // Built with the byte count, so text behind a zero byte is not cut off.
                    row.value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)),
                                            static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
                    break;
                case SQLITE_BLOB:
                    row.value = Blob{std::string(static_cast<const char*>(sqlite3_column_blob(stmt, 2)),
                                                 static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)))};
                    break;
                default: row.value = Null{};
            }
            rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] = row;
        }
        sqlite3_finalize(stmt);
        return rows;
    }

private:
    sqlite3* _db = nullptr;
};

// What the game keeps under a key. A Record is JSON text, so TypeCode gives it the string code.
enum class Kind { Int, Long, Float, Record };

struct SavedKey {
    const char* key;
    Kind kind;
    const char* list;      // records: the member that holds the record's list
    const char* entryKey;  // records: the 32-bit key member of the list's entries (none: a list of numbers)
    // Where this is false, no read notices the damage, so nothing is expected to be set aside
    // whatever the damage says.
    bool read = true;      // read by the start-up or the game's set-up
};

// Every key the game writes.
const SavedKey savedKeys[] = {
    {"GameScore", Kind::Record, "gameScoreSaveInfoList", "saveKey"},
    {"Inventory", Kind::Record, "inventorySaveInfoList", "targetKey"},
    {"CameraSaveKey", Kind::Record, nullptr, nullptr},
    {"TutorialProgress", Kind::Int, nullptr, nullptr},
    {"SaveDataKey", Kind::Int, nullptr, nullptr},
    {"ClearKey", Kind::Int, nullptr, nullptr},
    {"AnswerKey", Kind::Record, "viewAnswerMysteryTypeList", nullptr},
    {"BgmVolume", Kind::Float, nullptr, nullptr},
    {"SeVolume", Kind::Float, nullptr, nullptr},
    {"Reward", Kind::Record, "rewardSaveInfoList", "saveKey"},
    {"Trophy", Kind::Record, "trophySaveInfoList", "saveKey"},
    {"Review", Kind::Int, nullptr, nullptr, false},  // written once, read by nothing
    {"OneDayBonus", Kind::Int, nullptr, nullptr},
    {"LoastLoginDay", Kind::Long, nullptr, nullptr},
};

int TypeCode(Kind kind) {
    switch (kind) {
        case Kind::Int: return 0;
        case Kind::Long: return 1;
        case Kind::Float: return 2;
        case Kind::Record: return 3;
    }
    return 3;
}

struct Damage {
    std::string name;
    Row row;
    bool setAside;  // read as unreadable: kept under "_unreadable" and reported
};

// The damages that fit a key, given the text the game wrote under it.
std::vector<Damage> DamagesOf(const SavedKey& saved, const Row& written) {
    const int own = TypeCode(saved.kind);
    std::vector<Damage> damages;
    damages.push_back({"NULL", {own, Null{}}, saved.kind != Kind::Float});  // a NaN volume is stored as NULL
    damages.push_back({"bytes", {own, Blob{std::string("\0\xff\x01", 3)}}, true});
    // For a record, text is the right form, so this one fails later: 12 is valid JSON but not an
    // object.
    damages.push_back({"a text in place of the number", {own, std::string("12")}, true});
    switch (saved.kind) {
        case Kind::Int:
            damages.push_back({"another type (text)", {3, std::string("1")}, true});
            damages.push_back({"another type (float)", {2, 1.0}, true});
            // 4294967297 is 2^32 + 1. Cut down to 32 bits it would become 1 and pass for a normal
            // value, so it has to be caught before narrowing.
            damages.push_back({"above 32 bits", {own, int64_t{4294967297}}, true});
            damages.push_back({"below 32 bits", {own, std::numeric_limits<int64_t>::min()}, true});
            // This and the next value fit in 32 bits, so they are read as they stand and the row
            // is not set aside.
            damages.push_back({"out of range", {own, int64_t{99}}, false});
            damages.push_back({"negative", {own, int64_t{-7}}, false});
            break;
        case Kind::Long:
            damages.push_back({"another type (int)", {0, int64_t{5}}, true});
            damages.push_back({"largest", {own, std::numeric_limits<int64_t>::max()}, true});
            damages.push_back({"smallest", {own, std::numeric_limits<int64_t>::min()}, true});
            // One millisecond more than the next-but-zero limit: the entry below ends in 799999
            // and is still accepted, so the pair fixes the upper bound exactly.
            damages.push_back({"after the year 9999", {own, int64_t{253402300800000}}, true});
            damages.push_back({"the last moment of 9999", {own, int64_t{253402300799999}}, false});
            // One millisecond before the first moment of year 1, which is -62135596800000.
            damages.push_back({"before the year 1", {own, int64_t{-62135596800001}}, true});
            damages.push_back({"a real", {own, 1.5}, true});
            break;
        case Kind::Float:
            damages.push_back({"another type (string)", {3, std::string("0.5")}, true});
            // From here on the volume holds a real or whole number, and none of these is set
            // aside, however far outside the usual range it lies.
            damages.push_back({"beyond a float", {own, 1e300}, false});
            damages.push_back({"negative", {own, -5.0}, false});
            damages.push_back({"above one", {own, 7.5}, false});
            damages.push_back({"an integer", {own, int64_t{3}}, false});
            break;
        case Kind::Record: {
            // Throws if play did not store the record as text, since the truncated case below is
            // cut from it.
            const std::string text = std::get<std::string>(written.value);
            // The camera record has no list, so its cut member takes that place in the broken
            // texts.
            const std::string list = saved.list ? saved.list : "cameraCutType";
            damages.push_back({"another type (int)", {0, int64_t{5}}, true});
            damages.push_back({"bad JSON", {own, std::string("{\"" + list + "\":[{")}, true});
            // Half of the text ends before the closing brace, so it cannot be parsed.
            damages.push_back({"truncated text", {own, text.substr(0, text.size() / 2)}, true});
            damages.push_back({"not an object", {own, std::string("[1,2,3]")}, true});
            // This parses as an object. What gives it away is that the expected member is missing;
            // reading it as an empty list would hide the loss.
            damages.push_back({"a renamed member", {own, std::string("{\"" + list + "Lisu\":[]}")}, true});
            // 8u << 20 is 8,388,608 characters, and they form a string where a list or a number
            // belongs.
            damages.push_back({"huge text", {own, "{\"" + list + "\":\"" + std::string(8u << 20, 'x') + "\"}"}, true});
            // 200,000 open brackets can exhaust the stack of a parser that recurses without a
            // depth limit.
            damages.push_back({"deep nesting", {own, std::string(200000, '[') + std::string(200000, ']')}, true});
            if (saved.list && saved.entryKey) {
                // The same 2^32 + 1 as above, now inside an entry: one key that does not fit makes
                // the whole record unreadable.
                damages.push_back(
                    {"an out-of-range key", {own, "{\"" + list + "\":[{\"" + saved.entryKey + "\":4294967297}]}"}, true});
            } else if (saved.list) {
                // 18446744073709551616 is 2^64, one more than the largest unsigned 64-bit number.
                damages.push_back({"an out-of-range number", {own, "{\"" + list + "\":[18446744073709551616]}"}, true});
            } else {
                // This record and the next are well formed and their numbers fit, so they are not
                // set aside; coping with a cut that cannot be shown is left to the game's set-up.
                damages.push_back({"a cut that does not exist", {own, std::string(R"({"cameraCutType":99999,"stageType":1})")}, false});
                damages.push_back({"a cut outside the world", {own, std::string(R"({"cameraCutType":40,"stageType":-3})")}, false});
                damages.push_back({"an out-of-range cut", {own, std::string(R"({"cameraCutType":4294967297})")}, true});
            }
            break;
        }
    }
    return damages;
}

// The permanent services' start-up, then a game scene's set-up, on a data folder whose store
// holds what an earlier play wrote under every key.
class DamagedSaveStartTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT has left the test early, so the services are stopped and the logger
    // is on again for the next test.
    ~DamagedSaveStartTest() override {
        services.Stop();
        Engine::Debug::SetLoggerEnabled(true);
    }

    fs::path StoreFile() const { return services.DataFolder() / "SaveStore.db"; }

    // The full start-up; true when it succeeded (failures are added).
    bool StartUp() {
        services.Start();
        Engine::Task<> setup = SystemCore::SetupAsync(Engine::CancellationToken());
        // Frames are run until the task ends, with a limit so that a start-up that hangs becomes a
        // failure.
        if (!services.HostRef().RunUntil([&] { return setup.IsCompleted(); }, 3000)) {
            ADD_FAILURE() << "the start-up did not finish";
            return false;
        }
        if (!setup.IsCompletedSuccessfully()) {
            try {
                // GetResult throws the exception that ended the task, which brings its text into
                // the test output.
                setup.GetResult();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the start-up failed: " << e.what();
            }
            return false;
        }
        return true;
    }

    // A game scene with a camera on three cuts: sets the game up and waits for it.
    bool StartGame() {
        auto mainCamera = data.Object("Main Camera");
        mainCamera->SetTag("MainCamera");
        data.Add<Engine::Camera>(mainCamera);
        // The same three cuts have entries in the graph below, so the VioletGhost position saved
        // by PlayOnce is valid here.
        Testing::MakeCameraManager(data, {Cut::DungeonStart, Cut::BatMirror, Cut::VioletGhost});
        auto holder = data.Object("GameSystem", false);
        auto system = data.Add<BrimwaldGameSystem>(holder);
        auto graph = Testing::MakeRecord<CameraCutSettingData>(R"({"relatedCameraDataList":[
            {"targetCutType":1,"forwardCutTypeList":[2],"leftCutType":3},
            {"targetCutType":2},{"targetCutType":3,"rightCutType":1}]})");
        data.Keep(*graph);
        data.Set(system, {{"_cameraCutSettingData", Testing::DesignerData::Ref(*graph)}});
        // Activated after the graph reference is set, so the system does not wake without it.
        holder->SetActive(true);
        system->SetupGame(1, 1, nullptr);
        Engine::Task<> setup = system->SetupGameAsync({});
        services.HostRef().RunUntil([&] { return setup.IsCompleted(); }, 300);
        if (!setup.IsCompletedSuccessfully()) {
            ADD_FAILURE() << "the game's set-up did not succeed";
            return false;
        }
        // The readers that run later in play.
        auto user = UserSystem::Instance();
        // The results are not used. The reads matter in themselves, because damage is found when a
        // key is read and the table marks these keys as read.
        user->HasSaveData();
        user->IsClear();
        user->GetViewAnswerTypeList();
        return system->CurrentGameStatus().Value() == OrvantaGames::Brimwald::Constants::GameStatus::Playing;
    }

    // A first launch that writes every key as play would.
    void PlayOnce() {
        ASSERT_TRUE(StartUp());
        GameScoreSystem::Instance()->SaveScore(1, 2);
        InventorySystem::Instance()->SaveProduct(1, 1);
        RewardSystem::Instance()->SaveReward(1, 1, true);
        TrophySystem::Instance()->SaveTrophy(1);
        auto user = UserSystem::Instance();
        user->SetSaveData();
        user->SetClearData();
        user->SetViewAnswerType(2);
        SoundSystem::Instance()->SaveSetting();
        SaveManager::Instance()->SetIntValue("TutorialProgress", 1);
        SaveManager::Instance()->SetIntValue("Review", 1);
        // Written directly, because no game scene runs in this first launch. The cut differs from
        // DungeonStart, the one a new game begins with.
        BrimwaldGameSystem::CameraSaveInfo camera;
        camera.cameraCutType = Cut::VioletGhost;
        SaveManager::Instance()->SaveStoreParameter(BrimwaldGameSystem::CameraSaveKey, camera);
        // The caller copies the store file next, so the services must have finished with it.
        services.Stop();
    }

    Testing::PermanentServiceHost services;
    Testing::DesignerData data;
};

TEST_F(DamagedSaveStartTest, EveryKeyDamagedInEveryWayStillStartsTheGameAndLosesOnlyThatKey) {
    PlayOnce();
    // Placed beside the data folder, out of the way of the starts that work inside it.
    const fs::path played = services.DataFolder().parent_path() /
                            (services.DataFolder().filename().string() + "-played.db");
    fs::copy_file(StoreFile(), played, fs::copy_options::overwrite_existing);
    std::map<std::string, Row> before;
    {
        RawStore raw(StoreFile());
        before = raw.All();
    }
    for (const SavedKey& saved : savedKeys) {
        // Stops here if the table and PlayOnce disagree; the lookup with at below would otherwise
        // throw.
        ASSERT_TRUE(before.contains(saved.key)) << saved.key << " was not written by play";
    }

    int tried = 0;
    int failedStarts = 0;
    for (const SavedKey& saved : savedKeys) {
        for (const Damage& damage : DamagesOf(saved, before.at(saved.key))) {
            SCOPED_TRACE(std::string(saved.key) + ": " + damage.name);
            ++tried;
            // SQLite keeps a write-ahead log and its index beside the database. Those of the
            // previous case do not belong to the fresh copy and could be applied to it.
            fs::remove(StoreFile().string() + "-wal");
            fs::remove(StoreFile().string() + "-shm");
            fs::copy_file(played, StoreFile(), fs::copy_options::overwrite_existing);
            {
                // The inner block closes this connection before the services open the file.
                RawStore raw(StoreFile());
                raw.Put(saved.key, damage.row);
            }

            // Replaces the previous case's scene objects, so no old camera or game system takes
            // part in the next start.
            data = Testing::DesignerData();
            Testing::RecordingExceptionSink failures;
            const bool started = StartUp() && StartGame();
            EXPECT_TRUE(started);
            failedStarts += started ? 0 : 1;
            // Taken before the services stop, so that it holds what the start reported.
            const std::vector<std::string> messages = failures.Messages();
            services.Stop();

            RawStore raw(StoreFile());
            const auto after = raw.All();
            const std::string kept = std::string(saved.key) + SaveManager::UnreadableSuffix;
            if (damage.setAside && saved.read) {
                ASSERT_TRUE(after.contains(kept));
                // The comparison covers the type code and the stored form as well as the value.
                EXPECT_TRUE(after.at(kept) == damage.row) << "the damaged value is kept as it was";
                bool named = false;
                for (const auto& m : messages) named = named || m.find(kept) != std::string::npos;
                EXPECT_TRUE(named) << "the failure names the kept key";
            } else {
                // Covers damage that is read as a plain value and also the damage to Review, which
                // no start reads.
                EXPECT_FALSE(after.contains(kept));
            }
            // Every other key keeps what play wrote (the start-up itself rewrites the login day
            // and the one-day bonus; the game its camera).
            for (const auto& [key, row] : before) {
                // The damaged key is left out too, since a start may write a new value under it.
                if (key == saved.key || key == "LoastLoginDay" || key == "OneDayBonus" || key == "CameraSaveKey") {
                    continue;
                }
                ASSERT_TRUE(after.contains(key)) << key;
                EXPECT_TRUE(after.at(key) == row) << key << " changed";
            }
        }
    }
    fs::remove(played);
    // Guards against a table or a list of damages that has shrunk. At present the cases add up to
    // 139: 45 for the five Int keys, 10 for the Long, 16 for the two Float and 68 for the six
    // Record keys.
    EXPECT_GT(tried, 100);
    std::cout << "damaged saves tried: " << tried << " over " << std::size(savedKeys)
              << " keys, starts that failed: " << failedStarts << "\n";
}

TEST_F(DamagedSaveStartTest, ADamagedStoreFileIsMovedAsideAndTheGameStartsOnANewStore) {
    int tried = 0;
    int failedStarts = 0;
    for (const auto& c : Testing::StoreFileDamages()) {
        ++tried;
        SCOPED_TRACE(c.name);
        // Clears the store and the moved file of the previous case, which would have the same
        // name.
        fs::remove_all(services.DataFolder());
        fs::create_directories(services.DataFolder());
        Testing::DamageStoreFile(StoreFile(), c.damage);
        // Read before the start, because the start moves the file away.
        const std::string damaged = Testing::ReadFileBytes(StoreFile());

        data = Testing::DesignerData();
        Testing::RecordingExceptionSink failures;
        const bool started = StartUp() && StartGame();
        EXPECT_TRUE(started);
        failedStarts += started ? 0 : 1;
        // The start-up's own writes went to the new store.
        EXPECT_GT(SaveManager::Instance()->GetLongValue("LoastLoginDay", 0), 0);
        services.Stop();

        const fs::path aside = services.DataFolder() / "SaveStore.db.damaged-20260101-000000";
        // The expected name is the same in every case, so the time in it has to come from a clock
        // that the test set-up controls.
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(Testing::ReadFileBytes(aside), damaged);
        const auto messages = failures.Messages();
        // Exactly one report for the whole file: the keys it held are not reported one by one.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(aside.string()), std::string::npos) << messages[0];

        // The next launch finds the new store sound and reports nothing.
        Testing::RecordingExceptionSink next;
        data = Testing::DesignerData();
        EXPECT_TRUE(StartUp() && StartGame());
        services.Stop();
        EXPECT_TRUE(next.failures.empty());
    }
    std::cout << "damaged store files tried: " << tried << ", starts that failed: " << failedStarts << "\n";
}

}  // namespace
