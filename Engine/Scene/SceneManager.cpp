#include "Engine/Scene/SceneManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Resources/PendingOperations.h"
#include "Engine/Scene/ObjectList.h"
#include "Engine/Serialization/Json.h"

namespace Engine {

namespace {
namespace fs = std::filesystem;

struct SceneManagerState : detail::RuntimeService {
    std::vector<int32_t> loading;  // scenes whose load has started and not finished
    std::set<int32_t> unloading;
};

detail::Runtime& Current() { return detail::Runtime::Current(); }
SceneManagerState& State() { return Current().Service<SceneManagerState>(); }

// The manager's scenes: loaded or loading, in the order their loads started (handles grow).
std::vector<int32_t> ManagedScenes() {
    auto& runtime = Current();
    std::vector<int32_t> handles = State().loading;
    for (auto* scene : runtime.LoadedScenes()) handles.push_back(scene->handle);
    std::sort(handles.begin(), handles.end());
    return handles;
}

void CheckName(std::string_view name) {
    bool bad = name.empty() || name == "." || name == ".." ||
               name.find_first_of(std::string_view("/\\:\0", 4)) != std::string_view::npos;
    if (bad) throw ArgumentException("'" + std::string(name) + "' is not a scene name.");
}

// Destroys the objects of a scene at once; objects made by their OnDestroy go too.
void DestroySceneObjects(int32_t handle) {
    auto& runtime = Current();
    for (int round = 0; round < 8; ++round) {
        auto* record = runtime.FindScene(handle);
        if (!record || record->roots.empty()) return;
        std::vector<Ref<GameObject>> roots(record->roots.begin(), record->roots.end());
        for (auto& root : roots) {
            if (root) runtime.DestroyNow(root.Get());
        }
    }
}

void RemoveScene(int32_t handle) {
    auto& runtime = Current();
    DestroySceneObjects(handle);
    runtime.RemoveScene(handle);
    State().unloading.erase(handle);
    if (runtime.activeSceneHandle == handle) {
        auto loaded = runtime.LoadedScenes();
        runtime.activeSceneHandle = loaded.empty() ? 0 : loaded.front()->handle;
    }
}

bool IsManagedLoaded(const detail::SceneRecord* record) { return record && record->loaded && !record->survivesLoads; }
}  // namespace

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode, Scene& scene) {
    AsyncOperation operation = LoadSceneAsync(name, mode);
    scene = Scene(State().loading.back());
    return operation;
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    CheckName(name);
    auto& runtime = Current();
    std::string relative = "Scenes/" + std::string(name) + ".json";
    fs::path file = fs::path(runtime.contentFolder) / relative;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        throw ArgumentException("No scene is named '" + std::string(name) + "': there is no " + file.string() + ".");
    }
    // Links are followed before the file is trusted: a scene must lie inside the content folder.
    const fs::path root = fs::weakly_canonical(runtime.contentFolder, ec);
    const fs::path real = ec ? fs::path() : fs::weakly_canonical(file, ec);
    const fs::path inside = ec ? fs::path() : real.lexically_relative(root);
    if (inside.empty() || *inside.begin() == "..") {
        throw ArgumentException("The scene '" + std::string(name) + "' is refused: " + file.string() +
                                " leads outside the content folder.");
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    JsonValue document;
    try {
        document = Json::Parse(text.str());
    } catch (const FormatException& e) {
        throw FormatException(file.string() + ": " + e.Message());
    }
    auto list = std::make_shared<detail::ObjectList>(detail::ObjectList::Parse(document, file.string()));

    int32_t handle = runtime.CreateScene(std::string(name), relative).handle;
    State().loading.push_back(handle);
    return AsyncOperation(detail::QueueOperation([handle, list, mode](detail::AsyncOperationState&) {
        auto& runtime = Current();
        std::erase(State().loading, handle);
        if (!runtime.FindScene(handle)) return;
        if (mode == LoadSceneMode::Single) {
            std::vector<int32_t> replaced;
            for (auto* scene : runtime.LoadedScenes()) replaced.push_back(scene->handle);
            // The new scene is active before the old ones go, so that objects made meanwhile
            // have a scene to go to.
            runtime.activeSceneHandle = handle;
            for (int32_t old : replaced) RemoveScene(old);
        }
        // Loaded before its objects wake, so that they find one another in scene searches.
        runtime.FindScene(handle)->loaded = true;
        list->Build(handle, nullptr);
    }));
}

AsyncOperation SceneManager::UnloadSceneAsync(const Scene& scene) {
    auto& runtime = Current();
    auto& state = State();
    int32_t handle = scene.Handle();
    if (!IsManagedLoaded(runtime.FindScene(handle)) || state.unloading.count(handle)) return AsyncOperation();
    if (runtime.LoadedScenes().size() <= state.unloading.size() + 1) return AsyncOperation();
    state.unloading.insert(handle);
    return AsyncOperation(detail::QueueOperation([handle](detail::AsyncOperationState&) {
        if (Current().FindScene(handle)) RemoveScene(handle);
        State().unloading.erase(handle);
    }));
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) { return UnloadSceneAsync(GetSceneByName(name)); }

Scene SceneManager::GetActiveScene() { return Scene(Current().activeSceneHandle); }

bool SceneManager::SetActiveScene(const Scene& scene) {
    auto& runtime = Current();
    if (!IsManagedLoaded(runtime.FindScene(scene.Handle()))) return false;
    runtime.activeSceneHandle = scene.Handle();
    return true;
}

int32_t SceneManager::SceneCount() { return static_cast<int32_t>(ManagedScenes().size()); }

Scene SceneManager::GetSceneAt(int32_t index) {
    auto handles = ManagedScenes();
    if (index < 0 || index >= static_cast<int32_t>(handles.size())) {
        throw ArgumentOutOfRangeException("Scene index " + std::to_string(index) + " is out of range.");
    }
    return Scene(handles[index]);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    auto& runtime = Current();
    for (int32_t handle : ManagedScenes()) {
        if (auto* record = runtime.FindScene(handle); record && record->name == name) return Scene(handle);
    }
    return Scene();
}

}  // namespace Engine
