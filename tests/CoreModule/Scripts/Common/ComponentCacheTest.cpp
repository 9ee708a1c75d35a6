/*
 * Checks a cache that keeps lists of copied objects under integer keys and hands them out by
 * activating them. The fixture makes the cache component and two templates; the tests then fill
 * keys through CreateCache or GetOrCreate and compare the returned objects with positions in
 * CachedMap. A copy's active flag is the state that decides whether it can be handed out again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreModule/Scripts/Common/ComponentCache.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Serialization/Registration.h"

namespace CacheTesting {
class Spark final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Testing.Spark")
};
}  // namespace CacheTesting

ENGINE_REGISTER_TYPE(CacheTesting::Spark)

namespace {

using OrvantaGames::Core::ComponentCache;

class ComponentCacheTest : public ::testing::Test {
protected:
    ComponentCacheTest() {
        // The host is declared before these references, so it's already running when the
        // constructor body creates objects.
        cache = Engine::GameObject::Create("cache")->AddComponent<ComponentCache>();
        spark = MakeTemplate("spark");
        other = MakeTemplate("other");
    }
    static Engine::Ref<Engine::GameObject> MakeTemplate(const char* name) {
        auto object = Engine::GameObject::Create(name);
        object->AddComponent<CacheTesting::Spark>();
        return object;
    }
    // Gives the cache's own list, not a snapshot, so each call shows copies added since the last
    // one.
    const std::vector<Engine::Ref<Engine::GameObject>>& Copies(int key) { return cache->CachedMap().at(key); }
    int ActiveCount(int key) {
        int n = 0;
        for (auto& copy : Copies(key)) n += copy->ActiveSelf() ? 1 : 0;
        return n;
    }

    Engine::Host host;
    Engine::Ref<ComponentCache> cache;
    Engine::Ref<Engine::GameObject> spark;
    Engine::Ref<Engine::GameObject> other;
};

TEST_F(ComponentCacheTest, CreateCacheMakesInactiveChildCopiesOncePerKey) {
    cache->CreateCache(1, spark, 3);
    // Key 1 is already filled, so this call is ignored as a whole: the count stays 3 instead of 5
    // or 8, and the names below still come from spark.
    cache->CreateCache(1, other, 5);
    ASSERT_EQ(Copies(1).size(), 3u);
    for (auto& copy : Copies(1)) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->transform()->Parent(), cache->transform());
        EXPECT_EQ(copy->Name(), "spark(Clone)");
    }
    EXPECT_THROW(cache->CreateCache(2, Engine::Ref<Engine::GameObject>(), 1), Engine::ArgumentNullException);
}

TEST_F(ComponentCacheTest, FirstGetOrCreateOfAKeyMakesTenCopiesAndHandsOutTheFirst) {
    // The flag starts as true so that reading false afterwards proves the call wrote it.
    bool created = true;
    // With an unknown key and no template there is nothing to copy. The call returns an empty
    // reference and must not leave an empty list behind under key 7.
    EXPECT_FALSE(cache->GetOrCreate(created, 7, Engine::Ref<Engine::GameObject>()));
    EXPECT_FALSE(created);
    EXPECT_EQ(cache->CachedMap().count(7), 0u);

    created = true;
    auto first = cache->GetOrCreate(created, 7, spark);
    EXPECT_FALSE(created);
    ASSERT_EQ(Copies(7).size(), 10u);
    EXPECT_EQ(first, Copies(7)[0]);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(ActiveCount(7), 1);
}

TEST_F(ComponentCacheTest, BusyKeyGrowsByOneAndFreedCopiesComeBackFirst) {
    bool created = false;
    // The first round makes ten copies and hands out one; the other nine rounds use up the rest,
    // so created is still false after the loop.
    for (int i = 0; i < 10; ++i) cache->GetOrCreate(created, 7, spark);
    EXPECT_FALSE(created);
    // The template is empty here, yet the key can still grow, because it already has copies. The
    // new one is appended at index 10.
    auto eleventh = cache->GetOrCreate(created, 7, Engine::Ref<Engine::GameObject>());
    EXPECT_TRUE(created);
    ASSERT_EQ(Copies(7).size(), 11u);
    EXPECT_EQ(eleventh, Copies(7)[10]);
    EXPECT_TRUE(eleventh->ActiveSelf());

    // Copies can be freed in two ways, by switching them off directly or through ReturnInstance.
    // Index 6 is freed first but index 3 comes back first, so the search follows list order and
    // not the order of release.
    Copies(7)[6]->SetActive(false);   // the user is done with it
    cache->ReturnInstance(Copies(7)[3]);
    auto again = cache->GetOrCreate(created, 7, spark);
    EXPECT_FALSE(created);
    EXPECT_EQ(again, Copies(7)[3]);
    EXPECT_EQ(cache->GetOrCreate(created, 7, spark), Copies(7)[6]);
    EXPECT_EQ(Copies(7).size(), 11u);
}

}  // namespace
