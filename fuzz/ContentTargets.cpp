// Content files through the engine's loaders: resource files, object templates, scenes and
// the timelines on templates.
#include <string>

#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/SceneManager.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"

namespace Fuzz {

namespace {
// Relative to the content folder. The loader is given the same file as "FuzzInput", without folder
// and extension, so the two spellings must change together.
constexpr const char* kInputPath = "Resources/FuzzInput.json";
constexpr int kFrames = 3;

// The input as a template, instantiated in the running scene; none when it is refused.
Engine::Ref<Engine::GameObject> InstantiateInput() {
    auto prototype = Engine::Resources::Load<Engine::GameObject>("FuzzInput");
    if (!prototype) return {};
    return Engine::Instantiate(prototype);
}
}  // namespace

// Asks for the base Object type, so the file may hold whichever kind of asset it likes. If the
// load throws, the step is skipped and WithEngine swallows the refusal.
int Records(const uint8_t* data, std::size_t size) {
    WriteInput(kInputPath, data, size);
    WithEngine([](Engine::Host& host) {
        Engine::Resources::Load<Engine::Object>("FuzzInput");
        host.Step();
    });
    return 0;
}

int Templates(const uint8_t* data, std::size_t size) {
    WriteInput(kInputPath, data, size);
    WithEngine([](Engine::Host& host) {
        auto instance = InstantiateInput();
        // The frames have a Refused of their own: an engine exception in one of them still lets
        // the instance be destroyed and the last step run.
        Refused([&] { host.RunFrames(kFrames); });
        if (instance) Engine::Destroy(instance);
        host.Step();
    });
    return 0;
}

int Scenes(const uint8_t* data, std::size_t size) {
    WriteInput("Scenes/FuzzInput.json", data, size);
    WithEngine([](Engine::Host& host) {
        Engine::SceneManager::LoadSceneAsync("FuzzInput");
        Refused([&] { host.RunFrames(kFrames); });
        // Moves on to another scene, so that leaving the input's scene is exercised too.
        Engine::SceneManager::LoadSceneAsync("empty");
        host.RunFrames(2);
    });
    return 0;
}

int Timelines(const uint8_t* data, std::size_t size) {
    using OrvantaGames::Core::Tween::TweenAnimator;
    WriteInput(kInputPath, data, size);
    WithEngine([](Engine::Host& host) {
        auto instance = InstantiateInput();
        if (!instance) return;
        // The true includes animators on inactive objects.
        const auto animators = instance->GetComponentsInChildren<TweenAnimator>(true);
        // Applies one action to the animators, then runs frames so that its effect plays out. Each
        // call is guarded separately, so one animator that throws does not keep the rest from
        // their turn. The list is gathered once, and the frames may destroy an animator, hence the
        // test of each reference.
        const auto each = [&](auto&& action) {
            for (const auto& animator : animators) {
                if (animator) Refused([&] { action(*animator); });
            }
            Refused([&] { host.RunFrames(kFrames); });
        };
        each([](TweenAnimator& a) { a.Play(); });
        each([](TweenAnimator& a) { a.Play(true, true, 0.1f); });
        each([](TweenAnimator& a) { a.ResetAll(true); });
        each([](TweenAnimator& a) { a.Resume(); });
        each([](TweenAnimator& a) { a.Stop(); });
    });
    return 0;
}

}  // namespace Fuzz
