/*
 * Checks that an Fps component stays while its object is inactive and, once the object is
 * activated and a frame stepped, removes only itself, leaving the object and its neighbouring
 * component alive.
 */
#include <gtest/gtest.h>

#include "CoreModule/Scripts/Debug/Fps.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"

namespace {

class Other : public Engine::Behaviour {};

TEST(Fps, RemovesItselfAtItsFirstEnablingAndLeavesItsObject) {
    Engine::Host host;
    auto object = Engine::GameObject::Create("fps");
    object->SetActive(false);
    auto other = object->AddComponent<Other>();
    auto fps = object->AddComponent<OrvantaGames::Core::Fps>();
    host.Step();
    EXPECT_TRUE(fps);  // not enabled yet: the object is inactive

    object->SetActive(true);
    host.Step();
    EXPECT_FALSE(fps);
    EXPECT_TRUE(object);
    EXPECT_TRUE(other);
}

}  // namespace
