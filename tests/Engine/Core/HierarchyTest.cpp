/*
 * Checks the tree of transforms and the searches that walk it: parenting, sibling and root order,
 * finding objects by type, and component lookup up, down and by interface. Each test builds a few
 * objects under the fixture's host and reads the result straight away, without running a frame.
 * Searches skip inactive objects unless asked otherwise.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Find.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Scene.h"

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

// Rotations go through rounded sines and cosines, so positions are compared within a tolerance.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class Hierarchy : public ::testing::Test {
protected:
    // A fresh host for each test keeps objects from one test out of the scene searches of the
    // next.
    Engine::Host host;
};

TEST_F(Hierarchy, SetParentKeepsWorldOrLocalPlacement) {
    auto parent = GameObject::Create("parent");
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    parent->transform()->SetLocalScale(Vector3(2, 2, 2));
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));

    auto keepWorld = GameObject::Create("world");
    keepWorld->transform()->SetPosition(Vector3(1, 2, 3));
    keepWorld->transform()->SetParent(parent->transform(), true);
    ExpectNear(keepWorld->transform()->Position(), Vector3(1, 2, 3));
    // The parent scales by 2, so keeping a world scale of 1 means the child's local scale has
    // become 0.5.
    ExpectNear(keepWorld->transform()->LossyScale(), Vector3(1, 1, 1));

    auto keepLocal = GameObject::Create("local");
    keepLocal->transform()->SetLocalPosition(Vector3(1, 0, 0));
    keepLocal->transform()->SetParent(parent->transform(), false);
    ExpectNear(keepLocal->transform()->LocalPosition(), Vector3(1, 0, 0));
    // Local +x rotated 90 degrees about y points along world -z, doubled by the parent's scale.
    ExpectNear(keepLocal->transform()->Position(), Vector3(10, 0, -2));
}

TEST_F(Hierarchy, ChildrenKeepSiblingOrder) {
    auto parent = GameObject::Create("parent");
    auto a = GameObject::Create("a");
    auto b = GameObject::Create("b");
    auto c = GameObject::Create("c");
    for (auto& x : {a, b, c}) x->transform()->SetParent(parent->transform());
    // Turns a, b, c into c, a, b; the two others keep their order and move up by one index.
    c->transform()->SetAsFirstSibling();
    auto t = parent->transform();
    ASSERT_EQ(t->ChildCount(), 3u);
    EXPECT_EQ(t->GetChild(0)->Name(), "c");
    EXPECT_EQ(t->GetChild(1)->Name(), "a");
    EXPECT_EQ(t->GetChild(2)->Name(), "b");
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(t->Find("a"), a->transform());
    // The object a is already a child of parent, so this would close a loop and has to be refused.
    EXPECT_THROW(parent->transform()->SetParent(a->transform()), Engine::InvalidOperationException);
}

TEST_F(Hierarchy, RootsListedInOrderAndReparentingMovesThem) {
    auto scene = GameObject::Create("x")->GetScene();
    auto y = GameObject::Create("y");
    auto z = GameObject::Create("z");
    // A root that gains a parent leaves the root list, and z keeps its place after x.
    y->transform()->SetParent(z->transform());
    auto roots = scene.GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->Name(), "x");
    EXPECT_EQ(roots[1]->Name(), "z");
}

struct Marker : Engine::Behaviour {};
struct Other : Engine::Behaviour {};
// Not derived from any engine type, so lookups by it have to work from the component's real class.
struct ISpeaker {
    virtual ~ISpeaker() = default;
    virtual int Word() const = 0;
};
// With two polymorphic bases, the ISpeaker part lies at another address than the Behaviour part;
// comparing and casting handles must allow for that.
struct Speaker : Engine::Behaviour, ISpeaker {
    int Word() const override { return 7; }
};

TEST_F(Hierarchy, FindObjectsOfTypeInSceneThenCreationOrderSkippingInactive) {
    auto survivor = GameObject::Create("survivor");
    survivor->AddComponent<Marker>();
    Engine::DontDestroyOnLoad(survivor);
    auto first = GameObject::Create("first");
    first->AddComponent<Marker>();
    auto hidden = GameObject::Create("hidden");
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    auto second = GameObject::Create("second");
    second->AddComponent<Other>();
    second->AddComponent<Marker>();

    auto found = Engine::FindObjectsOfType<Marker>();
    ASSERT_EQ(found.size(), 3u);
    // The survivor was made first but comes last, because objects kept across scene loads are
    // listed after those of the scene.
    EXPECT_EQ(found[0]->Name(), "first");
    EXPECT_EQ(found[1]->Name(), "second");
    EXPECT_EQ(found[2]->Name(), "survivor");
    // Passing true adds the inactive object: three plus hidden.
    EXPECT_EQ(Engine::FindObjectsOfType<Marker>(true).size(), 4u);
    EXPECT_TRUE(survivor->SurvivesSceneLoads());
    EXPECT_EQ(Engine::FindObjectOfType<Other>()->Name(), "second");
}

TEST_F(Hierarchy, ComponentLookupInChildrenAndParents) {
    auto root = GameObject::Create("root");
    auto mid = GameObject::Create("mid");
    auto leaf = GameObject::Create("leaf");
    mid->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(mid->transform());
    leaf->AddComponent<Marker>();
    root->AddComponent<Other>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->Name(), "leaf");
    EXPECT_EQ(leaf->GetComponentInParent<Other>()->Name(), "root");
    // The leaf is itself still switched on; its inactive parent is enough to hide it from the
    // search.
    mid->SetActive(false);
    EXPECT_FALSE(root->GetComponentInChildren<Marker>());
    EXPECT_TRUE(root->GetComponentInChildren<Marker>(true));
    // The transform is not counted, which leaves the Marker.
    EXPECT_EQ(leaf->ScriptComponentCount(), 1u);
}

TEST_F(Hierarchy, ComponentLookupByInterfaceGivesAHandleThatDiesWithTheComponent) {
    auto root = GameObject::Create("root");
    root->AddComponent<Other>();
    EXPECT_FALSE(root->GetComponent<ISpeaker>());
    auto speaker = root->AddComponent<Speaker>();
    Engine::Ref<ISpeaker> byInterface = root->GetComponent<ISpeaker>();
    ASSERT_TRUE(byInterface);
    EXPECT_EQ(byInterface->Word(), 7);
    EXPECT_EQ(byInterface, speaker);
    EXPECT_EQ(byInterface.As<Speaker>(), speaker);
    // A cast to a class the component does not have gives an empty handle and does not throw.
    EXPECT_FALSE(byInterface.As<Other>());
    Engine::DestroyImmediate(Engine::Ref<Engine::Object>(speaker));
    EXPECT_FALSE(byInterface);
}

}  // namespace
