#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Scene/SceneModule.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Resources/GC.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tasks/FrameWaits.h"

namespace Testing {

using Status = OrvantaGames::Core::SceneModule::Status;

// What the test components saw, in order; cleared by each fixture.
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

inline std::string NameOf(Status s) { return Engine::EnumToString(s); }

// Logs its wake with the number of memory collections so far: shows when its scene loaded.
class SceneMarker final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("Testing.SceneMarker")
protected:
    void Awake() override {
        Log().push_back(Owner().GetScene().Name() + ":loaded after " + std::to_string(Engine::GC::CollectionCount()) +
                        " collections");
    }
};

// A module that logs every hook as "<scene>/<object>:<hook>(<status>)". With HoldCleanup set,
// its clean-up waits until ReleaseCleanup is set before it ends.
class RecordingModule : public OrvantaGames::Core::SceneModule {
    ENGINE_TYPE_NAME("Testing.RecordingModule")
public:
    static inline bool HoldCleanup = false;
    static inline bool ReleaseCleanup = false;
    std::vector<float> deltas;

protected:
    void Add(const std::string& what) { Log().push_back(Owner().GetScene().Name() + "/" + Name() + ":" + what); }
    void OnDestroyInternal() override { Add("destroy"); }
    void OnBeginLoad(Status p) override {
        Add("beginLoad(" + NameOf(p) + ")");
        SceneModule::OnBeginLoad(p);
    }
    void OnEndLoad(Status n) override { Add("endLoad(" + NameOf(n) + ")"); }
    void OnBeginSetup(Status p) override {
        Add("beginSetup(" + NameOf(p) + ")");
        SceneModule::OnBeginSetup(p);
    }
    void OnEndSetup(Status n) override { Add("endSetup(" + NameOf(n) + ")"); }
    void OnBeginExecute(Status p) override { Add("beginExecute(" + NameOf(p) + ")"); }
    void OnUpdateExecute(float d) override { deltas.push_back(d); }
    void OnEndExecute(Status n) override { Add("endExecute(" + NameOf(n) + ")"); }
    void OnBeginCleanup(Status p) override {
        Add("beginCleanup(" + NameOf(p) + ")");
        if (!HoldCleanup) {
            SceneModule::OnBeginCleanup(p);
            return;
        }
        FinishCleanupLater(p, _stateMachine->StateToken()).Forget();
    }
    void OnEndCleanup(Status n) override { Add("endCleanup(" + NameOf(n) + ")"); }

private:
    Engine::Task<> FinishCleanupLater(Status p, Engine::CancellationToken token) {
        co_await Engine::WaitUntil([] { return ReleaseCleanup; }, token);
        SceneModule::OnBeginCleanup(p);
    }
};

// A module whose wake fails.
class FailingModule final : public OrvantaGames::Core::SceneModule {
    ENGINE_TYPE_NAME("Testing.FailingModule")
protected:
    Engine::Task<> AwakeInternal(Engine::CancellationToken) override {
        throw std::runtime_error("stage data 'dat_stage_0001' is missing");
        co_return;
    }
    void OnDestroyInternal() override { Log().push_back("failing:destroy"); }
};

// A module that wakes only once Open is set (it waits for it every frame, with its token).
class GatedModule final : public OrvantaGames::Core::SceneModule {
    ENGINE_TYPE_NAME("Testing.GatedModule")
public:
    static inline bool Open = false;

protected:
    Engine::Task<> AwakeInternal(Engine::CancellationToken token) override {
        co_await Engine::WaitUntil([] { return Open; }, token);
    }
    void OnDestroyInternal() override { Log().push_back("gated:destroy"); }
};

}  // namespace Testing
