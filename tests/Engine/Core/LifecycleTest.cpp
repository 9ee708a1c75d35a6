/*
 * Checks when component callbacks run and in what order, from Awake to OnDestroy, including
 * destruction that is deferred, immediate or started from within another destruction. Probes write
 * their callbacks to a shared log, which tests clear after setup and compare whole, so an extra or
 * missing call fails as surely as a wrong order. Reentrant components count OnDestroy by label
 * instead, and run a hook given by the test. Step runs one frame, and deferred destruction takes
 * effect at its end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Loop/PlayerLoop.h"
#include "tests/Support/RecordingSinks.h"

namespace {

std::vector<std::string>* g_log = nullptr;

void Note(const std::string& s) {
    // Callbacks may come when no test log is set, such as at host shutdown after TearDown; they
    // are then dropped.
    if (g_log) g_log->push_back(s);
}

// Writes every callback it gets as "label:Callback".
class Probe : public Engine::Behaviour {
public:
    std::string label = "?";
    int order = 0;
    bool throwInUpdate = false;
    // Virtual and read when the component is added, so tests that need another order override it
    // in a subclass.
    int32_t ExecutionOrder() const override { return order; }

protected:
    void Awake() override { Note(label + ":Awake"); }
    void OnEnable() override { Note(label + ":OnEnable"); }
    void Start() override { Note(label + ":Start"); }
    void Update() override {
        Note(label + ":Update");
        // Thrown after the note, so the failed Update still appears in the log.
        if (throwInUpdate) throw Engine::InvalidOperationException("boom");
    }
    void LateUpdate() override { Note(label + ":LateUpdate"); }
    void OnDisable() override { Note(label + ":OnDisable"); }
    void OnDestroy() override { Note(label + ":OnDestroy"); }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }

    Engine::Ref<Probe> AddProbe(const Engine::Ref<Engine::GameObject>& go, const std::string& label, int order = 0) {
        // The label is set after Awake, so Awake of probes made here is written as "?".
        auto p = go->AddComponent<Probe>();
        p->label = label;
        p->order = order;
        return p;
    }

    // Declared before the host so that it is destroyed after it.
    std::vector<std::string> log;
    Engine::Host host;
};

TEST_F(Lifecycle, AwakeAndOnEnableRunInsideAddComponent) {
    auto go = Engine::GameObject::Create("a");
    go->AddComponent<Probe>();
    EXPECT_EQ(log, (std::vector<std::string>{"?:Awake", "?:OnEnable"}));
}

TEST_F(Lifecycle, StartRunsBeforeFirstUpdateAndLateUpdateAfterEveryUpdate) {
    auto go = Engine::GameObject::Create("a");
    AddProbe(go, "A");
    AddProbe(go, "B");
    log.clear();
    host.Step();
    // Frames go phase by phase, not component by component: both Starts come before the first
    // Update, and both Updates before the first LateUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"A:Start", "B:Start", "A:Update", "B:Update", "A:LateUpdate",
                                             "B:LateUpdate"}));
    log.clear();
    host.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}));
}

TEST_F(Lifecycle, UpdateFollowsExecutionOrderThenCreationOrder) {
    auto go = Engine::GameObject::Create("a");
    // ExecutionOrder is read when the component is added, so the order is set by a subclass.
    struct Early : Probe {
        int32_t ExecutionOrder() const override { return -10; }
    };
    struct Middle : Probe {
        int32_t ExecutionOrder() const override { return -5; }
    };
    AddProbe(go, "zero1");
    go->AddComponent<Middle>()->label = "minus5";
    AddProbe(go, "zero2");
    go->AddComponent<Early>()->label = "minus10";
    // This frame uses up the Starts, leaving pure Update and LateUpdate lines for the next one.
    host.Step();
    log.clear();
    host.Step();
    // Lower numbers run first, whatever the creation order; zero1 and zero2 tie at 0 and keep the
    // order in which they were added.
    EXPECT_EQ(log, (std::vector<std::string>{"minus10:Update", "minus5:Update", "zero1:Update", "zero2:Update",
                                             "minus10:LateUpdate", "minus5:LateUpdate", "zero1:LateUpdate",
                                             "zero2:LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectsGetNoCallbacksUntilActivated) {
    auto parent = Engine::GameObject::Create("parent");
    auto child = Engine::GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    // The child is active itself but its parent is not, so even Awake is held back.
    child->AddComponent<Probe>();
    host.Step();
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    host.Step();
    // Nothing was lost while inactive: the full sequence runs, starting with Awake.
    EXPECT_EQ(log, (std::vector<std::string>{"?:Awake", "?:OnEnable", "?:Start", "?:Update", "?:LateUpdate"}));
    log.clear();
    parent->SetActive(false);
    // OnDisable runs inside SetActive, with no frame needed.
    EXPECT_EQ(log, (std::vector<std::string>{"?:OnDisable"}));
}

TEST_F(Lifecycle, DisabledBehaviourSkipsUpdates) {
    auto go = Engine::GameObject::Create("a");
    auto p = AddProbe(go, "A");
    host.Step();
    log.clear();
    p->SetEnabled(false);
    // Adds nothing to the log, since the component is disabled for the whole frame.
    host.Step();
    p->SetEnabled(true);
    EXPECT_EQ(log, (std::vector<std::string>{"A:OnDisable", "A:OnEnable"}));
}

TEST_F(Lifecycle, ComponentDisabledBeforeItsFirstFrameStartsWhenEnabled) {
    auto go = Engine::GameObject::Create("a");
    AddProbe(go, "A");
    auto b = AddProbe(go, "B");
    // B has had its OnEnable but not its Start, which has to stay pending over the two frames run
    // while it is disabled.
    b->SetEnabled(false);
    host.Step();
    host.Step();
    log.clear();
    b->SetEnabled(true);
    host.Step();
    // The pending Start comes before the frame's first Update, also that of A, which started long
    // ago.
    EXPECT_EQ(log, (std::vector<std::string>{"B:OnEnable", "B:Start", "A:Update", "B:Update", "A:LateUpdate",
                                             "B:LateUpdate"}));
}

// The frame skips the LateUpdate of components known to keep the empty one; an override
// anywhere on the way, public or not, is called.
TEST_F(Lifecycle, LateUpdateReachesOverridesMadeOnTheWay) {
    // Makes the override public, unlike Probe's protected one; finding an override must not depend
    // on its access.
    struct PublicLate : Engine::Behaviour {
        void LateUpdate() override { Note("public:LateUpdate"); }
    };
    // Overrides nothing itself, so the search for an override has to take in base classes.
    struct InheritsPublic : PublicLate {};
    struct InheritsProtected : Probe {};
    struct Plain : Engine::Behaviour {};
    auto go = Engine::GameObject::Create("a");
    go->AddComponent<PublicLate>();
    go->AddComponent<Plain>();
    go->AddComponent<InheritsPublic>();
    go->AddComponent<InheritsProtected>()->label = "protected";
    host.Step();
    log.clear();
    host.Step();
    // Two public lines, from PublicLate and from the class derived from it, in the order they were
    // added. Plain gives none.
    EXPECT_EQ(log, (std::vector<std::string>{"protected:Update", "public:LateUpdate", "public:LateUpdate",
                                             "protected:LateUpdate"}));
}

// Components that keep the empty Update and LateUpdate are not walked every frame, yet each
// still gets its Start once, in the update order, and may destroy itself (or a later one)
// from there.
TEST_F(Lifecycle, ComponentsWithoutFrameCallbacksStartOnceInOrder) {
    // Overrides neither Update nor LateUpdate, which puts it among the components that frames need
    // not walk.
    struct StartOnly : Engine::Behaviour {
        std::string label;
        bool destroySelf = false;
        Engine::Ref<Engine::Component> destroyOther;
        void Start() override {
            Note(label + ":Start");
            // Must come before destroying itself, because the members are not to be touched after
            // that.
            if (destroyOther) Engine::DestroyImmediate(destroyOther);
            if (destroySelf) Engine::DestroyImmediate(Engine::Ref<Engine::Object>(this));
        }
    };
    auto go = Engine::GameObject::Create("a");
    auto first = go->AddComponent<StartOnly>();
    first->label = "first";
    first->destroySelf = true;
    AddProbe(go, "probe");
    auto second = go->AddComponent<StartOnly>();
    second->label = "second";
    auto third = go->AddComponent<StartOnly>();
    third->label = "third";
    // The third component is destroyed before its turn, while the Starts are still being run.
    second->destroyOther = third;
    log.clear();
    host.Step();
    host.Step();
    // No line from third, and no Start in the second frame. The probe starts between the two
    // others, so both kinds of component share one order.
    EXPECT_EQ(log, (std::vector<std::string>{"first:Start", "probe:Start", "second:Start", "probe:Update",
                                             "probe:LateUpdate", "probe:Update", "probe:LateUpdate"}));
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_FALSE(third);
}

TEST_F(Lifecycle, ThrowingCallbackIsReportedAndFrameGoesOn) {
    // Receives exceptions that the frame catches; it has to exist before the step that throws.
    Testing::RecordingExceptionSink sink;
    auto go = Engine::GameObject::Create("a");
    AddProbe(go, "A")->throwInUpdate = true;
    AddProbe(go, "B");
    log.clear();
    host.Step();
    EXPECT_EQ(sink.Messages(), (std::vector<std::string>{"boom"}));
    // The throw costs A nothing further: B still updates and A still gets its LateUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"A:Start", "B:Start", "A:Update", "B:Update", "A:LateUpdate",
                                             "B:LateUpdate"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    auto go = Engine::GameObject::Create("a");
    struct Spawner : Probe {
        bool spawned = false;
        void Update() override {
            if (!spawned) {
                // Without this flag another probe would be added every frame.
                spawned = true;
                gameObject()->AddComponent<Probe>()->label = "late";
            }
        }
        // Silences the spawner, so the log of the second frame holds just the lines of the added
        // probe.
        void LateUpdate() override {}
    };
    go->AddComponent<Spawner>();
    host.Step();
    log.clear();
    host.Step();
    // Start shows up in this second frame, so the component did not join the frame in which it was
    // added.
    EXPECT_EQ(log, (std::vector<std::string>{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToEndOfFrameChildrenFirst) {
    auto parent = Engine::GameObject::Create("parent");
    auto child = Engine::GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    AddProbe(parent, "P");
    AddProbe(child, "C");
    host.Step();
    log.clear();

    bool seenAliveAtEndOfFrame = false;
    Engine::Destroy(parent);
    // Destroy merely queues the object; the handle stays valid and the object goes through one
    // more whole frame.
    EXPECT_TRUE(parent);
    Engine::PlayerLoop::AddWaiter(Engine::FramePoint::EndOfFrame, [&] {
        // Code waiting for the end of the frame runs before the queue is emptied, so it still sees
        // both objects.
        seenAliveAtEndOfFrame = static_cast<bool>(parent) && static_cast<bool>(child);
        return true;
    });
    host.Step();
    EXPECT_TRUE(seenAliveAtEndOfFrame);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    // The child gets both of its destruction callbacks before the parent gets its first.
    EXPECT_EQ(log, (std::vector<std::string>{"P:Update", "C:Update", "P:LateUpdate", "C:LateUpdate", "C:OnDisable",
                                             "C:OnDestroy", "P:OnDisable", "P:OnDestroy"}));
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    auto go = Engine::GameObject::Create("a");
    auto a = AddProbe(go, "A");
    auto b = AddProbe(go, "B");
    bool destroyedEvent = false;
    // The event reaches outside listeners, separately from the component's own OnDestroy.
    a->Destroyed().Subscribe([&] { destroyedEvent = true; });
    Engine::Destroy(a);
    host.Step();
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_TRUE(go);
    EXPECT_TRUE(destroyedEvent);
    // The dead component is gone from the object's list and not just unreachable through its
    // handle.
    EXPECT_EQ(go->GetComponents<Probe>().size(), 1u);
}

TEST_F(Lifecycle, DeadHandleThrowsOnUseAndComparesEqualToNone) {
    auto go = Engine::GameObject::Create("a");
    // A second handle to one object; destroying through the first must make this one dead as well.
    Engine::Ref<Engine::GameObject> copy = go;
    Engine::DestroyImmediate(go);
    EXPECT_TRUE(copy == nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
    // Use through a dead handle throws instead of reaching freed memory.
    EXPECT_THROW(copy->Name(), Engine::NullReferenceException);
}

TEST_F(Lifecycle, HostShutdownDestroysEverythingWithCallbacks) {
    {
        Engine::Host* current = Engine::Host::Current();
        // Makes sure that the host about to be destroyed is the one that owns the objects made
        // here.
        ASSERT_EQ(current, &host);
    }
    auto go = Engine::GameObject::Create("a");
    AddProbe(go, "A");
    log.clear();
    // Ends the fixture's host early so that its shutdown can be observed while the log is still
    // attached.
    host.~Host();
    // The fixture will destroy this member again on its way out, so a live host has to stand in
    // its place.
    new (&host) Engine::Host();
    EXPECT_EQ(log, (std::vector<std::string>{"A:OnDisable", "A:OnDestroy"}));
    EXPECT_FALSE(go);
}

}  // namespace

namespace {

TEST(DestroyQueue, ObjectFreedBeforeTheEndOfTheFrameIsSkipped) {
    Engine::Host host;
    auto parent = Engine::GameObject::Create("parent");
    auto child = Engine::GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    auto loose = Engine::GameObject::Create("loose");
    struct Plain : Engine::Behaviour {};
    auto component = loose->AddComponent<Plain>();
    Engine::Destroy(child);
    Engine::Destroy(component);
    // Frees the child along with its parent while the child is still queued; the flush in Step has
    // to skip the dead entry.
    Engine::DestroyImmediate(parent);
    // The same for a queued component whose object goes first.
    Engine::DestroyImmediate(loose);
    host.Step();
    EXPECT_FALSE(child);
    EXPECT_FALSE(component);
}

}  // namespace


namespace {

// Runs a hook from its OnDisable or OnDestroy and counts, by label, how often each ran.
std::map<std::string, int>* g_destroyCounts = nullptr;

// The hooks let a test start another destruction from inside one. Only OnDestroy is counted;
// OnDisable just runs its hook.
class Reentrant : public Engine::Behaviour {
public:
    std::string label;
    std::function<void()> onDisable;
    std::function<void()> onDestroy;

protected:
    void OnDisable() override {
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        // Counted before the hook runs, so a nested destruction that called OnDestroy again would
        // bring the count to 2.
        if (g_destroyCounts) ++(*g_destroyCounts)[label];
        if (onDestroy) onDestroy();
    }
};

class NestedDestroy : public ::testing::Test {
protected:
    void SetUp() override { g_destroyCounts = &counts; }
    // Later destructions, such as those at host shutdown, are not counted.
    void TearDown() override { g_destroyCounts = nullptr; }

    Engine::Ref<Reentrant> Add(const Engine::Ref<Engine::GameObject>& go, const std::string& label) {
        auto r = go->AddComponent<Reentrant>();
        r->label = label;
        return r;
    }

    std::map<std::string, int> counts;
    Engine::Host host;
};

// Parent P holds O, O holds C; O is destroyed and its callback destroys one object of that family.
TEST_F(NestedDestroy, DestroyFromADestructionCallbackRunsEachOnDestroyOnce) {
    // Relative to O: itself, the P above it or the C below it.
    enum class Target { Self, Parent, Child };
    struct Case {
        const char* name;
        Target target;
        bool fromOnDisable;
        bool deferred;  // Destroy then the end-of-frame flush, else DestroyImmediate
    };
    static constexpr Case cases[] = {
        {"self from OnDestroy", Target::Self, false, false},
        {"parent from OnDestroy", Target::Parent, false, false},
        {"child from OnDestroy", Target::Child, false, false},
        {"self from OnDisable", Target::Self, true, false},
        {"parent from OnDisable", Target::Parent, true, false},
        {"child from OnDisable", Target::Child, true, false},
        {"self from OnDestroy, deferred", Target::Self, false, true},
        {"parent from OnDestroy, deferred", Target::Parent, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        counts.clear();
        auto p = Engine::GameObject::Create("P");
        auto o = Engine::GameObject::Create("O");
        auto child = Engine::GameObject::Create("C");
        o->transform()->SetParent(p->transform());
        child->transform()->SetParent(o->transform());
        Add(p, "P");
        auto hook = Add(o, "O");
        Add(child, "C");
        Engine::Ref<Engine::GameObject> target = c.target == Target::Self ? o : c.target == Target::Parent ? p : child;
        // Holds copies of the handle and the flag, so the hook does not depend on the loop's
        // variables.
        auto destroyTarget = [target, deferred = c.deferred] {
            if (deferred) Engine::Destroy(target);
            else Engine::DestroyImmediate(target);
        };
        if (c.fromOnDisable) hook->onDisable = destroyTarget;
        else hook->onDestroy = destroyTarget;

        // The flag sets how both the outer and the nested destruction are made.
        if (c.deferred) {
            Engine::Destroy(o);
            host.Step();
        } else {
            Engine::DestroyImmediate(o);
        }
        // One more frame lets a Destroy that was queued during the flush take effect, and shows
        // that nothing stale is left in the queue.
        host.Step();
        EXPECT_FALSE(o);
        EXPECT_FALSE(child);
        EXPECT_EQ(static_cast<bool>(p), c.target != Target::Parent);
        // Destroying P from O's callback reaches O and C a second time from above, yet each count
        // must stay at 1. P joins the list just when it was the target.
        std::map<std::string, int> expected{{"O", 1}, {"C", 1}};
        if (c.target == Target::Parent) expected["P"] = 1;
        EXPECT_EQ(counts, expected);
        // A surviving P is removed so that the next case starts without it; counts are cleared
        // there too.
        if (p) Engine::DestroyImmediate(p);
    }
}

TEST_F(NestedDestroy, ComponentDestroyingItselfOrItsObjectFromOnDestroy) {
    for (bool destroyObject : {false, true}) {
        SCOPED_TRACE(destroyObject ? "its object" : "itself");
        counts.clear();
        auto go = Engine::GameObject::Create("go");
        auto hook = Add(go, "hook");
        Add(go, "other");
        bool stillAliveAfterNestedCall = false;
        // The raw pointer is taken beforehand because the handle may already be dead after the
        // nested call.
        hook->onDestroy = [&, self = hook.Get(), go] {
            if (destroyObject) Engine::DestroyImmediate(go);
            else Engine::DestroyImmediate(Engine::Ref<Reentrant>(self));
            // Reads a member after the nested destruction: the component's memory has to last
            // until its outer destruction has returned.
            stillAliveAfterNestedCall = self->label == "hook";
        };
        Engine::DestroyImmediate(hook);
        EXPECT_TRUE(stillAliveAfterNestedCall);
        EXPECT_FALSE(hook);
        EXPECT_EQ(static_cast<bool>(go), !destroyObject);
        std::map<std::string, int> expected{{"hook", 1}};
        // The second component dies along with the object, but is left alone when the hook
        // destroys just itself.
        if (destroyObject) expected["other"] = 1;
        EXPECT_EQ(counts, expected);
        if (go) Engine::DestroyImmediate(go);
    }
}

TEST_F(NestedDestroy, SetParentInvolvingADyingObjectFailsAndChangesNothing) {
    for (bool dyingIsTheChild : {true, false}) {
        SCOPED_TRACE(dyingIsTheChild ? "a dying child moving out" : "a live object moving in");
        // Made anew for each case, so the messages of one do not show up in the next.
        Testing::RecordingExceptionSink sink;
        auto live = Engine::GameObject::Create("live");
        auto dying = Engine::GameObject::Create("dying");
        auto dyingChild = Engine::GameObject::Create("dyingChild");
        dyingChild->transform()->SetParent(dying->transform());
        auto hook = Add(dyingChild, "hook");
        // Capturing by reference works because the hook runs inside DestroyImmediate below, while
        // these locals are in scope.
        hook->onDestroy = [&] {
            if (dyingIsTheChild) dyingChild->transform()->SetParent(live->transform());
            else live->transform()->SetParent(dying->transform());
        };
        Engine::DestroyImmediate(dying);
        EXPECT_FALSE(dyingChild);
        ASSERT_TRUE(live);
        // The refused move must leave live as it was, with no child and no parent.
        EXPECT_EQ(live->transform()->ChildCount(), 0u);
        EXPECT_FALSE(live->transform()->Parent());
        // The message names the object that was to move, then the one being destroyed; in the
        // first case both are dyingChild. The exception goes to the sink and does not come out of
        // DestroyImmediate.
        EXPECT_EQ(sink.Messages(), (std::vector<std::string>{dyingIsTheChild
                                       ? "The parent of 'dyingChild' cannot change: 'dyingChild' is being destroyed."
                                       : "The parent of 'live' cannot change: 'dying' is being destroyed."}));
        // Runs a frame over the scene after the refused move, before live is destroyed.
        host.Step();
        Engine::DestroyImmediate(live);
    }
}

}  // namespace
