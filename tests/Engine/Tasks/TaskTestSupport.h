#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Host/Host.h"
#include "Engine/Tasks/Tasks.h"
#include "tests/Support/RecordingSinks.h"

namespace TaskTesting {

// Counts live instances: a coroutine local of this type shows when its frame is freed.
struct Life {
    static inline int alive = 0;
    Life() { ++alive; }
    Life(const Life&) { ++alive; }
    ~Life() { --alive; }
};

// A fresh engine per test, a recording exception channel and a log of what happened.
// The sink is declared first so that it still records while the host shuts down.
class TaskFixture : public ::testing::Test {
protected:
    void SetUp() override { Life::alive = 0; }

    void Note(std::string entry) { log.push_back(std::move(entry)); }

    Testing::RecordingExceptionSink failures;
    std::vector<std::string> log;
    Engine::Host host;
};

// The message of the failure that a task ended with ("" when it succeeded).
template <class T>
std::string FailureMessage(const Engine::Task<T>& task) {
    try {
        task.GetResult();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace TaskTesting
