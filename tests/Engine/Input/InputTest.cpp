/*
 * Injects touches, pointer buttons and keys, steps the host, and compares what Input reports frame
 * by frame. Injected events wait in line until the next step, so each test injects first, then
 * steps, then reads. Touches also drive the primary mouse button and position, which is why most
 * tests compare pointer and touches together in one string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Exception.h"
#include "Engine/Host/Host.h"
#include "Engine/Input/Input.h"

namespace {

using Engine::Input;
using Engine::KeyCode;
using Engine::TouchPhase;
using Engine::Vector2;

// One frame's pointer and touch state, written compactly so whole sequences compare at once.
std::string PointerState() {
    // A tap's first frame reads "held+down@10,20 f0:0": button state, edges, position cut to whole
    // numbers, then each touch as finger id and numeric phase. In the expected strings 0 is Began,
    // 1 Moved, 2 Stationary, 3 Ended and 4 Canceled.
    std::string s = Input::GetMouseButton(0) ? "held" : "up";
    if (Input::GetMouseButtonDown(0)) s += "+down";
    if (Input::GetMouseButtonUp(0)) s += "+released";
    const auto p = Input::MousePosition();
    s += "@" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const auto t = Input::GetTouch(i);
        s += " f" + std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase));
    }
    return s;
}

class InputFrames : public ::testing::Test {
protected:
    // Steps before each snapshot, so the first entry already shows whatever was injected before
    // the call.
    std::vector<std::string> Run(int frames) {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            host.Step();
            out.push_back(PointerState());
        }
        return out;
    }

    Engine::Host host;
};

TEST_F(InputFrames, TapPressesThePrimaryPointerForOneFrame) {
    Input::InjectTap({10, 20});
    // The touch is still listed in the frame where it ends, and gone in the third, while the
    // pointer keeps its last position.
    EXPECT_EQ(Run(3), (std::vector<std::string>{"held+down@10,20 f0:0", "up+released@10,20 f0:3", "up@10,20"}));
}

TEST_F(InputFrames, HeldTouchTurnsStationaryAndMovesThePointer) {
    Input::InjectTouch(3, {1, 1}, TouchPhase::Began);
    host.Step();
    host.Step();
    // The second step brought no event for finger 3, so its phase changed from Began to
    // Stationary.
    EXPECT_EQ(PointerState(), "held@1,1 f3:2");
    Input::InjectTouch(3, {5, 6}, TouchPhase::Moved);
    host.Step();
    EXPECT_EQ(PointerState(), "held@5,6 f3:1");
    Input::InjectTouch(3, {5, 6}, TouchPhase::Canceled);
    // A canceled touch releases the pointer just as an ended one does.
    EXPECT_EQ(Run(2), (std::vector<std::string>{"up+released@5,6 f3:4", "up@5,6"}));
}

TEST_F(InputFrames, PointerFollowsTheFirstFingerOnly) {
    Input::InjectTouch(0, {1, 1}, TouchPhase::Began);
    Input::InjectTouch(1, {9, 9}, TouchPhase::Began);
    host.Step();
    EXPECT_EQ(PointerState(), "held+down@1,1 f0:0 f1:0");
    Input::InjectTouch(1, {9, 9}, TouchPhase::Ended);
    host.Step();
    // Finger 1 ends without releasing the button or moving the pointer from 1,1, since finger 0 is
    // the one that drives it.
    EXPECT_EQ(PointerState(), "held@1,1 f0:2 f1:3");
    Input::InjectTouch(0, {2, 2}, TouchPhase::Ended);
    host.Step();
    EXPECT_EQ(PointerState(), "up+released@2,2 f0:3");
}

TEST_F(InputFrames, PressAndReleaseInOneFrameGiveBothEdges) {
    Input::InjectPointer(0, true, {4, 4});
    Input::InjectPointer(0, false, {4, 4});
    host.Step();
    // Both edges show although the button ends the frame up, so a click shorter than a frame isn't
    // lost.
    EXPECT_EQ(PointerState(), "up+down+released@4,4");
}

TEST_F(InputFrames, BackPressIsDownThenUp) {
    Input::InjectBackPress();
    std::vector<std::string> frames;
    for (int i = 0; i < 3; ++i) {
        host.Step();
        // to_string turns each bool into 0 or 1, in the order held, down, up; "110" is the press
        // frame and "001" the release frame.
        frames.push_back(std::to_string(Input::GetKey(KeyCode::Escape)) + std::to_string(Input::GetKeyDown(KeyCode::Escape)) +
                         std::to_string(Input::GetKeyUp(KeyCode::Escape)));
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"110", "001", "000"}));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST_F(InputFrames, InjectionWaitsForTheNextFrame) {
    host.Step();
    Input::InjectKey(KeyCode::A, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    host.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
}

TEST_F(InputFrames, OutOfRangeQueriesThrow) {
    // No touch was injected, so even index 0 is out of range.
    EXPECT_THROW(Input::GetTouch(0), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Input::GetMouseButton(3), Engine::ArgumentOutOfRangeException);
}

}  // namespace
