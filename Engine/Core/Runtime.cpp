/*
 * Drives the frame, and owns the scene objects, assets and scenes. RunFrame steps through systems,
 * frame points and component phases in a fixed order and ends with the queued destructions. User
 * callbacks may add, move or destroy things at nearly any step, so walks use pending lists, nulled
 * entries, dead flags or ObjectLife copies instead of changing a list under its own loop. A
 * non-zero _iterating means a component walk is active and the component lists must not be
 * resized. Scenes hold only root objects; the rest are reached through Transform children.
 */
#include "Engine/Core/Runtime.h"

#include <algorithm>
#include <unordered_set>

#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"

namespace Engine::detail {

// Allows one Runtime at a time. An empty scene is made active at once, so CreateGameObject has a
// scene to fall back on before anything is loaded.
Runtime::Runtime() {
    if (s_current) throw InvalidOperationException("An engine is already running in this process.");
    s_current = this;
    ++s_generation;
    auto& scene = CreateScene("Untitled", "");
    scene.loaded = true;
    activeSceneHandle = scene.handle;
}

Runtime::~Runtime() {
    // Runs while s_current is still set, so callbacks fired during shutdown can still reach
    // Runtime::Current().
    Shutdown();
    if (s_current == this) s_current = nullptr;
}

void Runtime::ThrowNotRunning() {
    throw InvalidOperationException("No engine is running: create an Engine::Host first.");
}

// ---------------------------------------------------------------- frame

void Runtime::RunFrame(float unscaledDelta, double realtimeSinceStartup) {
    ++frameCount;
    unscaledDeltaTime = unscaledDelta;
    // Only the scaled clock follows timeScale: with a delta of 0.02 and a scale of 0.5, time grows
    // by 0.01 and unscaledTime by 0.02.
    deltaTime = unscaledDelta * timeScale;
    unscaledTime += unscaledDelta;
    time += deltaTime;
    realtime = realtimeSinceStartup;

    RunSystems(SystemPhase::EarlyUpdate);
    RunPoint(FramePoint::EarlyUpdate);
    RunPoint(FramePoint::PreUpdate);
    RunPoint(FramePoint::Update);

    // The Start pass precedes the Update pass, so an enabled component already in the lists is
    // started before its first Update of the frame.
    RunComponentPhase(0);
    RunComponentPhase(1);
    {
        // The count is fixed first, so a tick added by another tick waits for the next frame. Each
        // entry is copied because such an addition may reallocate the vector.
        std::size_t count = _ticks.size();
        for (std::size_t i = 0; i < count; ++i) {
            auto tick = _ticks[i];
            if (tick->alive) Guard(tick->fn);
        }
        // Disposed ticks are only marked dead during the walk and erased here, so the indexes
        // above stay valid.
        std::erase_if(_ticks, [](const std::shared_ptr<Tick>& t) { return !t->alive; });
    }
    RunSystems(SystemPhase::AfterUpdate);

    RunPoint(FramePoint::PreLateUpdate);
    RunComponentPhase(2);
    RunPoint(FramePoint::PostLateUpdate);
    RunSystems(SystemPhase::Render);
    RunPoint(FramePoint::LastPostLateUpdate);
    RunPoint(FramePoint::EndOfFrame);
    // Comes last, so objects passed to Destroy during the frame stay alive through rendering and
    // the end-of-frame waiters.
    ProcessDestroyQueue();
}

void Runtime::RunPoint(FramePoint point) {
    auto& list = _waiters[static_cast<int>(point)];
    if (list.empty()) return;
    // The waiters polled now move aside; those added during the point go to the emptied list
    // and wait for the next occurrence, after the ones kept.
    auto& polled = _polled[static_cast<int>(point)];
    polled.swap(list);
    // Unfinished waiters are packed to the front in their old order. If B of A, B, C finishes and
    // D is added meanwhile, kept ends at 2 and the list becomes A, C, D.
    std::size_t kept = 0;
    const std::size_t count = polled.size();
    FrameWaiter** waiters = polled.data();
    // Waiters lie apart in memory: ask for the next ones while this one runs (all but the
    // last few, which have none ahead of them).
    constexpr std::size_t kAhead = 4;
    // With 10 waiters this is 6: the first loop handles 0 to 5 and looks ahead no further than
    // index 9. With 4 or fewer the second loop does everything.
    const std::size_t fetching = count > kAhead ? count - kAhead : 0;
    std::size_t i = 0;
    for (; i < fetching; ++i) {
        __builtin_prefetch(waiters[i + kAhead]);
        FrameWaiter* waiter = waiters[i];
        // A true result means the waiter is finished and may have deleted itself, so its pointer
        // must not be used again.
        if (!waiter->Step()) waiters[kept++] = waiter;
    }
    for (; i < count; ++i) {
        FrameWaiter* waiter = waiters[i];
        if (!waiter->Step()) waiters[kept++] = waiter;
    }
    if (kept == 0) {
        // Every waiter is done: those added meanwhile are the whole list.
        polled.clear();
        return;
    }
    polled.resize(kept);
    polled.insert(polled.end(), list.begin(), list.end());
    list.clear();
    // Swapping hands the merged waiters back and leaves polled empty, as the next run of this
    // point expects, with both buffers kept for reuse.
    list.swap(polled);
}

void Runtime::RunSystems(SystemPhase phase) {
    auto& systems = _systems[static_cast<int>(phase)];
    // As with ticks, systems added during the phase wait for its next run, and the shared_ptr copy
    // keeps a system alive while it runs.
    std::size_t count = systems.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto system = systems[i];
        if (system->alive) Guard(system->fn);
    }
    std::erase_if(systems, [](const std::shared_ptr<Tick>& t) { return !t->alive; });
}

namespace {
// A waiter given as a function.
class FunctionWaiter final : public FrameWaiter {
public:
    explicit FunctionWaiter(std::function<bool()> poll) : _poll(std::move(poll)) {}
    bool Step() noexcept override {
        // Stays true when the poll throws, so a failing waiter is logged once and dropped instead
        // of being polled again.
        bool done = true;
        try {
            done = _poll();
        } catch (...) {
            Debug::LogCurrentException();
        }
        if (done) delete this;
        return done;
    }
    // Drops the waiter without polling it again, for waiters that will not get to finish.
    void Release() noexcept override { delete this; }

private:
    std::function<bool()> _poll;
};
}  // namespace

void Runtime::AddWaiter(FramePoint point, std::function<bool()> waiter) {
    AddWaiter(point, new FunctionWaiter(std::move(waiter)));
}



// Makes room before the waiter is stored: 16 slots for an empty list, otherwise double the
// capacity, so 16 becomes 32. If the allocation fails the waiter is released here, since no list
// owns it yet.
void Runtime::GrowWaiters(std::vector<FrameWaiter*>& list, FrameWaiter* waiter) {
    try {
        list.reserve(list.empty() ? 16 : list.capacity() * 2);
    } catch (...) {
        waiter->Release();
        throw;
    }
}

std::size_t Runtime::WaiterCount(FramePoint point) const { return _waiters[static_cast<int>(point)].size(); }

Disposable Runtime::AddUpdateTick(std::function<void()> tick) {
    auto entry = std::make_shared<Tick>(Tick{std::move(tick), true});
    _ticks.push_back(entry);
    // The handle holds only a weak pointer, so disposing it after the Runtime has dropped the tick
    // does nothing. Disposing marks the entry; RunFrame erases it later.
    std::weak_ptr<Tick> weak = entry;
    return Disposable::Create([weak] {
        if (auto e = weak.lock()) e->alive = false;
    });
}

Disposable Runtime::AddSystem(SystemPhase phase, std::function<void()> system) {
    auto entry = std::make_shared<Tick>(Tick{std::move(system), true});
    _systems[static_cast<int>(phase)].push_back(entry);
    std::weak_ptr<Tick> weak = entry;
    return Disposable::Create([weak] {
        if (auto e = weak.lock()) e->alive = false;
    });
}

// ---------------------------------------------------------------- components

bool Runtime::UpdateOrderLess(const Component* a, const Component* b) noexcept {
    if (a->_executionOrder != b->_executionOrder) return a->_executionOrder < b->_executionOrder;
    return a->GetInstanceID() < b->GetInstanceID();
}

namespace {
void InsertInOrder(std::vector<Component*>& list, Component* component) {
    // The list must be sorted and free of nulls, because the comparison dereferences every entry
    // it looks at.
    list.insert(std::upper_bound(list.begin(), list.end(), component, Runtime::UpdateOrderLess), component);
}

// Empties the entry of component; false when it is not in the list.
bool RemoveFrom(std::vector<Component*>& list, Component* component, bool iterating, bool& dirty) {
    auto it = std::find(list.begin(), list.end(), component);
    if (it == list.end()) return false;
    // A walk holds the list's data pointer and size, so during one the entry is nulled in place
    // and dirty asks for a later sweep.
    if (iterating) {
        *it = nullptr;
        dirty = true;
    } else {
        list.erase(it);
    }
    return true;
}

// Merges two sorted lists in one linear pass, where inserting the pending components one at a time
// would shift the tail for each.
void MergeInOrder(std::vector<Component*>& list, const std::vector<Component*>& sortedPending) {
    std::vector<Component*> merged;
    merged.reserve(list.size() + sortedPending.size());
    std::merge(list.begin(), list.end(), sortedPending.begin(), sortedPending.end(), std::back_inserter(merged),
               Runtime::UpdateOrderLess);
    list = std::move(merged);
}
}  // namespace

void Runtime::RegisterComponent(Component* component) {
    // Transforms take no part in the Start, Update and LateUpdate passes.
    if (dynamic_cast<Transform*>(component)) return;
    // The order is stored once, so the lists stay sorted even if ExecutionOrder() later returns
    // something else.
    component->_executionOrder = component->ExecutionOrder();
    // Inserting during a walk could move the array being walked; the component joins its lists in
    // MergePendingComponents.
    if (_iterating > 0) {
        _pendingComponents.push_back(component);
        return;
    }
    if (!component->Started()) InsertInOrder(_startList, component);
    if (!component->_emptyUpdate) InsertInOrder(_updateList, component);
    if (!component->_emptyLateUpdate) InsertInOrder(_lateUpdateList, component);
}

void Runtime::UnregisterComponent(Component* component) {
    const bool iterating = _iterating > 0;
    // A component added and removed within the same walk may still be waiting here, and merging it
    // later would put a dangling pointer in the lists.
    if (auto it = std::find(_pendingComponents.begin(), _pendingComponents.end(), component);
        it != _pendingComponents.end()) {
        _pendingComponents.erase(it);
    }
    // Also once started: the Start pass drops its started entries only after its walk.
    RemoveFrom(_startList, component, iterating, _updateListDirty);
    if (!component->_emptyUpdate) RemoveFrom(_updateList, component, iterating, _updateListDirty);
    if (!component->_emptyLateUpdate) RemoveFrom(_lateUpdateList, component, iterating, _updateListDirty);
}

void Runtime::MergePendingComponents() {
    // An enclosing walk still relies on the lists; its own call to this function does the work
    // once it ends.
    if (_iterating > 0) return;
    // Nulls are swept before the merge, because UpdateOrderLess dereferences the entries.
    if (_updateListDirty) {
        std::erase(_updateList, nullptr);
        std::erase(_lateUpdateList, nullptr);
        std::erase(_startList, nullptr);
        _updateListDirty = false;
    }
    if (_pendingComponents.empty()) return;
    auto pending = std::move(_pendingComponents);
    _pendingComponents.clear();
    std::sort(pending.begin(), pending.end(), Runtime::UpdateOrderLess);
    auto mergeWhere = [&pending](std::vector<Component*>& list, auto&& keep) {
        std::vector<Component*> kept;
        std::copy_if(pending.begin(), pending.end(), std::back_inserter(kept), keep);
        if (!kept.empty()) MergeInOrder(list, kept);
    };
    // The filters are applied at merge time, so a component that has already started does not
    // enter the start list.
    mergeWhere(_startList, [](const Component* c) { return !c->Started(); });
    mergeWhere(_updateList, [](const Component* c) { return !c->_emptyUpdate; });
    mergeWhere(_lateUpdateList, [](const Component* c) { return !c->_emptyLateUpdate; });
}

namespace {
// Calls run on each entry of a component list that the walk neither grows nor reorders
// (components added meanwhile wait in the pending list; removed ones leave a null). A call
// that throws is reported and the walk goes on with the next entry; the handler sits
// around the whole loop, so a call that does not throw costs nothing extra.
template <class Run>
void WalkComponents(Component* const* items, std::size_t count, Run&& run) {
    // A plain walk: prefetching the components ahead measured slower than the hardware's own.
    std::size_t i = 0;
    for (;;) {
        try {
            for (; i < count; ++i) {
                if (Component* c = items[i]) [[likely]] run(c);
            }
            return;
        } catch (...) {
            Debug::LogCurrentException();
            // The index still names the entry that threw, so it is stepped past before the loop is
            // entered again.
            ++i;
        }
    }
}
}  // namespace

void Runtime::RunComponentPhase(int phase) {
    // Nothing to start: the Start pass is skipped.
    if (phase == 0 && _startList.empty()) return;
    // A counter rather than a flag, because a callback may start a nested walk; the lists may be
    // resized only when it is back to zero.
    ++_iterating;
    switch (phase) {
        case 0:
            // Unstarted components, in the update order (those that keep the empty Update too).
            WalkComponents(_startList.data(), _startList.size(), [](Component* c) {
                // A disabled component stays in the start list and gets its Start in a later pass,
                // once it is enabled.
                if (c->Started() || !c->EnabledState()) return;
                // Marked before the call, so a Start that throws is not run again in the next
                // frame.
                c->MarkStarted();
                c->Start();
            });
            break;
        case 1:
            // Components that keep the empty Update are not in this list.
            WalkComponents(_updateList.data(), _updateList.size(), [](Component* c) {
                if (c->Runnable()) [[likely]] c->Update();
            });
            break;
        default:
            WalkComponents(_lateUpdateList.data(), _lateUpdateList.size(), [](Component* c) {
                if (c->Runnable()) [[likely]] c->LateUpdate();
            });
            break;
    }
    --_iterating;
    // Only the outermost walk may shrink the start list. The null test must come first, since
    // removed components leave nulls behind.
    if (phase == 0 && _iterating == 0) {
        std::erase_if(_startList, [](const Component* c) { return c == nullptr || c->Started(); });
    }
    MergePendingComponents();
}

void Runtime::ActivateComponent(Component* component) {
    if (!component->_awoken) {
        // Set before the call, so an activation nested inside Awake does not run Awake a second
        // time.
        component->_awoken = true;
        Guard([component] { component->Awake(); });
    }
    RefreshEnabledState(component);
}

void Runtime::RefreshEnabledState(Component* component) {
    if (dynamic_cast<Transform*>(component)) return;
    GameObject* owner = component->_gameObject;
    // A component counts as enabled only if it is awoken, has its own flag set and sits on a live
    // object that is active in the hierarchy. After the callback stage of shutdown this is false
    // for every component.
    bool should = component->_awoken && component->_enabled && owner && owner->_activeInHierarchy &&
                  owner->Life()->alive && !_shuttingDownCallbacksDone;
    if (should == component->EnabledState()) return;
    // Stored before the callback, so a nested refresh sees the new state and does not repeat
    // OnEnable or OnDisable.
    component->SetEnabledState(should);
    if (should) Guard([component] { component->OnEnable(); });
    else Guard([component] { component->OnDisable(); });
}

void Runtime::RefreshHierarchy(GameObject& start) {
    // Walks down only from objects whose state changes: a sub-tree under an object that keeps its state
    // already agrees with it, so placing a deep hierarchy object by object stays linear.
    // Callbacks may destroy or move objects during the walk; each one is checked before it is touched.
    std::vector<std::pair<GameObject*, std::shared_ptr<ObjectLife>>> stack;
    stack.emplace_back(&start, start.Life());
    while (!stack.empty()) {
        // The life is held next to the pointer, because a callback may free an object that is
        // still waiting on the stack.
        auto [object, life] = std::move(stack.back());
        stack.pop_back();
        if (!life->alive) continue;
        Transform* parent = object->_transform->_parent;
        // When an inactive parent is switched on, a child with its own flag set changes too; a
        // child whose own flag is off computes false, equals its old state and ends the walk on
        // that branch.
        bool active = object->_activeSelf && (!parent || parent->Owner()._activeInHierarchy);
        if (active == object->_activeInHierarchy) continue;
        object->_activeInHierarchy = active;
        // Goes by index and reads the size anew each round, since callbacks can add or remove
        // components.
        for (std::size_t i = 0; i < object->_components.size() && life->alive; ++i) {
            Component* c = object->_components[i].get();
            if (active) ActivateComponent(c);
            else RefreshEnabledState(c);
        }
        if (!life->alive) continue;
        auto& children = object->_transform->_children;
        // Pushed in reverse, so the first child is popped first and callbacks follow hierarchy
        // order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.emplace_back(&(*it)->Owner(), (*it)->Owner().Life());
        }
    }
}

// ---------------------------------------------------------------- objects

GameObject* Runtime::CreateGameObject(std::string name, int32_t sceneHandle) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    // A negative handle asks for the active scene, and a handle that matches no scene falls back
    // to it as well.
    int32_t handle = sceneHandle >= 0 ? sceneHandle : activeSceneHandle;
    if (!FindScene(handle)) handle = activeSceneHandle;
    raw->_sceneHandle = handle;
    _gameObjects.emplace(raw->GetInstanceID(), std::move(object));
    // Needs _sceneHandle set, because AddRoot finds the roots list through it.
    AddRoot(raw);
    return raw;
}

Object* Runtime::AdoptAsset(std::unique_ptr<Object> asset) {
    Object* raw = asset.get();
    _assets.emplace(raw->GetInstanceID(), std::move(asset));
    return raw;
}

void Runtime::ReleaseAsset(Object* asset) {
    auto it = _assets.find(asset->GetInstanceID());
    if (it == _assets.end()) return;
    // The asset leaves the table before its event is raised, so a nested release finds nothing,
    // while owned keeps it alive until the handlers return.
    auto owned = std::move(it->second);
    _assets.erase(it);
    owned->RaiseDestroyed();
}

void Runtime::RequestDestroy(Object* object) {
    // Repeated requests are dropped, so an object is queued at most once.
    if (object->_destroyRequested) return;
    object->_destroyRequested = true;
    _destroyQueue.emplace_back(object, object->Life());
}

void Runtime::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (_gameObjects.count(go->GetInstanceID())) DestroyGameObjectTree(go);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(component);
    } else {
        ReleaseAsset(object);
    }
}

void Runtime::ProcessDestroyQueue() {
    // Callbacks may queue more objects. Those form a new batch that is handled in the same call,
    // so the loop ends only when no request is left.
    while (!_destroyQueue.empty()) {
        auto batch = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& [object, life] : batch) {
            // An earlier entry may already have freed this one, for example a parent destroyed
            // before its queued child.
            if (life->alive) DestroyNow(object);
        }
    }
}

void Runtime::CollectPostOrder(GameObject* root, std::vector<GameObject*>& out) {
    // Sub-trees already being destroyed by an enclosing call are left to that call.
    std::size_t first = out.size();
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        out.push_back(object);
        for (auto* child : object->_transform->_children) {
            if (!child->Owner()._beingDestroyed) stack.push_back(&child->Owner());
        }
    }
    // For a root R with children A and B the stack yields R, B, A; reversed, that is A, B, R, with
    // children before parents and siblings in order. Only the part added by this call is reversed.
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

// Also true when the component sits on a descendant, since destroying root would free that object
// too.
bool Runtime::HoldsComponentBeingDestroyed(GameObject* root) const {
    for (Component* c : _componentsBeingDestroyed) {
        GameObject* owner = c->_gameObject;
        if (owner == root || owner->_transform->IsChildOf(*root->_transform)) return true;
    }
    return false;
}

void Runtime::DestroyGameObjectTree(GameObject* root) {
    if (root->_beingDestroyed) return;
    if (HoldsComponentBeingDestroyed(root)) {
        // Freeing the tree now would free a component whose OnDestroy is still running; it goes right after.
        _postponedDestroys.emplace_back(root, root->Life());
        return;
    }
    std::vector<GameObject*> order;
    CollectPostOrder(root, order);
    std::vector<std::shared_ptr<ObjectLife>> lives;
    lives.reserve(order.size());
    for (auto* o : order) {
        lives.push_back(o->Life());
        // The whole tree is marked before any callback runs, so a nested destroy of any of its
        // objects returns at once.
        o->_beingDestroyed = true;
        o->_destroyRequested = true;
    }

    // Callbacks first, children before parents; each component OnDisable then OnDestroy.
    for (std::size_t n = 0; n < order.size(); ++n) {
        GameObject* o = order[n];
        // The life is checked each round because a callback may have freed the object, and its
        // components with it.
        for (std::size_t i = 0; i < o->_components.size() && lives[n]->alive; ++i) {
            Component* c = o->_components[i].get();
            if (c->_beingDestroyed) continue;
            c->_beingDestroyed = true;
            c->_destroyRequested = true;
            if (c->EnabledState()) {
                c->SetEnabledState(false);
                Guard([c] { c->OnDisable(); });
            }
            // A component that never woke gets no OnDestroy. Transforms are marked awoken from
            // construction and must be excluded by type.
            if (c->_awoken && !dynamic_cast<Transform*>(c)) Guard([c] { c->OnDestroy(); });
        }
    }
    // The root is unlinked before anything is freed, so a surviving parent does not keep a pointer
    // to it.
    if (root->Life()->alive && root->_transform) root->_transform->DetachFromParent();

    for (std::size_t i = 0; i < order.size(); ++i) {
        GameObject* o = order[i];
        if (!lives[i]->alive) continue;
        // All components of the object leave the update lists before the first Destroyed handler
        // runs.
        for (auto& c : o->_components) UnregisterComponent(c.get());
        for (auto& c : o->_components) Guard([&c] { c->RaiseDestroyed(); });
        Guard([o] { o->RaiseDestroyed(); });
    }
    // A child that is not part of this destruction (the root of one under way in an enclosing call)
    // must not keep a pointer to a parent freed here.
    std::unordered_set<GameObject*> dying(order.begin(), order.end());
    // A separate pass before any freeing, because it reads the children of every dying object.
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!lives[i]->alive) continue;
        for (auto* child : order[i]->_transform->_children) {
            GameObject& owner = child->Owner();
            if (dying.count(&owner)) continue;
            child->_parent = nullptr;
            // A child whose own destruction is under way is only detached; listing it as a root
            // would leave a dangling entry once it is freed.
            if (!owner._beingDestroyed) AddRoot(&owner);
        }
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!lives[i]->alive) continue;
        FreeGameObject(order[i]);
    }
}

void Runtime::FreeGameObject(GameObject* object) {
    auto it = _gameObjects.find(object->GetInstanceID());
    if (it == _gameObjects.end()) return;
    // Taken out of the table before the destructor runs, so a lookup by id no longer finds a
    // half-destroyed object.
    auto owned = std::move(it->second);
    _gameObjects.erase(it);
    // Children were freed first; what is left are detached pointers.
    owned->_transform->_children.clear();
    owned.reset();
}

void Runtime::DestroyComponentNow(Component* component) {
    GameObject* owner = component->_gameObject;
    if (!owner) return;
    // An object cannot exist without its Transform, so destroying that destroys the whole object.
    if (component == owner->_transform) {
        DestroyGameObjectTree(owner);
        return;
    }
    if (component->_beingDestroyed || owner->_beingDestroyed) return;
    auto life = component->Life();
    component->_beingDestroyed = true;
    component->_destroyRequested = true;
    // While listed here, a destroy of the owner or of one of its ancestors is postponed, so the
    // component is not freed underneath its own callbacks.
    _componentsBeingDestroyed.push_back(component);
    if (component->EnabledState()) {
        component->SetEnabledState(false);
        Guard([component] { component->OnDisable(); });
    }
    if (component->_awoken) Guard([component] { component->OnDestroy(); });
    std::erase(_componentsBeingDestroyed, component);
    if (life->alive) {
        UnregisterComponent(component);
        Guard([component] { component->RaiseDestroyed(); });
        auto it = std::find_if(owner->_components.begin(), owner->_components.end(),
                               [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
        if (it != owner->_components.end()) {
            // Moved out before the erase, so the component's destructor runs at the end of this
            // block, when the vector is consistent again.
            auto owned = std::move(*it);
            owner->_components.erase(it);
        }
    }
    // Postponed trees go once no component callback is running at any nesting level. Each entry is
    // removed before the call, which may itself postpone or destroy others.
    while (_componentsBeingDestroyed.empty() && !_postponedDestroys.empty()) {
        auto [object, objectLife] = std::move(_postponedDestroys.front());
        _postponedDestroys.erase(_postponedDestroys.begin());
        if (objectLife->alive) DestroyNow(object);
    }
}

// Lists objects scene by scene, with the scene that survives loads last. Within a scene they
// follow the order of _gameObjects, not the hierarchy.
std::vector<GameObject*> Runtime::ObjectsInSceneOrder(bool includeInactive) const {
    std::vector<GameObject*> out;
    auto addScene = [&](const SceneRecord& scene) {
        for (auto& [id, object] : _gameObjects) {
            if (object->_sceneHandle != scene.handle) continue;
            if (!includeInactive && !object->_activeInHierarchy) continue;
            out.push_back(object.get());
        }
    };
    for (auto& scene : _scenes) {
        if (scene.loaded && !scene.survivesLoads) addScene(scene);
    }
    for (auto& scene : _scenes) {
        if (scene.survivesLoads) addScene(scene);
    }
    return out;
}

// ---------------------------------------------------------------- scenes

SceneRecord& Runtime::CreateScene(std::string name, std::string path) {
    SceneRecord record;
    record.handle = _nextSceneHandle++;
    record.name = std::move(name);
    record.path = std::move(path);
    _scenes.push_back(std::move(record));
    return _scenes.back();
}

SceneRecord* Runtime::FindScene(int32_t handle) {
    for (auto& s : _scenes) {
        if (s.handle == handle) return &s;
    }
    return nullptr;
}

const SceneRecord* Runtime::FindScene(int32_t handle) const {
    for (auto& s : _scenes) {
        if (s.handle == handle) return &s;
    }
    return nullptr;
}

// Leaves out the scene that survives loads, so callers see only the ordinary loaded ones.
std::vector<SceneRecord*> Runtime::LoadedScenes() {
    std::vector<SceneRecord*> out;
    for (auto& s : _scenes) {
        if (s.loaded && !s.survivesLoads) out.push_back(&s);
    }
    return out;
}

SceneRecord& Runtime::SurviveLoadsScene() {
    // Made on first use and found by handle afterwards; if it has been removed, a new one is
    // created.
    if (auto* s = FindScene(_surviveLoadsHandle)) return *s;
    auto& s = CreateScene("DontDestroyOnLoad", "");
    s.loaded = true;
    s.survivesLoads = true;
    _surviveLoadsHandle = s.handle;
    return s;
}

void Runtime::RemoveScene(int32_t handle) {
    std::erase_if(_scenes, [handle](const SceneRecord& s) { return s.handle == handle; });
}

void Runtime::AddRoot(GameObject* object, std::ptrdiff_t index) {
    auto* scene = FindScene(object->_sceneHandle);
    if (!scene) return;
    auto& roots = scene->roots;
    // A negative index, or one at or past the end, appends. With three roots, index 1 inserts
    // before the second and index 3 appends.
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(roots.size())) roots.push_back(object);
    else roots.insert(roots.begin() + index, object);
}

void Runtime::RemoveRoot(GameObject* object) {
    auto* scene = FindScene(object->_sceneHandle);
    if (!scene) return;
    // Searched from the back: the object just made is the one most often moved under a parent.
    auto& roots = scene->roots;
    auto it = std::find(roots.rbegin(), roots.rend(), object);
    // A reverse iterator's base() lies one past its element, so the iterator is advanced first.
    // For b in a, b, c, it.base() is at c and std::next(it).base() is at b.
    if (it != roots.rend()) roots.erase(std::next(it).base());
}

// Links many child and parent pairs at once. Each scene's roots are filtered in one pass against
// the set of moving objects, instead of being searched for every child.
void Runtime::LinkBuiltHierarchy(const std::vector<std::pair<GameObject*, GameObject*>>& links) {
    if (links.empty()) return;
    std::unordered_set<GameObject*> moving;
    for (auto& link : links) moving.insert(link.first);
    for (auto& scene : _scenes) {
        std::erase_if(scene.roots, [&moving](GameObject* o) { return moving.count(o) != 0; });
    }
    for (auto& [child, parent] : links) {
        child->_transform->_parent = parent->_transform;
        parent->_transform->_children.push_back(child->_transform);
    }
    // Starts only when every link is in place, because RefreshHierarchy can run callbacks and
    // these should see the finished hierarchy.
    for (auto& [child, parent] : links) {
        child->_transform->SetSceneRecursive(parent->_sceneHandle);
        RefreshHierarchy(*child);
    }
}

void Runtime::MoveRootToScene(GameObject& root, int32_t handle) {
    if (root._sceneHandle == handle || !FindScene(handle)) return;
    // The order matters: RemoveRoot finds the old list through the old handle, SetSceneRecursive
    // changes the handle, and AddRoot then uses the new one.
    RemoveRoot(&root);
    root._transform->SetSceneRecursive(handle);
    AddRoot(&root);
}

// ---------------------------------------------------------------- shutdown

void Runtime::Shutdown() {
    if (_shuttingDown) return;
    _shuttingDown = true;
    // Destroy every scene object with its callbacks; callbacks may create or destroy more.
    for (int round = 0; round < 8 && !_gameObjects.empty(); ++round) {
        // The roots are copied with their lives first, because destroying one changes _gameObjects
        // and may free another.
        std::vector<std::pair<GameObject*, std::shared_ptr<ObjectLife>>> roots;
        for (auto& [id, object] : _gameObjects) {
            if (!object->_transform->_parent) roots.emplace_back(object.get(), object->Life());
        }
        for (auto& [root, life] : roots) {
            if (life->alive) DestroyGameObjectTree(root);
        }
        ProcessDestroyQueue();
    }
    // From here RefreshEnabledState treats every component as disabled, so no further OnEnable can
    // run.
    _shuttingDownCallbacksDone = true;
    _destroyQueue.clear();
    // Waiters hold suspended work; dropping them frees it.
    for (int round = 0; round < 8; ++round) {
        bool any = false;
        for (auto& list : _waiters) {
            if (list.empty()) continue;
            any = true;
            // The list is moved aside because releasing a waiter may add new ones. Those are met
            // in a later round, and the sweep after the loop covers what the last round added.
            auto dropped = std::move(list);
            list.clear();
            for (auto* waiter : dropped) waiter->Release();
        }
        if (!any) break;
    }
    for (auto& list : _waiters) {
        auto dropped = std::move(list);
        list.clear();
        for (auto* waiter : dropped) waiter->Release();
    }
    _ticks.clear();
    for (auto& s : _systems) s.clear();
    // Services go in reverse order of addition, so one is destroyed before those added ahead of
    // it. Each leaves the list before its destructor runs.
    while (!_services.empty()) {
        auto service = std::move(_services.back());
        _services.pop_back();
        service.reset();
    }
    _serviceIndex.clear();
    _gameObjects.clear();
    // Assets outlive the scene objects and services that may refer to them, and are released one
    // at a time from the end of the table.
    while (!_assets.empty()) {
        auto it = std::prev(_assets.end());
        auto owned = std::move(it->second);
        _assets.erase(it);
        owned.reset();
    }
    _scenes.clear();
}

}  // namespace Engine::detail
