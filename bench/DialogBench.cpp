#include <benchmark/benchmark.h>

#include <memory>

#include "CoreModule/Scripts/UI/Dialog/CommonDialogBase.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "CoreModule/Scripts/UI/EscapeKeyManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Serialization/FieldContext.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Bench {

// The framework's common dialog as a registered type.
class CommonDialog final : public OrvantaGames::Core::CommonDialogBase {
    ENGINE_TYPE_NAME("Bench.CommonDialog")
};

}  // namespace Bench

ENGINE_REGISTER_TYPE(Bench::CommonDialog)

namespace {

using OrvantaGames::Core::CommonDialogParameter;
using OrvantaGames::Core::CommonDialogResult;
using OrvantaGames::Core::DialogButtonType;
using OrvantaGames::Core::DialogManager;

// Resolves the field references of the manager by index.
class Objects final : public Engine::FieldReadContext {
public:
    explicit Objects(std::vector<Engine::Object*> objects) : _objects(std::move(objects)) {}
    Engine::Object* ResolveReference(int64_t id) const override { return _objects.at(static_cast<std::size_t>(id)); }

private:
    std::vector<Engine::Object*> _objects;
};

// One open and close of a dialog whose open and close animations have no length: the
// opening, its set-up and open hooks, the result, the close step and the frames between
// (the animation waits end at the next frame's update point).
void BM_DialogOpenClose(benchmark::State& state) {
    Engine::HostOptions options;
    options.contentFolder = ORVANTA_SOURCE_DIR "/bench/Content";
    Engine::Host host(options);
    Engine::GameObject::Create("keys")->AddComponent<OrvantaGames::Core::EscapeKeyManager>();
    auto object = Engine::GameObject::Create("DialogManager");
    auto manager = object->AddComponent<DialogManager>();
    auto canvas = object->AddComponent<Engine::UI::Canvas>();
    auto root = Engine::GameObject::Create("Root")->AddComponent<Engine::UI::RectTransform>();
    root->SetParent(object->transform(), false);
    Objects context({canvas.Get(), root.Get()});
    Engine::FieldTable<DialogManager>::Instance().ReadObject(
        *manager, {{"_dialogCanvas", {{"ref", 0}}}, {"_dialogRoot", {{"ref", 1}}}}, context);
    auto setup = manager->SetupAsync(Engine::CancellationToken::None());
    host.RunUntil([&] { return setup.IsCompleted(); }, 10);
    auto dialog = manager->RegisteredDialog(-1).As<Bench::CommonDialog>();
    if (!setup.IsCompletedSuccessfully() || !dialog) {
        state.SkipWithError("the dialog did not register");
        return;
    }
    auto parameter = std::make_shared<CommonDialogParameter>(DialogButtonType::Note, true);
    int64_t frames = 0;
    for (auto _ : state) {
        auto opening = manager->OpenDialogAsync<CommonDialogParameter, CommonDialogResult>(
            Engine::CancellationToken::None(), -1, parameter);
        while (!opening.IsCompleted()) {
            dialog->SetResult(dialog->CloseValue());
            host.Step();
            ++frames;
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DialogOpenClose)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
