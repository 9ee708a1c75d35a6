// One frame of a stage of 50 interactive objects with 3 behaviours each, nothing touched.
#include <benchmark/benchmark.h>

#include <vector>

#include "CoreModule/Scripts/System/TimeSystem.h"
#include "CoreModule/Scripts/UI/UISystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Host/Host.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/Render/VirtualCameraBrain.h"
#include "Engine/Scene/LayerMask.h"
#include "Engine/Serialization/FieldContext.h"
#include "Engine/Serialization/Json.h"
#include "Scripts/Camera/CameraManager.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"
#include "Scripts/EscapeGame/InteractiveObject.h"
#include "Scripts/EscapeGame/Stage.h"
#include "Scripts/System/BrimwaldGameSystem.h"

namespace {

using namespace OrvantaGames::Brimwald;

// EvaluateSystemLogic gives a constant answer with no state behind it, so a behaviour adds next to
// no work of its own to the frame.
class IdleBehaviour final : public InteractiveBehaviour {
public:
    bool EvaluateSystemLogic() const override { return false; }
};

// Reads designer fields from JSON, with {"ref": i} naming objects[i].
class Refs final : public Engine::FieldReadContext {
public:
    explicit Refs(std::vector<Engine::Object*> objects) : _objects(std::move(objects)) {}
    // The id is a plain index into the list. at() throws std::out_of_range for an id past the end,
    // and a negative id becomes a huge index and throws too, so a wrong ref stops the run instead
    // of leaving a field unset.
    Engine::Object* ResolveReference(int64_t id) const override { return _objects.at(static_cast<std::size_t>(id)); }

private:
    std::vector<Engine::Object*> _objects;
};

// The order of objects gives the ref numbers. With the default empty list the JSON must hold no
// ref, since looking one up would throw.
template <class T>
void SetFields(T& target, const char* json, std::vector<Engine::Object*> objects = {}) {
    Refs context(std::move(objects));
    Engine::FieldTable<T>::Instance().ReadObject(target, Engine::Json::Parse(json), context);
}

void BM_FrameOfAStageWith50InteractiveObjects(benchmark::State& state) {
    Engine::HostOptions options;
    options.contentFolder = ORVANTA_SOURCE_DIR "/Assets";
    // Declared ahead of the object handles, so it is destroyed after them.
    Engine::Host host(options);
    Engine::GameObject::Create("TimeSystem")->AddComponent<OrvantaGames::Core::TimeSystem>();
    Engine::GameObject::Create("UISystem")->AddComponent<OrvantaGames::Core::UISystem>();
    auto main = Engine::GameObject::Create("Main Camera");
    main->SetTag("MainCamera");
    main->AddComponent<Engine::Camera>();
    auto brain = main->AddComponent<Engine::VirtualCameraBrain>();

    auto cutObject = Engine::GameObject::Create("cut");
    cutObject->AddComponent<Engine::VirtualCamera>();
    auto cut = cutObject->AddComponent<CameraCut>();
    SetFields(*cut, R"({"_cameraCutType":1})");
    auto holder = Engine::GameObject::Create("CameraManager");
    // Switched off while the component is added and filled, so the object goes active only once
    // its cut list and brain are set.
    holder->SetActive(false);
    auto cameraManager = holder->AddComponent<CameraManager>();
    // Ref 0 is the cut and ref 1 the brain, by their places in the list at the end.
    SetFields(*cameraManager, R"({"_cameraCutList":[{"ref":0}],"_brain":{"ref":1}})", {cut.Get(), brain.Get()});
    holder->SetActive(true);

    auto gameSystem = Engine::GameObject::Create("GameSystem")->AddComponent<BrimwaldGameSystem>();
    gameSystem->SetupGame(1, 1, nullptr);
    gameSystem->SetupGameAsync({});

    auto stageObject = Engine::GameObject::Create("Stage");
    auto stage = stageObject->AddComponent<Stage>();
    std::vector<Engine::Object*> objects;
    const int32_t layer = Engine::LayerMask::NameToLayer("InteractiveObject");
    for (int i = 0; i < 50; ++i) {
        auto object = Engine::GameObject::Create("object");
        object->SetLayer(layer);
        object->transform()->SetParent(stageObject->transform(), false);
        // Ten columns and five rows at depth 8: x runs from -5 to 4, y from 0 to 4. Object 37
        // lands at (2, 3, 8).
        object->transform()->SetLocalPosition({static_cast<float>(i % 10) - 5.0f, static_cast<float>(i / 10), 8.0f});
        object->AddComponent<Engine::BoxCollider>();
        // A new list for each object, so refs 0 to 2 in its JSON name its own three children and
        // not those of an earlier object.
        std::vector<Engine::Object*> behaviours;
        for (int b = 0; b < 3; ++b) {
            auto child = Engine::GameObject::Create("behaviour");
            child->transform()->SetParent(object->transform(), false);
            behaviours.push_back(child->AddComponent<IdleBehaviour>().Get());
        }
        auto interactive = object->AddComponent<InteractiveObject>();
        SetFields(*interactive,
                  R"({"_targetCameraCutType":1,"_interactiveBehaviourTemplates":[{"ref":0},{"ref":1},{"ref":2}]})",
                  behaviours);
        objects.push_back(interactive.Get());
    }
    std::string list = R"({"_targetInteractiveObjects":[)";
    // Only the first entry goes without a leading comma, giving {"ref":0},{"ref":1} and so on up
    // to 49, in the order the objects were pushed.
    for (int i = 0; i < 50; ++i) list += (i ? ",{\"ref\":" : "{\"ref\":") + std::to_string(i) + "}";
    list += "]}";
    SetFields(*stage, list.c_str(), objects);
    // Comes after the object list is filled in, so that Setup has all 50 to work with.
    stage->Setup();
    cameraManager->ChangeCamera(Constants::CameraCutType::DungeonStart);
    cameraManager->SetRaycastActive(true);
    // One frame outside the timed loop takes the first-frame work, so the loop measures later
    // frames.
    host.Step();
    for (auto _ : state) host.Step();
}
BENCHMARK(BM_FrameOfAStageWith50InteractiveObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
