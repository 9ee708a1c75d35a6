/*
 * Times a tap on an interactive object, and the same two host frames without it, so that the
 * difference between the two figures is the cost of the tap. Both benchmarks build their own Stage
 * before the timed loop starts; its constructor wires the camera, the game system and the objects,
 * and leaves behind a host to step and the screen point to tap. Component fields are written from
 * JSON values through Set, with Refs turning ref numbers into objects. Order matters in the
 * constructor: fields are set before an object is switched on or set up, and the tap point is
 * computed last.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/LayerMask.h"
#include "Engine/Serialization/FieldContext.h"
#include "Engine/Serialization/FieldTable.h"
#include "Scripts/Camera/CameraCut.h"
#include "Scripts/Camera/CameraManager.h"
#include "Scripts/Data/CameraCutSettingData.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveCameraBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveGainItemBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveMysteryDialogBehaviour.h"
#include "Scripts/EscapeGame/InteractiveObject.h"
#include "Scripts/EscapeGame/Models/BrimwaldGameRule.h"
#include "Scripts/EscapeGame/Models/PossessedInventoryModel.h"
#include "Scripts/System/BrimwaldGameSystem.h"

namespace {

using namespace OrvantaGames::Brimwald;
using Cut = Constants::CameraCutType;

// Reads designer values with {"ref": i} naming the i-th object handed over.
class Refs final : public Engine::FieldReadContext {
public:
    explicit Refs(std::vector<Engine::Object*> objects) : _objects(std::move(objects)) {}
    // An id outside the list, negative ones included, makes at() throw std::out_of_range.
    Engine::Object* ResolveReference(int64_t id) const override { return _objects.at(static_cast<std::size_t>(id)); }

private:
    std::vector<Engine::Object*> _objects;
};

template <class T>
void Set(T& target, const Engine::JsonValue& fields, std::vector<Engine::Object*> objects = {}) {
    // The temporary Refs lives until the end of this full expression, so it covers the whole
    // ReadObject call but must not be kept beyond it.
    Engine::FieldTable<T>::Instance().ReadObject(target, fields, Refs(std::move(objects)));
}

// A stage of 50 interactive objects in a row in front of the main camera, all on the shown
// cut, each with 3 action behaviours that are looked at and do nothing: a camera move the
// cut graph does not allow, a puzzle already solved (None) and an item already held. Every
// iteration taps the last object: the touch, the ray cast, the hand-over to the game
// system and the walk over its 3 behaviours, in one frame, then the frame that lifts it.
struct Stage {
    // The host is built before the body runs, because the body creates objects and steps frames.
    // Options is static, so it needs no finished Stage.
    Stage() : host(Options()) {
        Engine::GameObject::Create("time")->AddComponent<OrvantaGames::Core::TimeSystem>();

        auto mainObject = Engine::GameObject::Create("Main Camera");
        mainObject->SetTag("MainCamera");
        auto camera = mainObject->AddComponent<Engine::Camera>();

        auto cutObject = Engine::GameObject::Create("cut");
        auto cut = cutObject->AddComponent<CameraCut>();
        Set(*cut, {{"_cameraCutType", static_cast<int>(Cut::DungeonStart)}});
        auto managerObject = Engine::GameObject::Create("CameraManager");
        // Stays off until the cut list is filled, so the manager goes active with its cut in
        // place.
        managerObject->SetActive(false);
        auto cameras = managerObject->AddComponent<CameraManager>();
        Set(*cameras, {{"_cameraCutList", {{{"ref", 0}}}}}, {cut.Get()});
        managerObject->SetActive(true);

        auto systemObject = Engine::GameObject::Create("GameSystem");
        systemObject->SetActive(false);
        auto system = systemObject->AddComponent<BrimwaldGameSystem>();
        auto graph = std::make_unique<CameraCutSettingData>();
        auto entry = std::make_shared<CameraCutSettingData::RelatedCameraData>();
        // The one entry put in the graph is for DungeonStart; none is added for Well, the cut that
        // each move behaviour asks for.
        entry->targetCutType = Cut::DungeonStart;
        graph->relatedCameraDataList.push_back(entry);
        // Ownership goes to the runtime with the move, so from here on the record is reached
        // through the returned pointer and no longer through graph.
        auto* graphRecord = static_cast<CameraCutSettingData*>(Engine::detail::Runtime::Current().AdoptAsset(std::move(graph)));
        Set(*system, {{"_cameraCutSettingData", {{"ref", 0}}}}, {graphRecord});
        systemObject->SetActive(true);

        auto itemRecord = std::make_unique<ItemData>();
        itemRecord->inventoryStockType = Constants::InventoryStockType::Bucket;
        auto* item = static_cast<ItemData*>(Engine::detail::Runtime::Current().AdoptAsset(std::move(itemRecord)));
        auto rule = std::make_shared<BrimwaldGameRule>(std::vector<Engine::Ref<ItemData>>{Engine::Ref<ItemData>(item)},
                                                       std::make_shared<PossessedInventoryModel>());
        system->SetupGame(1, 1, rule);
        // The task is kept in a member so that it lives as long as the stage, and the step below
        // gives the setup a frame to run before the item is gained.
        setup = system->SetupGameAsync({});
        host.Step();
        system->OnGainItem(Constants::InventoryStockType::Bucket);
        cameras->SetRaycastActive(true);

        const int layer = Engine::LayerMask::NameToLayer("InteractiveObject");
        std::vector<Engine::Ref<InteractiveObject>> objects;
        for (int i = 0; i < 50; ++i) {
            auto object = Engine::GameObject::Create("object");
            object->SetLayer(layer);
            // Five rows of ten at depth 10, with x from -4.5 to 4.5 and y from -2 to 2. The boxes
            // are 0.8 wide at a spacing of 1, which leaves a gap of 0.2 between neighbours. The
            // tapped object, number 49, sits at (4.5, 2, 10).
            object->transform()->SetPosition({static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 2.0f, 10.0f});
            object->AddComponent<Engine::BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
            auto move = Engine::GameObject::Create("move")->AddComponent<InteractiveCameraBehaviour>();
            Set(*move, {{"_viewCameraCutType", static_cast<int>(Cut::Well)}});
            // No fields are written to the puzzle, so it keeps its default values.
            auto puzzle = Engine::GameObject::Create("puzzle")->AddComponent<InteractiveMysteryDialogBehaviour>();
            auto gain = Engine::GameObject::Create("gain")->AddComponent<InteractiveGainItemBehaviour>();
            Set(*gain, {{"inventoryStockType", 0}});
            auto interactive = object->AddComponent<InteractiveObject>();
            // Refs 0, 1 and 2 are the move, the puzzle and the gain, in the order of the list
            // below. Setup comes after this, once the templates are known.
            Set(*interactive,
                {{"_targetCameraCutType", static_cast<int>(Cut::DungeonStart)},
                 {"_interactiveBehaviourTemplates", {{{"ref", 0}}, {{"ref", 1}}, {{"ref", 2}}}}},
                {move.Get(), puzzle.Get(), gain.Get()});
            interactive->Setup();
            objects.push_back(interactive);
        }
        host.Step();
        const auto target = objects.back()->transform()->Position();
        // Worked out once for the whole run, which holds because nothing here moves the camera or
        // the object afterwards.
        screen = camera->WorldToScreenPoint(target);
    }
    static Engine::HostOptions Options() {
        Engine::HostOptions options;
        options.contentFolder = ORVANTA_SOURCE_DIR "/Assets";
        // The float literals matter: 1 / 60 in integers would be 0.
        options.fixedDeltaTime = 1.0f / 60.0f;
        return options;
    }

    // First of the members, so it is built before the others and destroyed after them, the setup
    // task included.
    Engine::Host host;
    Engine::Vector3 screen;
    Engine::Task<> setup;
};

void BM_TapWalksTheBehavioursOfAnObject(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        // The tap needs only x and y; the depth in screen.z is dropped. Both steps below count
        // towards the figure, the second being the frame that lifts the touch.
        stage.host.Tap({stage.screen.x, stage.screen.y});
        stage.host.Step();
        stage.host.Step();
    }
}
BENCHMARK(BM_TapWalksTheBehavioursOfAnObject)->Unit(benchmark::kMicrosecond);

// The same two frames without the tap: what the figure above holds besides the tap.
void BM_TheSameFramesWithoutATap(benchmark::State& state) {
    // Built the same way as for the tap, so the two figures differ only by the tap itself.
    Stage stage;
    for (auto _ : state) {
        stage.host.Step();
        stage.host.Step();
    }
}
BENCHMARK(BM_TheSameFramesWithoutATap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
