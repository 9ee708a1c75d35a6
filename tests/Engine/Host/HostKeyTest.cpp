/*
 * Checks that key input queued on the host becomes visible only when a frame is stepped, and that
 * the down and up edges last one frame each. PressKey releases by itself, while SetKey holds until
 * told otherwise.
 */
#include <gtest/gtest.h>

#include "Engine/Host/Host.h"
#include "Engine/Input/Input.h"

namespace {

using Engine::Input;
using Engine::KeyCode;

TEST(HostKeys, APressedKeyGoesDownInTheNextFrameAndUpInTheOneAfter) {
    Engine::Host host;
    host.PressKey(KeyCode::A);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    host.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    host.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST(HostKeys, AKeySetDownStaysDownUntilItIsSetUp) {
    Engine::Host host;
    host.SetKey(KeyCode::A, true);
    host.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    // Three frames without new input: the key stays held, but its down edge is gone.
    host.RunFrames(3);
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    host.SetKey(KeyCode::A, false);
    host.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::B));
}

}  // namespace
