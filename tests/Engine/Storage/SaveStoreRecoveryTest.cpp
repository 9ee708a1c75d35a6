/*
 * Checks OpenOrSetAside, which opens a store and, when the file is damaged, moves it to a dated
 * name and starts a new store at the old path. The tests write a file, often through
 * DamageStoreFile, call it with a fixed time so that the new name is predictable, then compare the
 * moved bytes and use the store. Failures of another kind must be thrown on, with nothing moved.
 */
#include "Engine/Storage/SaveStoreRecovery.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Engine/Core/Exception.h"
#include "tests/Engine/Storage/DamagedStoreFiles.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kNewYear = 1767225600000;  // 2026-01-01T00:00:00Z

class SaveStoreRecoveryTest : public ::testing::Test {
protected:
    SaveStoreRecoveryTest() {
        static int counter = 0;
        folder = fs::temp_directory_path() / ("store-recovery-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a folder of this name may remain from an earlier run.
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "SaveStore.db";
    }
    ~SaveStoreRecoveryTest() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
    fs::path file;
};

TEST_F(SaveStoreRecoveryTest, TheDamagedFileNameSaysSoWithTheUtcTime) {
    // 3723004 ms are 1 hour, 2 minutes, 3 seconds and 4 ms, which gives 010203; the milliseconds
    // are dropped.
    EXPECT_EQ(Engine::DamagedStoreFileName(file, kNewYear + 3723004).filename(), "SaveStore.db.damaged-20260101-010203");
    // One millisecond before 1970 has to round down to 23:59:59 of the day before. Division that
    // rounds toward zero would give 19700101-000000.
    EXPECT_EQ(Engine::DamagedStoreFileName(file, -1).filename(), "SaveStore.db.damaged-19691231-235959");
}

TEST_F(SaveStoreRecoveryTest, ASoundFileOpensAsItIsAndNothingIsMoved) {
    {
        Engine::KeyValueStore store(file);
        store.SetInt("Key", 7);
    }
    Engine::KeyValueStore store;
    EXPECT_FALSE(Engine::OpenOrSetAside(store, file, kNewYear));
    EXPECT_EQ(store.GetInt("Key", 0), 7);
    Engine::KeyValueStore fresh;
    // A file that does not exist yet is not damage: the store is created and nothing is reported
    // as set aside.
    EXPECT_FALSE(Engine::OpenOrSetAside(fresh, folder / "new" / "SaveStore.db", kNewYear));
    EXPECT_TRUE(fresh.IsOpen());
}

TEST_F(SaveStoreRecoveryTest, EveryDamagedFileIsMovedAsideWholeAndANewStoreStarts) {
    for (const auto& c : Testing::StoreFileDamages()) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        Testing::DamageStoreFile(file, c.damage);
        const std::string damaged = Testing::ReadFileBytes(file);
        // SQLite looks for a journal under the database's name plus "-wal". One left behind would
        // sit beside the new store, so it has to move along with the damaged file.
        Testing::WriteFileBytes(fs::path(file.string() + "-wal"), "stale journal");

        Engine::KeyValueStore store;
        const auto setAside = Engine::OpenOrSetAside(store, file, kNewYear);
        ASSERT_TRUE(setAside);
        EXPECT_EQ(setAside->file, folder / "SaveStore.db.damaged-20260101-000000");
        // The reason names the path the file had before the move.
        EXPECT_NE(setAside->reason.find(file.string()), std::string::npos) << setAside->reason;
        EXPECT_EQ(Testing::ReadFileBytes(setAside->file), damaged);
        EXPECT_EQ(Testing::ReadFileBytes(setAside->file.string() + "-wal"), "stale journal");

        ASSERT_TRUE(store.IsOpen());
        EXPECT_EQ(store.Path(), file);
        // The kinds built from a real store had written key_1, so finding it would mean that old
        // content leaked into the new store.
        EXPECT_FALSE(store.HasKey("key_1"));
        store.SetInt("Key", 3);
        store.Close();
        EXPECT_EQ(Engine::KeyValueStore(file).GetInt("Key", 0), 3);
    }
}

TEST_F(SaveStoreRecoveryTest, RandomPagesAnywhereEitherReadOrAreSetAside) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        fs::remove_all(folder);
        fs::create_directories(folder);
        Testing::DamageStoreFile(file, Testing::StoreFileDamage::RandomPages, seed);
        Engine::KeyValueStore store;
        const auto setAside = Engine::OpenOrSetAside(store, file, kNewYear);
        ASSERT_TRUE(store.IsOpen());
        // The random bytes were noticed on opening, which is one of the two accepted outcomes.
        if (setAside) continue;
        // Opened: every key reads as a value or fails as damage, never otherwise.
        for (int i = 0; i < 300; ++i) {
            try {
                // Any exception other than the two caught below leaves the loop and fails the
                // test.
                store.GetString("key_" + std::to_string(i));
            } catch (const Engine::SaveStoreDamagedException&) {
            } catch (const Engine::FormatException&) {
            }
        }
    }
}

TEST_F(SaveStoreRecoveryTest, ATakenNameGetsANumberAndEarlierDamageIsKept) {
    for (int round = 0; round < 3; ++round) {
        // Overwrites the new store that the previous round left at this path; that round's store
        // object is already destroyed.
        Testing::DamageStoreFile(file, Testing::StoreFileDamage::GarbageBytes);
        Engine::KeyValueStore store;
        const auto setAside = Engine::OpenOrSetAside(store, file, kNewYear);
        ASSERT_TRUE(setAside);
        // The first round gets the plain name, the second "-2" and the third "-3".
        const std::string expected = round == 0 ? "" : "-" + std::to_string(round + 1);
        EXPECT_EQ(setAside->file.filename(), "SaveStore.db.damaged-20260101-000000" + expected);
    }
    int kept = 0;
    // Adds 1 for each entry whose path contains the marker, since true counts as 1.
    for (const auto& entry : fs::directory_iterator(folder)) kept += entry.path().string().find(".damaged-") != std::string::npos;
    EXPECT_EQ(kept, 3);
}

TEST_F(SaveStoreRecoveryTest, AFailureThatIsNotDamageMovesNothing) {
    fs::create_directories(file);  // a folder where the file should be
    Engine::KeyValueStore store;
    // The damage handler stands first because the IOException handler would also take exceptions
    // derived from it. Reaching the second, empty handler is the expected result.
    try {
        Engine::OpenOrSetAside(store, file, kNewYear);
        ADD_FAILURE() << "no exception";
    } catch (const Engine::SaveStoreDamagedException& e) {
        ADD_FAILURE() << "taken for damage: " << e.what();
    } catch (const Engine::IOException&) {
    }
    // The folder is still in its place, so it was not renamed as if it were a damaged file.
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_FALSE(store.IsOpen());
}

}  // namespace
