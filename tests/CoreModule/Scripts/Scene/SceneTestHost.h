#pragma once

#include <gtest/gtest.h>

#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"
#include "tests/CoreModule/Scripts/Scene/TestModules.h"
#include "tests/Support/RecordingSinks.h"

namespace Testing {

// An engine over the scene test content with the input-block and time services kept across
// scene loads, a fresh log and the test modules' switches reset.
class SceneTestBase : public ::testing::Test {
protected:
    SceneTestBase() {
        Log().clear();
        RecordingModule::HoldCleanup = false;
        RecordingModule::ReleaseCleanup = false;
        GatedModule::Open = false;
        auto blocks = Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("InputBlockManager"));
        Engine::DontDestroyOnLoad(blocks);
        auto time = Engine::GameObject::Create("TimeSystem");
        time->AddComponent<OrvantaGames::Core::TimeSystem>();
        Engine::DontDestroyOnLoad(time);
    }

    Engine::Host host{[] {
        Engine::HostOptions o;
        o.contentFolder = ORVANTA_SOURCE_DIR "/tests/CoreModule/Scripts/Scene/Content";
        return o;
    }()};
    RecordingExceptionSink failures;
};

}  // namespace Testing
