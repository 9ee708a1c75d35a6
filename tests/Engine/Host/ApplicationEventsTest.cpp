/*
 * Sends pause and focus events through a host and checks which listeners hear them, in what order,
 * and what happens when one throws. Listeners append to a vector shared through a global pointer,
 * while a temporary exception sink counts the failures.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Host/Host.h"

namespace {

// Points at the running test's local vector; it must be set before an event is sent, since Hear
// dereferences it unchecked.
std::vector<std::string>* g_heard = nullptr;

// Records what it hears; can throw, or disable another listener, from its callback.
class Listener final : public Engine::Behaviour {
public:
    std::string label;
    bool throws = false;
    Engine::Ref<Listener> disables;

protected:
    void OnApplicationPause(bool paused) override { Hear(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Hear(focused ? "focus" : "blur"); }

private:
    void Hear(const char* what) {
        // Recording comes first, so a listener that throws still leaves its entry.
        g_heard->push_back(label + " " + what);
        if (disables) disables->SetEnabled(false);
        if (throws) throw std::runtime_error("listener failed");
    }
};

TEST(ApplicationEvents, ReachEnabledComponentsOfActiveObjectsInOrder) {
    std::vector<std::string> heard;
    g_heard = &heard;
    Engine::Host host;
    int failures = 0;
    // The sink captures a local by reference, so the previous one is put back before the test
    // returns.
    auto previous = Engine::Debug::SetExceptionSink([&](std::exception_ptr) { ++failures; });

    auto make = [](const char* name) {
        auto listener = Engine::GameObject::Create(name)->AddComponent<Listener>();
        listener->label = name;
        return listener;
    };
    auto a = make("a");
    auto b = make("b");
    auto hidden = make("hidden");
    auto off = make("off");
    auto c = make("c");
    hidden->gameObject()->SetActive(false);
    off->SetEnabled(false);
    a->throws = true;
    b->disables = c;  // c is switched off before its turn

    host.SendApplicationPause(true);
    host.SendApplicationFocus(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"a pause", "b pause", "a blur", "b blur"}));
    // Only a throws, once per event, and b is still reached after it both times.
    EXPECT_EQ(failures, 2);

    Engine::Debug::SetExceptionSink(previous);
    g_heard = nullptr;
}

}  // namespace
