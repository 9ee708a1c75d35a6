/*
 * Builds a small running game scene for tests and steps it frame by frame. SetUp creates the time
 * system and a game system that has finished its setup; a test then adds a camera manager, probe
 * behaviours and interactive objects through the Make helpers. Designer fields are filled by name,
 * as a scene would fill them. Probes made by the fixture write to one shared log, so a test can
 * check the order of calls across several of them.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/Camera/CameraManager.h"
#include "Scripts/Data/CameraCutSettingData.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"
#include "Scripts/EscapeGame/InteractiveObject.h"
#include "Scripts/System/BrimwaldGameSystem.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"
#include "tests/Scripts/GameTestSupport.h"

namespace Testing {

// A behaviour whose activity and sort order a test sets, recording the calls it gets.
class ProbeBehaviour final : public OrvantaGames::Brimwald::InteractiveBehaviour {
public:
    bool EvaluateSystemLogic() const override { return false; }
    int32_t Sortorder() const override { return sortorder; }
    bool CheckActive() const override {
        // The log is optional: a probe added without the fixture's helper has a null pointer and
        // records nothing.
        if (log) log->push_back(Name() + " check");
        return active;
    }
    void Setup() override {
        // The base runs first, so the entry is logged only once the base call has returned. The
        // two overrides below keep the same order.
        InteractiveBehaviour::Setup();
        if (log) log->push_back(Name() + " setup");
    }
    void OnActivate() override {
        InteractiveBehaviour::OnActivate();
        if (log) log->push_back(Name() + " on");
    }
    void OnDeactivate() override {
        InteractiveBehaviour::OnDeactivate();
        if (log) log->push_back(Name() + " off");
    }

    int32_t sortorder = 1;
    bool active = true;
    std::vector<std::string>* log = nullptr;
};

// A game scene: the time layers, a game system in a running game, a camera manager with
// one cut object per listed cut type, and a main camera.
class WorldFixture : public ::testing::Test {
protected:
    using Cut = OrvantaGames::Brimwald::Constants::CameraCutType;

    void SetUp() override {
        Engine::GameObject::Create("time")->AddComponent<OrvantaGames::Core::TimeSystem>();
        auto systemObject = Engine::GameObject::Create("GameSystem");
        gameSystem = systemObject->AddComponent<OrvantaGames::Brimwald::BrimwaldGameSystem>();
        auto graph = MakeRecord<OrvantaGames::Brimwald::CameraCutSettingData>();
        // The field has to be filled before the game setup calls that follow.
        DesignerFields::SetRef(*gameSystem, "_cameraCutSettingData", *graph);
        gameSystem->SetupGame(1, 1, nullptr);
        // Setup must finish within this call, since no frame is stepped to let it continue.
        ASSERT_TRUE(gameSystem->SetupGameAsync({}).IsCompletedSuccessfully());
    }

    // The camera manager wakes with its cuts, as a scene file gives them.
    void MakeCameraManager(const std::vector<Cut>& cutTypes,
                           const std::function<void(OrvantaGames::Brimwald::CameraManager&)>& setFields = {}) {
        std::vector<Engine::Object*> cutObjects;
        for (Cut type : cutTypes) {
            auto object = Engine::GameObject::Create("cut " + std::to_string(static_cast<int>(type)));
            auto cut = object->AddComponent<OrvantaGames::Brimwald::CameraCut>();
            DesignerFields::Set(*cut, "_cameraCutType", static_cast<int>(type));
            // The fixture keeps a reference to each cut in the order of cutTypes, so after one
            // call cuts[0] belongs to the first type listed. A second call appends to the same
            // list.
            cuts.push_back(cut);
            cutObjects.push_back(cut.Get());
        }
        auto holder = Engine::GameObject::Create("CameraManager");
        // The object is switched off before the component is added, so the manager does not wake
        // with an empty cut list. It wakes at SetActive(true), after the cuts and the caller's own
        // fields are in place.
        holder->SetActive(false);
        cameraManager = holder->AddComponent<OrvantaGames::Brimwald::CameraManager>();
        DesignerFields::SetRefs(*cameraManager, "_cameraCutList", cutObjects);
        if (setFields) setFields(*cameraManager);
        holder->SetActive(true);
    }

    Engine::Ref<ProbeBehaviour> MakeBehaviour(const std::string& name, int32_t sortorder, bool active = true) {
        auto object = Engine::GameObject::Create(name);
        auto behaviour = object->AddComponent<ProbeBehaviour>();
        // The name prefixes each log entry, so a probe named "a" logs "a check" or "a on". Give
        // probes distinct names when the order between them matters.
        behaviour->SetName(name);
        behaviour->sortorder = sortorder;
        behaviour->active = active;
        behaviour->log = &log;
        return behaviour;
    }

    Engine::Ref<OrvantaGames::Brimwald::InteractiveObject> MakeObject(
        const std::string& name, Cut target, const std::vector<Engine::Ref<ProbeBehaviour>>& behaviours) {
        auto object = Engine::GameObject::Create(name);
        auto interactive = object->AddComponent<OrvantaGames::Brimwald::InteractiveObject>();
        DesignerFields::Set(*interactive, "_targetCameraCutType", static_cast<int>(target));
        std::vector<Engine::Object*> refs;
        for (const auto& b : behaviours) refs.push_back(b.Get());
        // The references keep the order given by the caller, whatever the sort orders of the
        // behaviours are.
        DesignerFields::SetRefs(*interactive, "_interactiveBehaviourTemplates", refs);
        return interactive;
    }

    void Step(int frames = 1) {
        // 0.125 is exact in binary floating point, so steps add up without rounding error: eight
        // frames make exactly 1.0.
        for (int i = 0; i < frames; ++i) host.Step(0.125f);
    }

    // Declared first, so the host exists before SetUp creates any object and is destroyed after
    // the references below.
    Engine::Host host{Engine::HostOptions{}};
    Engine::Ref<OrvantaGames::Brimwald::BrimwaldGameSystem> gameSystem;
    Engine::Ref<OrvantaGames::Brimwald::CameraManager> cameraManager;
    std::vector<Engine::Ref<OrvantaGames::Brimwald::CameraCut>> cuts;
    std::vector<std::string> log;
};

}  // namespace Testing
