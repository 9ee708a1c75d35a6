#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "CoreModule/Scripts/Common/IPoolObject.h"
#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rx/CompositeDisposable.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Time/Time.h"

namespace OrvantaGames::Core {

// How a pool hands out a copy.
enum class PoolGetType : int32_t {
    New = 0,       // always a new copy, destroyed when it is given back
    Nullable = 1,  // a free copy, or none; an unregistered template gives none
    Override = 2,  // a free copy, or else the copy in use handed out longest ago
    Create = 3,    // a free copy, or else one more copy kept in the pool
};

// A pool of copies of template components of type T, kept under one root transform.
//
// A copy is free while its object's own active flag is off; handing it out activates it,
// giving it back deactivates it. A copy that implements IPoolObject goes back by itself on
// each signal of its ReturnInstanceSubject while it is handed out. Copies destroyed by
// someone else are never handed out again. Destroying the pool ends the subscriptions of its
// entries but leaves the copies in place. Main thread only.
template <class T>
    requires std::derived_from<T, Engine::Component>
class ComponentPool {
public:
    // One copy.
    class InstanceInfo {
    public:
        int32_t instanceId = 0;       // the copy's instance id, for look-up on return
        Engine::Ref<T> template_;     // what it was copied from
        Engine::Ref<T> instance;      // the copy
        int32_t useFrame = 0;         // the frame of its latest hand-out
        bool autoDelete = false;      // destroyed when given back
        Engine::Rx::CompositeDisposable disposables;  // subscriptions of the current use

        // The copy exists and its object's own active flag is on.
        bool IsActive() const { return instance && instance->gameObject()->ActiveSelf(); }
    };
    using Entry = std::shared_ptr<InstanceInfo>;
    using EntryList = std::vector<Entry>;

    explicit ComponentPool(Engine::Ref<Engine::Transform> rootTransform, int32_t defaultPoolCount = 16)
        : _rootTransform(std::move(rootTransform)), _defaultPoolCount(defaultPoolCount) {}
    ~ComponentPool() {
        for (auto& [key, registered] : _instanceInfos) {
            for (auto& entry : registered.list) entry->disposables.Dispose();
        }
    }
    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;

    int32_t DefaultPoolCount() const noexcept { return _defaultPoolCount; }
    void SetDefaultPoolCount(int32_t count) noexcept { _defaultPoolCount = count; }

    // Replaces the template's copies (the earlier ones are destroyed) with poolCount new,
    // inactive ones (DefaultPoolCount when negative) and gives their entries.
    EntryList Register(const Engine::Ref<T>& templateComponent, int32_t poolCount = -1) {
        Unregister(templateComponent);
        if (poolCount < 0) poolCount = _defaultPoolCount;
        EntryList list;
        for (int32_t i = 0; i < poolCount; ++i) list.push_back(MakeEntry(templateComponent));
        _instanceInfos[Key(templateComponent)] = {templateComponent, list};
        return list;
    }

    // Destroys the template's copies, ends their subscriptions and forgets the template.
    void Unregister(const Engine::Ref<T>& templateComponent) {
        auto it = _instanceInfos.find(Key(templateComponent));
        if (it == _instanceInfos.end()) return;
        for (auto& entry : it->second.list) DestroyEntry(*entry);
        _instanceInfos.erase(it);
    }
    void UnregisterAll() {
        for (auto& [key, registered] : _instanceInfos) {
            for (auto& entry : registered.list) DestroyEntry(*entry);
        }
        _instanceInfos.clear();
    }

    bool Contains(const Engine::Ref<T>& templateComponent) const {
        return _instanceInfos.count(Key(templateComponent)) != 0;
    }

    // Makes sure copies exist without handing one out: a copy handed out by
    // CreateOrGetInstance is deactivated at once. With a layer of 0 or more, every existing
    // copy's sub-tree gets that layer and is deactivated, and the template's entries are
    // given; otherwise (and for a missing template) none.
    std::optional<EntryList> WarmUpInstance(const Engine::Ref<T>& templateComponent,
                                            PoolGetType type = PoolGetType::Nullable, int32_t layer = -1,
                                            int32_t poolCount = -1) {
        if (!templateComponent) return std::nullopt;
        if (Engine::Ref<T> copy = CreateOrGetInstance(templateComponent, type, poolCount)) {
            Extensions::ChangeActive(copy->gameObject(), false);
        }
        auto it = _instanceInfos.find(Key(templateComponent));
        if (layer < 0 || it == _instanceInfos.end()) return std::nullopt;
        for (auto& entry : it->second.list) {
            if (!entry->instance) continue;
            Extensions::SetLayer(entry->instance->gameObject(), layer);
            Extensions::ChangeActive(entry->instance->gameObject(), false);
        }
        return it->second.list;
    }

    // The copy of the entry CreateOrGetInstanceInfo hands out, or none.
    Engine::Ref<T> CreateOrGetInstance(const Engine::Ref<T>& templateComponent, PoolGetType type = PoolGetType::Nullable,
                                       int32_t poolCount = -1) {
        Entry entry = CreateOrGetInstanceInfo(templateComponent, type, poolCount);
        return entry ? entry->instance : Engine::Ref<T>();
    }

    // Hands out an entry by the policy, or gives none. An unregistered template is
    // registered first (with no copies for New, with poolCount copies otherwise), except
    // under Nullable. Override takes back the alive copy with the oldest hand-out (the first
    // in list order among equal frames); destroyed copies are skipped by every policy.
    Entry CreateOrGetInstanceInfo(const Engine::Ref<T>& templateComponent, PoolGetType type = PoolGetType::Nullable,
                                  int32_t poolCount = -1) {
        if (!Contains(templateComponent)) {
            if (type == PoolGetType::Nullable) return nullptr;
            Register(templateComponent, type == PoolGetType::New ? 0 : poolCount);
        }
        EntryList& list = _instanceInfos[Key(templateComponent)].list;
        if (type == PoolGetType::New) {
            Entry entry = MakeEntry(templateComponent);
            list.push_back(entry);
            return HandOut(entry, true);
        }
        for (auto& entry : list) {
            if (entry->instance && !entry->IsActive()) return HandOut(entry, false);
        }
        switch (type) {
            case PoolGetType::Override: {
                Entry oldest;
                for (auto& entry : list) {
                    if (!entry->instance) continue;
                    if (!oldest || entry->useFrame < oldest->useFrame) oldest = entry;
                }
                return oldest ? HandOut(oldest, false) : nullptr;
            }
            case PoolGetType::Create: {
                Entry entry = MakeEntry(templateComponent);
                list.push_back(entry);
                return HandOut(entry, false);
            }
            default:
                return nullptr;
        }
    }

    // Gives a copy back: it is moved under the root when it was moved elsewhere (keeping its
    // world placement), deactivated, and its use's subscriptions end; a copy handed out by New
    // is also forgotten and destroyed. A copy the pool did not make is ignored.
    void ReturnInstance(const Engine::Ref<T>& instance) {
        if (!instance) return;
        const int32_t id = instance->GetInstanceID();
        for (auto& [key, registered] : _instanceInfos) {
            auto& list = registered.list;
            auto found = std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e->instanceId == id; });
            if (found == list.end()) continue;
            Entry entry = *found;
            Engine::Ref<Engine::GameObject> object = instance->gameObject();
            if (!(instance->transform()->Parent() == _rootTransform)) {
                Extensions::ChangeActive(object, true);
                instance->transform()->SetParent(_rootTransform, true);
            }
            Extensions::ChangeActive(object, false);
            entry->disposables.Clear();
            if (entry->autoDelete) {
                list.erase(std::find(list.begin(), list.end(), entry));
                entry->disposables.Dispose();
                Engine::Destroy(object);
            }
            return;
        }
    }

private:
    struct Registered {
        Engine::Ref<T> templateComponent;
        EntryList list;
    };
    // Templates are told apart by identity; the held handle keeps the identity unique.
    using KeyType = const void*;
    static KeyType Key(const Engine::Ref<T>& templateComponent) { return templateComponent.LifeHandle().get(); }

    Entry MakeEntry(const Engine::Ref<T>& templateComponent) {
        auto entry = std::make_shared<InstanceInfo>();
        entry->template_ = templateComponent;
        Engine::Ref<T> copy = Engine::Instantiate(templateComponent, _rootTransform);
        copy->transform()->SetParent(_rootTransform, false);
        copy->gameObject()->SetActive(false);
        entry->instance = copy;
        entry->instanceId = copy->GetInstanceID();
        return entry;
    }

    Entry HandOut(const Entry& entry, bool autoDelete) {
        entry->disposables.Clear();
        entry->useFrame = Engine::Time::FrameCount();
        entry->autoDelete = autoDelete;
        Extensions::ChangeActive(entry->instance->gameObject(), true);
        if (auto* poolObject = dynamic_cast<IPoolObject*>(entry->instance.Get())) {
            Engine::Ref<T> copy = entry->instance;
            entry->disposables.Add(
                poolObject->ReturnInstanceSubject().Subscribe([this, copy](const Engine::Rx::Unit&) { ReturnInstance(copy); }));
        }
        return entry;
    }

    static void DestroyEntry(InstanceInfo& entry) {
        entry.disposables.Dispose();
        if (entry.instance) Engine::Destroy(entry.instance->gameObject());
    }

    std::map<KeyType, Registered> _instanceInfos;
    Engine::Ref<Engine::Transform> _rootTransform;
    int32_t _defaultPoolCount;
};

}  // namespace OrvantaGames::Core

ENGINE_ENUM_TRAITS(OrvantaGames::Core::PoolGetType, New, Nullable, Override, Create)
