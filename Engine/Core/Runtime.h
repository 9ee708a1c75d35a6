#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Disposable.h"
#include "Engine/Loop/FramePoint.h"

namespace Engine {
class Object;
class GameObject;
class Component;
class Transform;
}  // namespace Engine

namespace Engine::detail {

struct ObjectLife;

// Phases at which engine modules (scene loading, input, audio, rendering) do their work.
enum class SystemPhase {
    EarlyUpdate,  // before the EarlyUpdate point's waiters: input sampling, pending scene loads
    AfterUpdate,  // after component Updates and update ticks: audio and particles advance
    Render,       // between the PostLateUpdate and LastPostLateUpdate points
};

struct SceneRecord {
    int32_t handle = 0;
    std::string name;
    std::string path;
    bool loaded = false;
    bool survivesLoads = false;  // the scene of objects marked to survive scene loads
    std::vector<GameObject*> roots;
};

// A party waiting at a frame point (the frame waits of the task layer). The point steps it
// once per occurrence; a step polls the wait and, once it is over (or polling failed, which
// the waiter reports itself), lets go of the waiter and gives true. When the engine shuts
// down, the point lets go of the waiters left (Release). It is reached through a plain
// pointer, so the points' lists stay flat and are reused from frame to frame.
class FrameWaiter {
public:
    // Polls once; true when the wait is over and the waiter has been let go of.
    virtual bool Step() noexcept = 0;
    virtual void Release() noexcept = 0;

protected:
    ~FrameWaiter() = default;
};

// Per-runtime state of an engine module, made on first use and destroyed with the runtime
// (in reverse order of creation, before the remaining objects are freed).
class RuntimeService {
public:
    virtual ~RuntimeService() = default;
};

// The state of one running engine: objects, scenes, the frame loop, time.
// The host owns it; engine modules reach it through Current().
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current() {
        if (!s_current) ThrowNotRunning();
        return *s_current;
    }
    static Runtime* TryCurrent() noexcept { return s_current; }
    // Increases every time a runtime starts; lets per-type statics tell a new engine apart.
    static uint64_t Generation() noexcept { return s_generation; }

    // --- frame ---
    void RunFrame(float unscaledDelta, double realtimeSinceStartup);
    void Shutdown();
    bool IsShuttingDown() const noexcept { return _shuttingDown; }

    // --- time ---
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    int32_t frameCount = 0;

    // --- frame points ---
    void AddWaiter(FramePoint point, std::function<bool()> waiter);
    // The point holds waiter until it releases it (at once, when adding it fails).
    void AddWaiter(FramePoint point, FrameWaiter* waiter) {
        auto& list = _waiters[static_cast<int>(point)];
        // A full list grows out of line, so that the usual add stays a store.
        if (list.size() == list.capacity()) [[unlikely]] GrowWaiters(list, waiter);
        if (list.size() == list.capacity()) __builtin_unreachable();
        list.push_back(waiter);
    }
    std::size_t WaiterCount(FramePoint point) const;
    Disposable AddUpdateTick(std::function<void()> tick);
    Disposable AddSystem(SystemPhase phase, std::function<void()> system);

    // --- objects ---
    GameObject* CreateGameObject(std::string name, int32_t sceneHandle = -1);
    void RegisterComponent(Component* component);
    // The per-frame order of components: execution order, then creation.
    static bool UpdateOrderLess(const Component* a, const Component* b) noexcept;
    void UnregisterComponent(Component* component);
    void RequestDestroy(Object* object);
    void DestroyNow(Object* object);
    // Objects in scene order (scenes in load order, the survive-loads scene last) then creation order.
    std::vector<GameObject*> ObjectsInSceneOrder(bool includeInactive) const;
    const std::map<int32_t, std::unique_ptr<GameObject>>& GameObjects() const noexcept { return _gameObjects; }
    // OnApplicationPause / OnApplicationFocus of every enabled component of active objects,
    // in scene order then component order; a component disabled or destroyed by an earlier
    // callback is skipped, one that throws is reported and the others still hear it.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // Assets and other objects that are not scene objects; the runtime owns them.
    Object* AdoptAsset(std::unique_ptr<Object> asset);
    void ReleaseAsset(Object* asset);
    std::size_t AssetCount() const noexcept { return _assets.size(); }

    // Lifecycle helpers used by GameObject.
    void ActivateComponent(Component* component);  // Awake if needed, then OnEnable if enabled
    void RefreshEnabledState(Component* component);
    void RefreshHierarchy(GameObject& root);        // after an active flag or parent change

    // --- scenes ---
    SceneRecord& CreateScene(std::string name, std::string path);
    SceneRecord* FindScene(int32_t handle);
    const SceneRecord* FindScene(int32_t handle) const;
    std::vector<SceneRecord*> LoadedScenes();
    SceneRecord& SurviveLoadsScene();
    void RemoveScene(int32_t handle);
    int32_t activeSceneHandle = 0;
    void AddRoot(GameObject* object, std::ptrdiff_t index = -1);
    void RemoveRoot(GameObject* object);
    // Puts freshly made root objects under their parents in one pass, in list order (each becomes its
    // parent's last child), keeping their local values. The links must form no cycle and touch no object
    // being destroyed; this is how a file's hierarchy is built in time linear in its size.
    void LinkBuiltHierarchy(const std::vector<std::pair<GameObject*, GameObject*>>& links);
    // Moves a root object (with its sub-tree) to the end of another scene's roots.
    void MoveRootToScene(GameObject& root, int32_t handle);

    // --- services ---
    template <class S>
    S& Service() {
        auto it = _serviceIndex.find(std::type_index(typeid(S)));
        if (it != _serviceIndex.end()) return static_cast<S&>(*_services[it->second]);
        auto service = std::make_unique<S>();
        S& ref = *service;
        _serviceIndex.emplace(std::type_index(typeid(S)), _services.size());
        _services.push_back(std::move(service));
        return ref;
    }

    // --- settings ---
    std::string contentFolder = "Assets";
    std::string dataFolder;
    std::string cacheFolder;

    // Safe call of a component callback: a failure goes to the exception channel.
    template <class F>
    static void Guard(F&& f);

private:
    [[noreturn]] static void ThrowNotRunning();
    static inline Runtime* s_current = nullptr;
    static inline uint64_t s_generation = 0;

    struct Tick {
        std::function<void()> fn;
        bool alive = true;
    };

    void RunPoint(FramePoint point);
    // Makes room for one more waiter in list; on failure releases waiter and throws.
    [[gnu::noinline]] static void GrowWaiters(std::vector<FrameWaiter*>& list, FrameWaiter* waiter);
    void RunSystems(SystemPhase phase);
    void RunComponentPhase(int phase);  // 0 Start, 1 Update, 2 LateUpdate
    void MergePendingComponents();
    void ProcessDestroyQueue();
    void DestroyGameObjectTree(GameObject* root);
    void DestroyComponentNow(Component* component);
    void FreeGameObject(GameObject* object);
    void CollectPostOrder(GameObject* root, std::vector<GameObject*>& out);
    bool HoldsComponentBeingDestroyed(GameObject* root) const;

    std::array<std::vector<FrameWaiter*>, FramePointCount> _waiters;
    // The waiters being polled at a point; kept between frames for its capacity.
    std::array<std::vector<FrameWaiter*>, FramePointCount> _polled;
    std::vector<std::shared_ptr<Tick>> _ticks;
    std::array<std::vector<std::shared_ptr<Tick>>, 3> _systems;

    std::map<int32_t, std::unique_ptr<GameObject>> _gameObjects;
    std::map<int32_t, std::unique_ptr<Object>> _assets;
    std::vector<Component*> _updateList;   // sorted by (execution order, instance id), without those
                                           // known to keep the empty Update; null = removed
    std::vector<Component*> _lateUpdateList;  // the same order; without those known to keep the empty LateUpdate
    std::vector<Component*> _startList;    // the same order; registered components whose Start has not run
    std::vector<Component*> _pendingComponents;
    int _iterating = 0;
    bool _updateListDirty = false;
    std::vector<std::pair<Object*, std::shared_ptr<ObjectLife>>> _destroyQueue;
    // Components whose own destruction callbacks are running (innermost last).
    std::vector<Component*> _componentsBeingDestroyed;
    // Objects whose immediate destruction waits for those callbacks to end.
    std::vector<std::pair<Object*, std::shared_ptr<ObjectLife>>> _postponedDestroys;

    std::vector<SceneRecord> _scenes;
    int32_t _nextSceneHandle = 1;
    int32_t _surviveLoadsHandle = 0;

    std::unordered_map<std::type_index, std::size_t> _serviceIndex;
    std::vector<std::unique_ptr<RuntimeService>> _services;
    bool _shuttingDown = false;
    bool _shuttingDownCallbacksDone = false;
};

}  // namespace Engine::detail

#include "Engine/Debug/Debug.h"

namespace Engine::detail {
template <class F>
void Runtime::Guard(F&& f) {
    try {
        f();
    } catch (...) {
        Debug::LogCurrentException();
    }
}
}  // namespace Engine::detail
