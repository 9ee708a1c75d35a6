/*
 * Runs scene loads and unloads through a real host and checks the state both before and after the
 * frame step that carries them out. Recorder components write their lifecycle callbacks to the log
 * of the running fixture, which they reach through a file-level pointer. A request only registers
 * the work, and host.Step() performs it, so most tests look at scenes and log between those two
 * points. The link test stands apart: it builds its own content folder on disk and starts its own
 * host, with no log attached.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/Registration.h"

namespace {

using Engine::GameObject;
using Engine::LoadSceneMode;
using Engine::Ref;
using Engine::Scene;
using Engine::SceneManager;

// Points at the fixture's log between SetUp and TearDown and is null otherwise, so callbacks
// raised while the host member is built or destroyed are dropped instead of recorded.
std::vector<std::string>* g_log = nullptr;
void Note(const std::string& s) {
    if (g_log) g_log->push_back(s);
}

class Recorder : public Engine::Behaviour {
    ENGINE_TYPE_NAME("Tests.Recorder")
public:
    // Lets scene content fill _partner under this name. The single-load test depends on it when it
    // checks that the reference on B leads to object A.
    static void DescribeFields(Engine::FieldTable<Recorder>& t) { t.Field("_partner", &Recorder::_partner); }
    Ref<GameObject> _partner;

protected:
    void Awake() override {
        // The suffix appears only if Awake runs before the scene counts as loaded. The plain
        // "A:Awake" entries expected below therefore also prove that IsLoaded() was already true
        // at that moment.
        Note(Name() + ":Awake" + (gameObject()->GetScene().IsLoaded() ? "" : " (scene not loaded)"));
    }
    void OnEnable() override { Note(Name() + ":OnEnable"); }
    void OnDisable() override { Note(Name() + ":OnDisable"); }
    void OnDestroy() override { Note(Name() + ":OnDestroy"); }
};

ENGINE_REGISTER_TYPE(Recorder)

class SceneManagerTest : public ::testing::Test {
protected:
    static Engine::HostOptions Options() {
        Engine::HostOptions options;
        // ORVANTA_SOURCE_DIR has to expand to a string literal, because it is joined to the path
        // by literal concatenation.
        options.contentFolder = ORVANTA_SOURCE_DIR "/tests/Engine/Scene/Content";
        return options;
    }
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }

    Ref<GameObject> MakeRecorder(const std::string& name) {
        auto object = GameObject::Create(name);
        object->AddComponent<Recorder>();
        return object;
    }
    // Notes, at the EarlyUpdate point of the next frame, whether the operation is done.
    void NoteAtEarlyUpdatePoint(const Engine::AsyncOperation& operation) {
        // The operation is captured by value because the waiter runs later, inside host.Step(),
        // when the caller's reference may no longer be valid.
        Engine::detail::Runtime::Current().AddWaiter(Engine::FramePoint::EarlyUpdate, [operation] {
            Note(operation.IsDone() ? "done by the EarlyUpdate point" : "not done at the EarlyUpdate point");
            return true;
        });
    }
    static std::vector<std::string> RootNames(const Scene& scene) {
        std::vector<std::string> names;
        for (auto& root : scene.GetRootGameObjects()) names.push_back(root->Name());
        return names;
    }
    static std::vector<std::string> SceneNames() {
        std::vector<std::string> names;
        for (int32_t i = 0; i < SceneManager::SceneCount(); ++i) names.push_back(SceneManager::GetSceneAt(i).Name());
        return names;
    }

    std::vector<std::string> log;
    // Declared after log, so it is destroyed first and the log outlives the engine.
    Engine::Host host{Options()};
};

TEST_F(SceneManagerTest, SingleLoadAtTheNextEarlyUpdateDestroysEverythingNotMarkedToSurvive) {
    auto old = MakeRecorder("Old");
    auto keeper = MakeRecorder("Keeper");
    Engine::DontDestroyOnLoad(keeper);
    const Scene initial = SceneManager::GetActiveScene();
    // Drops the Awake and OnEnable entries from creating the two recorders, so the comparison
    // below starts with the load itself.
    log.clear();

    auto operation = SceneManager::LoadSceneAsync("first", LoadSceneMode::Single);
    operation.OnCompleted([] { Note("completed"); });
    // The expected log ends with "completed" and then this note, which fixes the order within the
    // frame: the load finishes before a waiter at the EarlyUpdate point runs.
    NoteAtEarlyUpdatePoint(operation);
    const Scene first = SceneManager::GetSceneByName("first");
    EXPECT_FALSE(operation.IsDone());
    // The requested scene is listed and valid at once, but stays unloaded until the step.
    EXPECT_TRUE(first.IsValid());
    EXPECT_FALSE(first.IsLoaded());
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Untitled", "first"}));
    EXPECT_TRUE(log.empty());

    host.Step();
    // The outgoing objects are torn down before any new object wakes. New objects then wake depth
    // first, A, its child A1, then B, each getting OnEnable straight after its own Awake. Keeper
    // must not appear at all.
    EXPECT_EQ(log, (std::vector<std::string>{"Old:OnDisable", "Old:OnDestroy", "A:Awake", "A:OnEnable", "A1:Awake",
                                             "A1:OnEnable", "B:Awake", "B:OnEnable", "completed",
                                             "done by the EarlyUpdate point"}));
    // A Ref tests false once its object has been destroyed, even though the variable was never
    // reset.
    EXPECT_FALSE(old);
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(initial.IsValid());
    EXPECT_TRUE(first.IsLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene(), first);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"first"}));
    EXPECT_EQ(RootNames(first), (std::vector<std::string>{"A", "B"}));
    auto roots = first.GetRootGameObjects();
    EXPECT_EQ(roots[0]->Layer(), 5);
    EXPECT_EQ(roots[0]->transform()->GetChild(0)->gameObject()->Name(), "A1");
    EXPECT_EQ(roots[1]->GetComponent<Recorder>()->_partner, roots[0]);
    // New objects are placed in the active scene, which the single load has switched to first.
    EXPECT_EQ(GameObject::Create("New")->GetScene(), first);
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheLoadedScenesAndTheActiveOne) {
    auto stays = MakeRecorder("Stays");
    const Scene initial = SceneManager::GetActiveScene();
    auto first = SceneManager::LoadSceneAsync("first", LoadSceneMode::Additive);
    auto second = SceneManager::LoadSceneAsync("second", LoadSceneMode::Additive);
    // Cleared after both loads were requested, so only entries made during the step are compared.
    log.clear();

    host.Step();
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(second.IsDone());
    // Loads finish in the order they started.
    EXPECT_EQ(log, (std::vector<std::string>{"A:Awake", "A:OnEnable", "A1:Awake", "A1:OnEnable", "B:Awake", "B:OnEnable",
                                             "C:Awake", "C:OnEnable"}));
    EXPECT_TRUE(stays);
    EXPECT_EQ(SceneManager::GetActiveScene(), initial);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Untitled", "first", "second"}));

    const Scene secondScene = SceneManager::GetSceneByName("second");
    EXPECT_TRUE(SceneManager::SetActiveScene(secondScene));
    EXPECT_EQ(GameObject::Create("New")->GetScene(), secondScene);
    // An invalid scene is refused by return value, not by exception, and the active scene stays as
    // it was.
    EXPECT_FALSE(SceneManager::SetActiveScene(Scene()));
    EXPECT_EQ(SceneManager::GetActiveScene(), secondScene);
}

TEST_F(SceneManagerTest, UnloadDestroysTheScenesObjectsAtTheNextEarlyUpdate) {
    SceneManager::LoadSceneAsync("first", LoadSceneMode::Single);
    SceneManager::LoadSceneAsync("second", LoadSceneMode::Additive);
    host.Step();
    const Scene first = SceneManager::GetSceneByName("first");
    const Scene second = SceneManager::GetSceneByName("second");
    // Makes the scene that is about to go the active one, so the check after the step also covers
    // the fallback to first.
    SceneManager::SetActiveScene(second);
    auto c = second.GetRootGameObjects().front();
    log.clear();

    auto operation = SceneManager::UnloadSceneAsync("second");
    // A started operation tests true. A refused request returns one that tests false, as the
    // second unload of the same scene shows.
    ASSERT_TRUE(operation);
    EXPECT_FALSE(operation.IsDone());
    EXPECT_FALSE(SceneManager::UnloadSceneAsync(second));  // already being unloaded
    EXPECT_TRUE(c);

    host.Step();
    EXPECT_TRUE(operation.IsDone());
    EXPECT_EQ(log, (std::vector<std::string>{"C:OnDisable", "C:OnDestroy"}));
    EXPECT_FALSE(c);
    EXPECT_FALSE(second.IsValid());
    EXPECT_EQ(SceneManager::GetActiveScene(), first);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"first"}));

    // Nothing to unload: none, already done.
    for (auto none : {SceneManager::UnloadSceneAsync(first), SceneManager::UnloadSceneAsync("second"),
                      SceneManager::UnloadSceneAsync(Scene())}) {
        // At this point first is the only scene left, second is already gone and Scene() is
        // invalid. The returned operations still report done, so code that waits for IsDone() does
        // not wait forever.
        EXPECT_FALSE(none);
        EXPECT_TRUE(none.IsDone());
    }
    EXPECT_TRUE(first.IsLoaded());
}

TEST_F(SceneManagerTest, AnUnknownOrMalformedSceneFailsAtTheCall) {
    // Covers a name with no scene behind it, names containing folders, the empty name, the parent
    // folder and a name with its file extension. Only the bare scene name is accepted.
    for (const char* name : {"missing", "../Content/Scenes/first", "Scenes/first", "", "..", "first.json"}) {
        EXPECT_THROW(SceneManager::LoadSceneAsync(name), Engine::ArgumentException) << name;
    }
    // Malformed content also fails at the call, not in the step, but with a different exception
    // type.
    EXPECT_THROW(SceneManager::LoadSceneAsync("broken"), Engine::FormatException);
    host.Step();
    // A failed load must leave no entry in the scene list. The step comes first so that anything
    // still queued would have shown up.
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Untitled"}));
}

TEST(SceneManagerLinks, ASceneFileLinkedFromOutsideTheContentFolderIsRefused) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time in separate folders;
    // remove_all then clears leftovers of an earlier run with the same id.
    const fs::path root = fs::temp_directory_path() / ("scene-links-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Content" / "Scenes");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the host reads them.
    std::ofstream(root / "Content" / "ProjectSettings.json") << R"({"scenes": ["inside", "outside"]})";
    std::ofstream(root / "Content" / "Scenes" / "inside.json") << R"({"objects": [{"id": 1, "name": "In"}]})";
    std::ofstream(root / "secret.json") << R"({"objects": [{"id": 1, "name": "Out"}]})";
    // The link has a proper scene name, lies in the Scenes folder and is listed in the settings.
    // Only its target, one level above Content, sets it apart from inside.json.
    fs::create_symlink(root / "secret.json", root / "Content" / "Scenes" / "outside.json");
    {
        // The enclosing block ends the host before the folder is deleted.
        Engine::HostOptions options;
        options.contentFolder = root / "Content";
        Engine::Host host(options);
        EXPECT_THROW(SceneManager::LoadSceneAsync("outside", LoadSceneMode::Additive), Engine::ArgumentException);
        // Serves as the control: a regular file from the same folder loads, so the refusal above
        // comes from the link and not from the folder setup.
        SceneManager::LoadSceneAsync("inside", LoadSceneMode::Additive);
        host.Step();
        std::vector<std::string> names;
        for (auto* object : Engine::detail::Runtime::Current().ObjectsInSceneOrder(true)) names.push_back(object->Name());
        EXPECT_EQ(names, (std::vector<std::string>{"In"}));
    }
    fs::remove_all(root);
}

TEST_F(SceneManagerTest, TheInvalidSceneHasNothing) {
    const Scene none;
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(none.IsLoaded());
    EXPECT_EQ(none.Name(), "");
    EXPECT_EQ(none.RootCount(), 0);
    EXPECT_FALSE(SceneManager::GetSceneByName("first").IsValid());
    // The host starts with a single scene at index 0, so 1 is the first index out of range.
    EXPECT_THROW(SceneManager::GetSceneAt(1), Engine::ArgumentOutOfRangeException);
}

}  // namespace
