/*
 * Checks the save store's typed values and JSON records: defaults for absent keys, persistence
 * over a restart, and the handling of values that cannot be read. A read that meets a wrong type
 * or a bad record moves the value to "<key>_unreadable", reports it once and then acts as if the
 * key were absent. Start() can be called again inside a test to open the same data folder with a
 * new engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/System/SaveManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Tasks/CancellationToken.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Core;

// Nested record element. The order of the Field calls is the order of the members in the JSON
// text, and the initialisers below are what a member missing from the text keeps.
struct Entry {
    static void DescribeFields(Engine::FieldTable<Entry>& t) {
        t.Field("key", &Entry::key);
        t.Field("value", &Entry::value);
    }
    int32_t key = 0;
    int64_t value = 0;
};

// Top-level record with a string and a list, enough to reach nested reading errors as well as
// top-level ones.
class TestRecord final : public StoreParameter {
public:
    static void DescribeFields(Engine::FieldTable<TestRecord>& t) {
        t.Field("name", &TestRecord::name);
        t.Field("entries", &TestRecord::entries);
    }
    std::string name;
    std::vector<Entry> entries;
};

// One engine with the save store made from the user service's template, over a data
// folder that outlives the engine so that a test can start again.
class SaveManagerTest : public ::testing::Test {
protected:
    SaveManagerTest() {
        // The counter gives each fixture of the process its own folder, and removing the folder
        // first clears what an earlier run with the same name may have left.
        static int counter = 0;
        dataFolder = std::filesystem::temp_directory_path() /
                     ("orvanta-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                      std::to_string(counter++));
        std::filesystem::remove_all(dataFolder);
        Start();
    }
    ~SaveManagerTest() override {
        // The engine ends before its data folder is deleted, so it is no longer using the files.
        host.reset();
        std::filesystem::remove_all(dataFolder);
    }

    void Start() {
        // The old engine is gone before the new one is built, so two engines never share the
        // folder and the new one reads what the old one left.
        host.reset();
        Engine::HostOptions options;
        options.contentFolder = ORVANTA_SOURCE_DIR "/Assets";
        options.dataFolder = dataFolder;
        host = std::make_unique<Engine::Host>(options);
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("PermanentFeature/UserSystem"));
        // ASSERT_TRUE returns from the function it stands in, so it needs a void function like
        // this one and could not stand in the constructor.
        ASSERT_TRUE(SaveManager::Exists());
    }

    SaveManager& Save() { return *SaveManager::Instance(); }

    std::filesystem::path dataFolder;
    std::unique_ptr<Engine::Host> host;
};

TEST_F(SaveManagerTest, AbsentKeysReadAsTheirDefaults) {
    EXPECT_EQ(Save().GetIntValue("missing", 7), 7);
    EXPECT_EQ(Save().GetLongValue("missing", -9), -9);
    // Called without a default, the float read gives -1 and the string read gives empty text.
    EXPECT_EQ(Save().GetFloatValue("missing"), -1.0f);
    EXPECT_EQ(Save().GetStringValue("missing"), "");
    EXPECT_EQ(Save().LoadSaveParameter<TestRecord>("missing"), nullptr);
}

TEST_F(SaveManagerTest, ValuesPersistAcrossStartsAndKeysAreCaseSensitive) {
    Save().SetIntValue("Int", 42);
    // This number is 2^53 + 1, which a double cannot hold. A path through double would give back
    // 9007199254740992.
    Save().SetLongValue("Long", 9007199254740993);
    Save().SetFloatValue("Float", 0.25f);
    Save().SetStringValue("String", "テキスト");
    Start();
    EXPECT_EQ(Save().GetIntValue("Int", 0), 42);
    EXPECT_EQ(Save().GetIntValue("int", 0), 0);
    EXPECT_EQ(Save().GetLongValue("Long", 0), 9007199254740993);
    EXPECT_EQ(Save().GetFloatValue("Float"), 0.25f);
    EXPECT_EQ(Save().GetStringValue("String"), "テキスト");
}

TEST_F(SaveManagerTest, RecordsAreOneCompactJsonTextInDeclarationOrder) {
    TestRecord record;
    record.name = "a";
    // The same large number goes through the JSON text here, so both writing and parsing have to
    // keep it as an integer.
    record.entries = {{1, 9007199254740993}, {2, -5}};
    Save().SaveStoreParameter("Record", record);
    EXPECT_EQ(Save().GetStringValue("Record"),
              R"({"name":"a","entries":[{"key":1,"value":9007199254740993},{"key":2,"value":-5}]})");
    Start();
    auto loaded = Save().LoadSaveParameter<TestRecord>("Record");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name, "a");
    ASSERT_EQ(loaded->entries.size(), 2u);
    EXPECT_EQ(loaded->entries[0].value, 9007199254740993);
    EXPECT_EQ(loaded->entries[1].key, 2);
}

TEST_F(SaveManagerTest, EmptyTextLoadsAsNone) {
    Save().SetStringValue("Record", "");
    // Records reported exceptions from here on. Empty text counts as no record, not as a damaged
    // one, so nothing is reported.
    Testing::RecordingExceptionSink failures;
    EXPECT_EQ(Save().LoadSaveParameter<TestRecord>("Record"), nullptr);
    EXPECT_TRUE(failures.failures.empty());
}

TEST_F(SaveManagerTest, RemovedKeysGiveTheirDefaultsAgain) {
    Save().SetIntValue("Int", 1);
    Save().SetFloatValue("Float", 1.0f);
    Save().SaveStoreParameter("Record", TestRecord{});
    for (const char* key : {"Int", "Float", "Record"}) Save().RemoveParameter(key);
    // Removing a key that does not exist is accepted and changes nothing for the reads below.
    Save().RemoveParameter("never written");
    EXPECT_EQ(Save().GetIntValue("Int", 3), 3);
    EXPECT_EQ(Save().GetFloatValue("Float"), -1.0f);
    EXPECT_EQ(Save().LoadSaveParameter<TestRecord>("Record"), nullptr);
}

TEST_F(SaveManagerTest, SetupCompletesEvenWithACancelledToken) {
    EXPECT_TRUE(Save().SetupAsync(Engine::CancellationToken::Canceled()).IsCompletedSuccessfully());
}

TEST_F(SaveManagerTest, AValueOfAnotherTypeIsKeptAsideReportedAndReadAsAbsent) {
    struct Case {
        const char* name;
        std::function<void()> write;  // under "Key"
        std::function<bool()> readsAsAbsent;
        // Type found under "Key_unreadable" afterwards, which shows that the value was moved with
        // its own type and not turned into text.
        Engine::ValueType keptType;
    };
    const Case cases[] = {
        {"an int read as a record", [&] { Save().SetIntValue("Key", 5); },
         [&] { return Save().LoadSaveParameter<TestRecord>("Key") == nullptr; }, Engine::ValueType::Int},
        {"a string read as an int", [&] { Save().SetStringValue("Key", "x"); },
         [&] { return Save().GetIntValue("Key", 7) == 7; }, Engine::ValueType::String},
        {"a float read as a long", [&] { Save().SetFloatValue("Key", 0.5f); },
         [&] { return Save().GetLongValue("Key", 7) == 7; }, Engine::ValueType::Float},
        {"a long read as a float", [&] { Save().SetLongValue("Key", 1); },
         [&] { return Save().GetFloatValue("Key") == -1.0f; }, Engine::ValueType::Long},
        {"an int read as a string", [&] { Save().SetIntValue("Key", 1); },
         [&] { return Save().GetStringValue("Key").empty(); }, Engine::ValueType::Int},
    };
    // The cases share one key. Each read moves the value away, so the next case writes to a free
    // "Key" and its kept value replaces the previous one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.write();
        // A new sink per case, made after the write, so the count of 1 below belongs to this
        // case's read.
        Testing::RecordingExceptionSink failures;
        EXPECT_TRUE(c.readsAsAbsent());
        EXPECT_FALSE(detail::DefaultSaveStore().HasKey("Key"));
        EXPECT_EQ(detail::DefaultSaveStore().TypeOf("Key_unreadable"), c.keptType);
        ASSERT_EQ(failures.failures.size(), 1u);
        EXPECT_NE(failures.Messages()[0].find("\"Key_unreadable\""), std::string::npos);
        // The first read has already moved the value, so this one finds no key, gives the default
        // and adds no report.
        EXPECT_TRUE(c.readsAsAbsent());
        EXPECT_EQ(failures.failures.size(), 1u);
    }
}

TEST_F(SaveManagerTest, ARecordWithoutSomeMembersTakesTheirDefaults) {
    // Leaves out "name" and the entry's "value". Missing members are accepted, unlike unknown
    // ones, which make a record unreadable in the next test.
    Save().SetStringValue("Record", R"({"entries":[{"key":3}]})");
    auto record = Save().LoadSaveParameter<TestRecord>("Record");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->name, "");
    ASSERT_EQ(record->entries.size(), 1u);
    EXPECT_EQ(record->entries[0].key, 3);
    EXPECT_EQ(record->entries[0].value, 0);
}

TEST_F(SaveManagerTest, UnreadableRecordIsKeptAsideReportedAndReadAsAbsent) {
    // In order: broken syntax, a list at the top level, a wrong member type, a wrong type inside
    // an entry, an unknown member at each of the two levels, a key too large for int32_t, and an
    // object where a list belongs. 4294967297 is 2^32 + 1, which would wrap to 1 if it were merely
    // truncated.
    const char* texts[] = {"{not json",
                           R"([1,2])",
                           R"({"name":5})",
                           R"({"entries":[{"key":"one"}]})",
                           R"({"nmae":"x"})",
                           R"({"entries":[{"key":1,"vlaue":2}]})",
                           R"({"entries":[{"key":4294967297}]})",
                           R"({"entries":{"key":1}})"};
    for (const char* text : texts) {
        Save().SetStringValue("Record", text);
        // Restarting puts the bad text through the data folder, so it is met as on a later launch.
        Start();
        Testing::RecordingExceptionSink failures;
        EXPECT_EQ(Save().LoadSaveParameter<TestRecord>("Record"), nullptr) << text;
        // The text is kept character for character, even when it is not JSON.
        EXPECT_EQ(Save().GetStringValue("Record_unreadable"), text);
        EXPECT_FALSE(detail::DefaultSaveStore().HasKey("Record"));
        ASSERT_EQ(failures.failures.size(), 1u) << text;
        // The closing quote matters: "Record_unreadable" alone would not match this search.
        EXPECT_NE(failures.Messages()[0].find("\"Record\""), std::string::npos);
        // Reading again finds nothing and reports nothing more.
        EXPECT_EQ(Save().LoadSaveParameter<TestRecord>("Record"), nullptr);
        EXPECT_EQ(failures.failures.size(), 1u);
    }
}

}  // namespace
