/*
 * Fires rays at box and sphere colliders placed on or near the z axis and checks what is hit,
 * where, and what is left out. A Host must exist while objects are created and rays are cast: the
 * fixture supplies one per test, and the filter table makes one per case. Colliders are not passed
 * to Physics::Raycast; it finds them itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"

namespace {

using Engine::BoxCollider;
using Engine::GameObject;
using Engine::Physics;
using Engine::Ray;
using Engine::RaycastHit;
using Engine::Ref;
using Engine::SphereCollider;
using Engine::Vector3;

Ref<BoxCollider> Box(const char* name, Vector3 position, Vector3 size = Vector3::One()) {
    auto go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

const Ray forward{Vector3::Zero(), Vector3::Forward()};

class Raycast : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so this Host lives exactly as long as one
    // test body.
    Engine::Host host;
};

TEST_F(Raycast, GivesTheNearestHitWithPointNormalAndDistance) {
    // The far box is created first, so returning the first collider found instead of the nearest
    // would fail.
    Box("far", {0, 0, 10});
    auto near = Box("near", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.gameObject()->Name(), "near");
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 4.5f));
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
}

TEST(RaycastFilters, LeavesOutWhatCannotBeHit) {
    // One way to take a box out of reach; change runs on a target that the ray would otherwise
    // hit.
    struct Case {
        const char* what;
        void (*change)(const Ref<BoxCollider>&);
        int32_t mask;
        float maxDistance;
    };
    // A layer is a bit position in the mask, so ~(1 << 8) admits every layer but 8. The last row
    // stops at 4.4, just short of the near face at 4.5.
    const Case cases[] = {
        {"inactive object", [](const Ref<BoxCollider>& b) { b->Owner().SetActive(false); }, Physics::AllLayers, 100},
        {"inactive parent",
         [](const Ref<BoxCollider>& b) {
             auto parent = GameObject::Create("parent");
             b->transform()->SetParent(parent->transform());
             parent->SetActive(false);
         },
         Physics::AllLayers, 100},
        {"disabled collider", [](const Ref<BoxCollider>& b) { b->SetEnabled(false); }, Physics::AllLayers, 100},
        {"layer not in mask", [](const Ref<BoxCollider>& b) { b->Owner().SetLayer(8); }, ~(1 << 8), 100},
        {"ignore-raycast layer under the default mask", [](const Ref<BoxCollider>& b) { b->Owner().SetLayer(2); },
         Physics::DefaultRaycastLayers, 100},
        {"beyond max distance", [](const Ref<BoxCollider>&) {}, Physics::AllLayers, 4.4f},
    };
    for (const auto& c : cases) {
        // Each case gets its own Host, so boxes from earlier cases do not take part.
        Engine::Host fresh;
        auto box = Box("target", {0, 0, 5});
        c.change(box);
        EXPECT_FALSE(Physics::Raycast(forward, c.maxDistance, c.mask)) << c.what;
    }
}

TEST_F(Raycast, SkipsALeftOutColliderForTheOneBehindIt) {
    auto front = Box("front", {0, 0, 5});
    auto back = Box("back", {0, 0, 8});
    front->Owner().SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit, 50.0f));
    EXPECT_EQ(hit.collider, back);
}

TEST_F(Raycast, RotatedAndScaledBoxIsHitWhereItsFaceIs) {
    auto box = Box("turned", {0, 0, 10});
    box->transform()->SetRotation(Engine::Quaternion::Euler(0, 45, 0));
    box->transform()->SetLocalScale({2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    // A 2 x 2 square turned 45 degrees shows its corner, sqrt(2) in front of the centre.
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f), 1e-4f);
    // The ray meets an edge where two faces join, and either normal would do. Only its unit length
    // in the xz plane is checked.
    EXPECT_NEAR(hit.normal.x * hit.normal.x + hit.normal.z * hit.normal.z, 1.0f, 1e-4f);
}

TEST_F(Raycast, SphereIsHitOnItsSurfaceAndScaleGrowsIt) {
    auto go = GameObject::Create("ball");
    go->transform()->SetPosition({0, 0, 10});
    // Uneven scale does not stretch the sphere: the largest component, 3, multiplies the radius.
    go->transform()->SetLocalScale({1, 3, 1});
    auto sphere = go->AddComponent<SphereCollider>();
    sphere->SetRadius(1.0f);
    RaycastHit hit;
    // Passing 2.5 above the centre of a sphere of radius 3, the ray enters sqrt(9 - 6.25), about
    // 1.66, before the centre, near z = 8.34.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 2.5f, 0}, Vector3::Forward()), hit));
    EXPECT_NEAR(hit.point.z, 10.0f - std::sqrt(9.0f - 6.25f), 1e-4f);
    EXPECT_EQ(hit.normal, (hit.point - Vector3(0, 0, 10)).Normalized());
    EXPECT_FALSE(Physics::Raycast(Ray({0, 3.5f, 0}, Vector3::Forward())));
}

TEST_F(Raycast, RayStartingInsideOrPointingAwayMisses) {
    Box("around", {0, 0, 0}, {4, 4, 4});
    // The ray starts at the centre of this box, and leaving through the far face does not count as
    // a hit.
    EXPECT_FALSE(Physics::Raycast(forward));
    Box("behind", {0, 0, -10});
    // From z = 5 both boxes lie behind the ray.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 5}, Vector3::Forward())));
}

}  // namespace
