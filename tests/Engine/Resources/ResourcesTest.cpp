/*
 * Checks loading, caching and releasing of assets that are found by path in the test's own content
 * folder. A loaded asset is cached, so one path keeps giving the same object until an unload
 * releases it. Asynchronous loads and UnloadUnusedAssets do their work at the next early update,
 * so tests call host.Step() between the request and the checks on its result. Setting, Probe and
 * Door are registered types with which the content files can be turned into records and templates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Find.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/TextAsset.h"
#include "Engine/Serialization/Registration.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using Engine::FieldTable;
using Engine::Ref;
using Engine::Resources;
using Engine::TextAsset;

class Setting : public Engine::DataRecord {
    ENGINE_TYPE_NAME("Tests.Setting")
public:
    int32_t version = 0;
    std::string label;
    Ref<TextAsset> note;
    // Ties each name in a file to a member. The note is written in the file as a resource path and
    // arrives as a loaded TextAsset, so loading a Setting can load a second asset.
    static void DescribeFields(FieldTable<Setting>& t) {
        t.Field("version", &Setting::version);
        t.Field("label", &Setting::label);
        t.Field("note", &Setting::note);
    }
};

class Probe : public Engine::Behaviour {
    ENGINE_TYPE_NAME("Tests.Probe")
public:
    int awakeCount = 0;

protected:
    void Awake() override { ++awakeCount; }
};

class Door : public Engine::Behaviour {
    ENGINE_TYPE_NAME("Tests.Door")
public:
    // Covers three kinds of reference: another object of the same template, a component on that
    // object, and a separate record.
    static void DescribeFields(FieldTable<Door>& t) {
        t.Field("_handle", &Door::_handle);
        t.Field("_handleProbe", &Door::_handleProbe);
        t.Field("_setting", &Door::_setting);
    }
    Ref<Engine::GameObject> _handle;
    Ref<Probe> _handleProbe;
    Ref<Setting> _setting;
    // Stays 0 as long as the door is a mere prototype, which the template test relies on.
    int awakeCount = 0;

protected:
    void Awake() override { ++awakeCount; }
};

// Makes the types known to the engine, so that the loader can create them when a file calls for
// one.
ENGINE_REGISTER_TYPE(Setting)
ENGINE_REGISTER_TYPE(Probe)
ENGINE_REGISTER_TYPE(Door)

class ResourcesTest : public ::testing::Test {
protected:
    // Static because it supplies the initialiser of host, before the fixture is fully built.
    // ORVANTA_SOURCE_DIR must be a string literal, since it is joined to the literal after it.
    static Engine::HostOptions Options() {
        Engine::HostOptions options;
        options.contentFolder = ORVANTA_SOURCE_DIR "/tests/Engine/Resources/Content";
        return options;
    }
    Engine::Host host{Options()};
};

// Gives "name:type" for each asset, and "none" for an empty Ref, so an unexpected gap shows up in
// the comparison instead of being dereferenced.
std::vector<std::string> Names(const std::vector<Ref<Engine::Object>>& assets) {
    std::vector<std::string> names;
    for (auto& a : assets) names.push_back(a ? a->Name() + ":" + std::string(a->GetTypeName()) : "none");
    return names;
}

TEST_F(ResourcesTest, LoadsARecordWithItsFieldsAndAssetReferences) {
    auto setting = Resources::Load<Setting>("Test/Records/setting");
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->Name(), "setting");
    EXPECT_EQ(setting->version, 3);
    EXPECT_EQ(setting->label, "hello");
    ASSERT_TRUE(setting->note);
    EXPECT_EQ(setting->note->Text(), "a note");
    // The reference inside the record goes through the same cache as a direct load, so both are
    // one object and not two equal copies.
    EXPECT_EQ(setting->note, Resources::Load<TextAsset>("Test/Text/note"));
}

TEST_F(ResourcesTest, SamePathGivesSameObjectAndTheTypeTestGivesNoneForOtherTypes) {
    auto first = Resources::Load<Setting>("Test/Records/setting");
    EXPECT_EQ(first, Resources::Load<Setting>("Test/Records/setting"));
    // The untyped load finds the same cached object.
    EXPECT_EQ(first, Resources::Load("Test/Records/setting"));
    // A wrong type or a missing file gives an empty Ref and no exception.
    EXPECT_FALSE(Resources::Load<TextAsset>("Test/Records/setting"));
    EXPECT_FALSE(Resources::Load<Setting>("Test/Records/missing"));
    // Paths are written without the file extension; with it, nothing is found.
    EXPECT_FALSE(Resources::Load<Setting>("Test/Records/setting.json"));
    // Two files share a path: each typed load takes its own.
    EXPECT_EQ(Resources::Load<Setting>("Test/Shared/item")->label, "record");
    EXPECT_EQ(Resources::Load<TextAsset>("Test/Shared/item")->Text(), "text");
    // A JSON file that is neither a record nor a template is text.
    EXPECT_EQ(Resources::Load<TextAsset>("Test/Text/table")->Text(), "{\"rows\": [1, 2]}\n");
}

TEST_F(ResourcesTest, AsyncLoadFinishesAtTheNextEarlyUpdateNeverInsideTheCall) {
    auto& runtime = Engine::detail::Runtime::Current();
    std::vector<std::string> events;
    auto request = Resources::LoadAsync<Setting>("Test/Records/setting");
    // Asks for an existing record as the wrong type, to see how such a request ends.
    auto wrongType = Resources::LoadAsync<TextAsset>("Test/Records/setting");
    request.OnCompleted([&] { events.push_back("completed"); });
    // Queued after the load for the same frame point, this waiter notes whether the request is
    // already done when its own turn comes.
    runtime.AddWaiter(Engine::FramePoint::EarlyUpdate, [&] {
        events.push_back(request.IsDone() ? "done at EarlyUpdate point" : "not done at EarlyUpdate point");
        return true;
    });
    // Nothing may have happened yet: the caller must have time to register callbacks before the
    // load ends.
    EXPECT_FALSE(request.IsDone());
    EXPECT_EQ(request.Progress(), 0.0f);
    EXPECT_FALSE(request.Asset());

    host.Step();
    // The callback runs first and the waiter then sees a finished request, so code that waits for
    // EarlyUpdate can use the asset in the same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"completed", "done at EarlyUpdate point"}));
    EXPECT_EQ(request.Progress(), 1.0f);
    EXPECT_EQ(request.AssetAs<Setting>(), Resources::Load<Setting>("Test/Records/setting"));
    // The mismatch is no failure: the request finishes as usual, with no asset.
    EXPECT_TRUE(wrongType.IsDone());
    EXPECT_FALSE(wrongType.Asset());

    // A callback registered on a finished request runs at once.
    bool late = false;
    request.OnCompleted([&] { late = true; });
    EXPECT_TRUE(late);
}

TEST_F(ResourcesTest, LoadAllGivesEveryAssetOfTheFolderTreeInPathOrder) {
    // item_c comes before item_a, so the order follows whole paths and not asset names.
    EXPECT_EQ(Names(Resources::LoadAll("Test/Items")),
              (std::vector<std::string>{"item_c:Tests.Setting", "item_a:Tests.Setting", "item_b:Tests.Setting",
                                        "notes:Engine.TextAsset"}));
    std::vector<std::string> labels;
    // A trailing slash is accepted, and the typed form leaves out the text asset, giving three
    // labels from four assets.
    for (auto& s : Resources::LoadAll<Setting>("Test/Items/")) labels.push_back(s->label);
    EXPECT_EQ(labels, (std::vector<std::string>{"c", "a", "b"}));
    // Loading a folder and loading a single path share the cache.
    EXPECT_EQ(Resources::LoadAll("Test/Items")[1], Resources::Load("Test/Items/item_a"));
    EXPECT_TRUE(Resources::LoadAll("Test/NoSuchFolder").empty());
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheResourceFolderAreRefused) {
    // Paths are judged by their form and not by where they lead: "Test//Records/setting" and
    // "./Test/Records/setting" would stay inside the folder and are still refused.
    const char* paths[] = {"../Secret",  "Test/../../Secret", "/etc/passwd", "Test\\Records\\setting",
                           "C:/Secret",  "",                  "Test//Records/setting", "./Test/Records/setting",
                           "Test/Records/setting/.."};
    for (const char* path : paths) {
        EXPECT_THROW(Resources::Load(path), Engine::ArgumentException) << path;
        // The asynchronous form throws at the call as well, and does not hand back a request that
        // fails later.
        EXPECT_THROW(Resources::LoadAsync(path), Engine::ArgumentException) << path;
    }
    EXPECT_THROW(Resources::LoadAll(".."), Engine::ArgumentException);
    EXPECT_THROW(Resources::LoadAll("Test/../.."), Engine::ArgumentException);
}

TEST_F(ResourcesTest, MalformedFilesFailWithTheirPathSynchronouslyAndOnTheChannelAsynchronously) {
    for (const char* path : {"Test/Broken/bad", "Test/Broken/wrongfield"}) {
        try {
            Resources::Load(path);
            ADD_FAILURE() << path;
        } catch (const Engine::FormatException& e) {
            // "Test/Broken/" has 12 characters, so cutting them off "Test/Broken/bad" leaves
            // "bad", and the message must contain "bad.json".
            EXPECT_NE(std::string(e.what()).find(std::string(path).substr(12) + ".json"), std::string::npos) << e.what();
        }
    }
    // Must exist before the step, because an asynchronous failure is reported there and not thrown
    // to the caller.
    Testing::RecordingExceptionSink sink;
    auto request = Resources::LoadAsync("Test/Broken/bad");
    host.Step();
    // A failed request still counts as done, so code waiting for it does not hang; the missing
    // asset tells it apart from a success.
    EXPECT_TRUE(request.IsDone());
    EXPECT_FALSE(request.Asset());
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].find("bad.json"), std::string::npos);
}

// A failure while a record's fields are read leaves nothing half read in the cache.
TEST_F(ResourcesTest, RecordWithARefusedAssetPathFailsOnEveryLoadNamingItsFile) {
    // The second attempt would return the half-read record if the first had left it in the cache.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        try {
            Resources::Load("Test/Broken/refused");
            ADD_FAILURE() << "loaded";
        } catch (const Engine::FormatException& e) {
            const std::string message = e.what();
            // The message runs from file to field to cause. A refused path given directly throws
            // ArgumentException, but inside a file it surfaces as a FormatException.
            EXPECT_NE(message.find("refused.json: note: The resource path '../Secret' is refused"), std::string::npos)
                << message;
        }
    }
}

TEST_F(ResourcesTest, TemplateLoadsAsAnInactivePrototypeThatNeverWakes) {
    auto prototype = Resources::Load<Engine::GameObject>("Test/Templates/door");
    ASSERT_TRUE(prototype);
    EXPECT_EQ(prototype->Name(), "Door");
    // The prototype's own flag is on, as the template says, yet it is inactive in the hierarchy,
    // which is what keeps it from waking.
    EXPECT_TRUE(prototype->ActiveSelf());
    EXPECT_FALSE(prototype->ActiveInHierarchy());
    EXPECT_EQ(prototype->Layer(), 8);
    EXPECT_EQ(prototype->Tag(), "Door");
    EXPECT_EQ(prototype->transform()->LocalPosition(), Engine::Vector3(1, 2, 3));

    auto door = Resources::Load<Door>("Test/Templates/door");
    ASSERT_TRUE(door);
    // Asking for a component type gives the component on the same prototype, not on a second copy.
    EXPECT_EQ(door->gameObject(), prototype);
    EXPECT_EQ(door->awakeCount, 0);
    ASSERT_TRUE(door->_handle);
    EXPECT_EQ(door->_handle->Name(), "Handle");
    EXPECT_FALSE(door->_handle->ActiveSelf());
    // References inside the template lead to the prototype's own parts.
    EXPECT_EQ(door->_handleProbe, door->_handle->GetComponent<Probe>());
    EXPECT_EQ(door->_setting, Resources::Load<Setting>("Test/Records/setting"));
    // Passing true includes inactive objects, and the prototype is still not found, so scene
    // searches do not pick up templates.
    EXPECT_TRUE(Engine::FindObjectsOfType<Door>(true).empty());

    // A whole frame gives Awake its chance to run before the count is checked again.
    host.Step();
    EXPECT_EQ(door->awakeCount, 0);
}

TEST_F(ResourcesTest, UnloadUnusedAssetsReleasesAtTheNextEarlyUpdateWhatNothingRefersTo) {
    auto kept = Resources::Load<Setting>("Test/Items/item_a");
    // These handles watch the objects without keeping them; a Ref here would count as a use and
    // change the outcome.
    std::weak_ptr<Engine::detail::ObjectLife> setting, note, prototype, keptLife = kept.LifeHandle();
    {
        // The Refs made in this block end with it, so afterwards the cache and the assets' own
        // fields are all that still lead to these objects.
        auto s = Resources::Load<Setting>("Test/Records/setting");
        setting = s.LifeHandle();
        note = s->note.LifeHandle();
        prototype = Resources::Load<Engine::GameObject>("Test/Templates/door").LifeHandle();
    }
    // Being able to lock the handle is not enough, since the life record can outlast its object;
    // its alive flag has to be read too.
    auto alive = [](const std::weak_ptr<Engine::detail::ObjectLife>& life) {
        auto l = life.lock();
        return l && l->alive;
    };
    auto operation = Resources::UnloadUnusedAssets();
    EXPECT_FALSE(operation.IsDone());
    // The call alone releases nothing, although no Ref is left outside the cache.
    EXPECT_TRUE(alive(setting));

    host.Step();
    EXPECT_TRUE(operation.IsDone());
    EXPECT_TRUE(alive(keptLife));
    EXPECT_FALSE(alive(setting));
    // The note was kept only by the setting, and the door's prototype only by its own fields
    // (and it held the setting).
    EXPECT_FALSE(alive(note));
    EXPECT_FALSE(alive(prototype));
    // An asset still in use keeps its cache entry, so its identity survives the unload.
    EXPECT_EQ(Resources::Load<Setting>("Test/Items/item_a"), kept);
    auto reloaded = Resources::Load<Setting>("Test/Records/setting");
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->label, "hello");
}

TEST_F(ResourcesTest, AReferenceToAPrototypesComponentKeepsItsTemplate) {
    // Holds just the component, not its GameObject. The whole template has to survive for that, or
    // the Ref would be left empty.
    auto door = Resources::Load<Door>("Test/Templates/door");
    Resources::UnloadUnusedAssets();
    host.Step();
    EXPECT_TRUE(door);
    EXPECT_EQ(Resources::Load<Door>("Test/Templates/door"), door);
}

TEST_F(ResourcesTest, UnloadAssetReleasesOneRecordAtOnceAndTheNextLoadReadsItAnew) {
    auto setting = Resources::Load<Setting>("Test/Records/setting");
    ASSERT_TRUE(setting);
    auto note = setting->note;
    // Changes the object in memory and not the file, so reading "hello" later proves that the
    // record was loaded afresh.
    setting->label = "changed";
    EXPECT_TRUE(Resources::UnloadAsset(setting.Get()));
    EXPECT_FALSE(setting);  // released although this Ref still pointed to it
    EXPECT_TRUE(note);      // what it referred to stays
    EXPECT_FALSE(Resources::UnloadAsset(setting.Get()));
    auto reloaded = Resources::Load<Setting>("Test/Records/setting");
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->label, "hello");

    // A GameObject made at run time is not a loaded asset: the call returns false and must leave
    // it alive.
    auto live = Engine::GameObject::Create("live");
    EXPECT_FALSE(Resources::UnloadAsset(live.Get()));
    EXPECT_FALSE(Resources::UnloadAsset(nullptr));
    EXPECT_TRUE(live);
}

TEST_F(ResourcesTest, UnloadAssetRefusesATemplate) {
    auto door = Resources::Load<Door>("Test/Templates/door");
    auto root = Resources::Load<Engine::GameObject>("Test/Templates/door");
    // A component and the root are both refused with an exception, where a plain false would look
    // like nothing to unload, and the template stays loaded.
    EXPECT_THROW(Resources::UnloadAsset(door.Get()), Engine::ArgumentException);
    EXPECT_THROW(Resources::UnloadAsset(root.Get()), Engine::ArgumentException);
    EXPECT_TRUE(door);
}

}  // namespace
