/*
 * Checks copying of objects and prefab-like templates: which fields are copied, where references
 * in the copy point, where the copy is placed and when its callbacks run. Lamp and Switch refer to
 * each other and write to a shared log when they wake, so the log shows both the order and how
 * complete the copy was at that moment. Most tests build the original, clear the log, copy, then
 * compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/TextAsset.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Serialization/Registration.h"

namespace {

using Engine::FieldTable;
using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector3;

// Points at the running test's log, and is null outside a test so that late callbacks write
// nowhere.
std::vector<std::string>* g_log = nullptr;
void Note(const std::string& s) {
    if (g_log) g_log->push_back(s);
}

// Switch holds a handle to Lamp and Lamp one to Switch, so one of them has to be declared ahead.
class Lamp;

class Switch : public Engine::Behaviour {
    ENGINE_TYPE_NAME("Tests.Switch")
public:
    // Fields named here are the ones a copy takes over; the string is the serialised name.
    static void DescribeFields(FieldTable<Switch>& t) { t.Field("_owner", &Switch::_owner); }
    Ref<Lamp> _owner;

protected:
    void Awake() override;
    void OnEnable() override { Note("Switch:OnEnable"); }
};

// A plain struct held by value, with its own field table. It shows that references nested inside a
// field are found and remapped too.
struct Wiring {
    Ref<GameObject> end;
    int32_t volts = 0;
    static void DescribeFields(FieldTable<Wiring>& t) {
        t.Field("end", &Wiring::end);
        t.Field("volts", &Wiring::volts);
    }
};

class Lamp : public Engine::Behaviour {
    ENGINE_TYPE_NAME("Tests.Lamp")
public:
    static void DescribeFields(FieldTable<Lamp>& t) {
        t.Field("_brightness", &Lamp::_brightness);
        t.Field("_bulb", &Lamp::_bulb);
        t.Field("_switch", &Lamp::_switch);
        t.Field("_outer", &Lamp::_outer);
        t.Field("_targets", &Lamp::_targets);
        t.Field("_wiring", &Lamp::_wiring);
        t.Field("_label", &Lamp::_label);
    }
    float _brightness = 0.0f;
    Ref<GameObject> _bulb;
    Ref<Switch> _switch;
    Ref<GameObject> _outer;
    std::vector<Ref<Transform>> _targets;
    Wiring _wiring;
    Ref<Engine::TextAsset> _label;
    int runtimeState = 0;  // not serialised

protected:
    void Awake() override {
        // Everything is in place before anything wakes.
        Note("Lamp:Awake brightness=" + std::to_string(_brightness) +
             " switchOwnerIsMe=" + std::to_string(_switch && _switch->_owner.Get() == this));
    }
    void OnEnable() override { Note("Lamp:OnEnable"); }
};

void Switch::Awake() { Note("Switch:Awake ownerSet=" + std::to_string(static_cast<bool>(_owner))); }

// Has no registration line below, which is what makes copying it fail.
class Unregistered : public Engine::Behaviour {};

ENGINE_REGISTER_TYPE(Lamp)
ENGINE_REGISTER_TYPE(Switch)

class InstantiateTest : public ::testing::Test {
protected:
    static Engine::HostOptions Options() {
        Engine::HostOptions options;
        options.contentFolder = ORVANTA_SOURCE_DIR "/tests/Engine/Resources/Content";
        return options;
    }
    void SetUp() override { g_log = &log; }
    // Runs before the fixture's members are destroyed, so callbacks from the host's shutdown are
    // not logged.
    void TearDown() override { g_log = nullptr; }

    // Lamp (Lamp) -> Bulb (Switch), beside an outer object Wall.
    void MakeOriginal() {
        wall = GameObject::Create("Wall");
        lampObject = GameObject::Create("Lamp");
        bulb = GameObject::Create("Bulb");
        bulb->transform()->SetParent(lampObject->transform(), false);
        lamp = lampObject->AddComponent<Lamp>();
        auto s = bulb->AddComponent<Switch>();
        s->_owner = lamp;
        lamp->_brightness = 0.75f;
        lamp->_bulb = bulb;
        lamp->_switch = s;
        lamp->_outer = wall;
        // One inner, one outer and one pointing at the copied root itself, so remapping is tested
        // for all three inside a list.
        lamp->_targets = {bulb->transform(), wall->transform(), lampObject->transform()};
        lamp->_wiring = {bulb, 220};
        // Not in the field table, so a copy must come out with the default 0.
        lamp->runtimeState = 99;
        lampObject->SetLayer(5);
        lampObject->SetTag("Light");
        bulb->transform()->SetLocalPosition({0, 2, 0});
        // Adding the components has already logged their waking; tests start from an empty log.
        log.clear();
    }

    // Declared before the host, so it outlives it.
    std::vector<std::string> log;
    Engine::Host host{Options()};
    Ref<GameObject> wall, lampObject, bulb;
    Ref<Lamp> lamp;
};

TEST_F(InstantiateTest, CopyHasTheSerialisedFieldsWithInnerReferencesRemappedAndOuterOnesKept) {
    MakeOriginal();
    auto copy = Engine::Instantiate(lampObject);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "Lamp(Clone)");
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_EQ(copy->Tag(), "Light");
    ASSERT_EQ(copy->transform()->ChildCount(), 1u);
    auto copyBulb = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(copyBulb->Name(), "Bulb");
    EXPECT_EQ(copyBulb->transform()->LocalPosition(), Vector3(0, 2, 0));

    auto copyLamp = copy->GetComponent<Lamp>();
    auto copySwitch = copyBulb->GetComponent<Switch>();
    ASSERT_TRUE(copyLamp);
    ASSERT_TRUE(copySwitch);
    EXPECT_EQ(copyLamp->_brightness, 0.75f);
    // References to things inside the copied tree now name their copies; the wall lies outside and
    // stays the same object.
    EXPECT_EQ(copyLamp->_bulb, copyBulb);
    EXPECT_EQ(copyLamp->_switch, copySwitch);
    EXPECT_EQ(copySwitch->_owner, copyLamp);
    EXPECT_EQ(copyLamp->_outer, wall);
    EXPECT_EQ(copyLamp->_targets,
              (std::vector<Ref<Transform>>{copyBulb->transform(), wall->transform(), copy->transform()}));
    EXPECT_EQ(copyLamp->_wiring.end, copyBulb);
    EXPECT_EQ(copyLamp->_wiring.volts, 220);
    EXPECT_EQ(copyLamp->runtimeState, 0);
    // The original is untouched.
    EXPECT_EQ(lamp->_bulb, bulb);
    // Checks that remapping wrote to the copy and not back into the original.
    EXPECT_EQ(bulb->GetComponent<Switch>()->_owner, lamp);
}

TEST_F(InstantiateTest, CopyIsBuiltCompletelyThenWokenInHierarchyOrderInsideTheCall) {
    MakeOriginal();
    auto hidden = GameObject::Create("Hidden");
    hidden->transform()->SetParent(lampObject->transform(), false);
    hidden->AddComponent<Switch>();
    // Switched off after its component woke, so the original Switch has run but its copy should
    // not.
    hidden->SetActive(false);
    // A disabled component on an active object still gets Awake, but no OnEnable.
    lamp->SetEnabled(false);
    log.clear();

    auto copy = Engine::Instantiate(lampObject);
    // The hidden Switch adds no line. ownerSet=1 and switchOwnerIsMe=1 show that references were
    // joined up before the first Awake.
    EXPECT_EQ(log, (std::vector<std::string>{"Lamp:Awake brightness=0.750000 switchOwnerIsMe=1", "Switch:Awake ownerSet=1",
                                             "Switch:OnEnable"}));
    EXPECT_FALSE(copy->GetComponent<Lamp>()->Enabled());
    // Index 1, since Hidden was parented after Bulb and the copy keeps sibling order.
    auto copyHidden = copy->transform()->GetChild(1)->gameObject();
    EXPECT_FALSE(copyHidden->ActiveSelf());

    // An inactive original gives an inactive copy that does not wake.
    lampObject->SetActive(false);
    log.clear();
    auto sleeping = Engine::Instantiate(lampObject);
    EXPECT_FALSE(sleeping->ActiveSelf());
    EXPECT_TRUE(log.empty());
}

TEST_F(InstantiateTest, CopyGoesUnderTheParentKeepingLocalOrWorldPlacement) {
    auto holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({5, 0, 0});
    auto original = GameObject::Create("Original");
    original->transform()->SetParent(holder->transform(), false);
    original->transform()->SetLocalPosition({1, 0, 0});  // world (6, 0, 0)
    auto parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    // With a child already there, a copy has to be added at the end: the first one gets index 1,
    // the second index 2.
    GameObject::Create("FirstChild")->transform()->SetParent(parent->transform(), false);

    struct Case {
        bool worldPositionStays;
        Vector3 local;
        Vector3 world;
    };
    // Keeping local placement gives world x 10 + 2 * 1 = 12. Keeping world x 6 needs local x (6 -
    // 10) / 2 = -2.
    const Case cases[] = {{false, {1, 0, 0}, {12, 0, 0}}, {true, {-2, 0, 0}, {6, 0, 0}}};
    for (const auto& c : cases) {
        auto copy = Engine::Instantiate(original, parent->transform(), c.worldPositionStays);
        EXPECT_EQ(copy->transform()->Parent(), parent->transform());
        EXPECT_EQ(copy->transform()->GetSiblingIndex(), static_cast<int32_t>(parent->transform()->ChildCount()) - 1);
        EXPECT_EQ(copy->transform()->LocalPosition(), c.local) << c.worldPositionStays;
        EXPECT_EQ(copy->transform()->Position(), c.world) << c.worldPositionStays;
    }
    auto atRoot = Engine::Instantiate(original);
    EXPECT_FALSE(atRoot->transform()->Parent());
    // Without a parent the local position is kept and becomes the world one, so the copy is at 1
    // and not at the original's 6.
    EXPECT_EQ(atRoot->transform()->Position(), Vector3(1, 0, 0));
    EXPECT_EQ(atRoot->GetScene().Handle(), original->GetScene().Handle());
}

TEST_F(InstantiateTest, ComponentOverloadGivesTheSameComponentOfTheCopy) {
    MakeOriginal();
    auto original = bulb->GetComponent<Switch>();
    // The component's whole object is copied, and the handle returned is to the matching component
    // on that copy.
    auto copy = Engine::Instantiate(original);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->gameObject()->Name(), "Bulb(Clone)");
    // The lamp lies outside the copied sub-tree, so the reference stays.
    EXPECT_EQ(copy->_owner, lamp);
    auto transformCopy = Engine::Instantiate(lamp->transform());
    EXPECT_EQ(transformCopy->gameObject()->Name(), "Lamp(Clone)");
}

TEST_F(InstantiateTest, TemplateCopiesWakeWhileThePrototypeStaysAsleep) {
    auto prototype = Engine::Resources::Load<GameObject>("Test/Templates/lamp");
    ASSERT_TRUE(prototype);
    // Loading a template builds its objects without waking their components.
    EXPECT_TRUE(log.empty());
    auto parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({0, 10, 0});

    auto copy = Engine::Instantiate(prototype, parent->transform());
    // Each component gets Awake and OnEnable together before the next one wakes, parent before
    // child.
    EXPECT_EQ(log, (std::vector<std::string>{"Lamp:Awake brightness=0.500000 switchOwnerIsMe=1", "Lamp:OnEnable",
                                             "Switch:Awake ownerSet=1", "Switch:OnEnable"}));
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->Name(), "Lamp(Clone)");
    EXPECT_EQ(copy->transform()->Position(), Vector3(0, 11, 0));
    auto copyLamp = copy->GetComponent<Lamp>();
    EXPECT_EQ(copyLamp->_bulb, copy->transform()->GetChild(0)->gameObject());
    // Assets are shared, not copied: the label is the same object that loading it by name gives.
    EXPECT_EQ(copyLamp->_label, Engine::Resources::Load<Engine::TextAsset>("Test/Text/note"));
    EXPECT_FALSE(prototype->ActiveInHierarchy());
    // The template keeps its own bulb, so later copies are not tied to this one.
    EXPECT_NE(prototype->GetComponent<Lamp>()->_bulb, copyLamp->_bulb);
    // The component form of a template load gives the root's component.
    auto viaComponent = Engine::Instantiate(Engine::Resources::Load<Lamp>("Test/Templates/lamp"));
    EXPECT_EQ(viaComponent->gameObject()->Name(), "Lamp(Clone)");
}

TEST_F(InstantiateTest, RefusalsLeaveNothingBehind) {
    auto original = GameObject::Create("Original");
    GameObject::Create("Child")->transform()->SetParent(original->transform(), false);
    original->AddComponent<Lamp>();
    // The offending component sits on the child, so the root and its Lamp alone would have been
    // accepted.
    original->transform()->GetChild(0)->gameObject()->AddComponent<Unregistered>();
    auto count = Engine::detail::Runtime::Current().GameObjects().size();
    log.clear();
    EXPECT_THROW(Engine::Instantiate(original), Engine::NotSupportedException);
    // The same number of objects as before: no half-built copy remains, and the empty log shows
    // that nothing woke.
    EXPECT_EQ(Engine::detail::Runtime::Current().GameObjects().size(), count);
    EXPECT_TRUE(log.empty());

    // An empty handle is an argument error, a different exception from a type that cannot be
    // copied.
    EXPECT_THROW(Engine::Instantiate(Ref<GameObject>()), Engine::ArgumentException);
    EXPECT_THROW(Engine::Instantiate(Ref<Lamp>()), Engine::ArgumentException);
}

}  // namespace
