#pragma once

#include <mutex>
#include <string>

#include "CoreModule/Scripts/Common/Singleton/PerEngineSlot.h"
#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Find.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Time/Application.h"

namespace OrvantaGames::Core {

// Base of a process-wide component T (the deriving class), created on first access.
//
// Instance() gives the live instance: the first existing T on an active object of the loaded
// scenes, in the engine's find order, or else a new object named "(singleton) " + T's full
// type name carrying a new T. The accepted instance survives scene loads and runs
// AwakeInternal once. Once that instance has been destroyed the type gives no instance for
// the rest of the engine's run: Instance() is none and CreateInstance creates nothing, even
// if another T wakes later and takes the slot (Exists() then reports it). A duplicate that
// wakes while the slot holds an alive instance removes itself as SceneRelatedBehaviour's do.
//
// The getter takes T's lock, a re-entrant mutex, so a wake hook that reads Instance() of its
// own type during creation gets the instance being created. The statics belong to the
// running engine.
template <class T>
class SingletonBehaviour : public Engine::Behaviour {
public:
    static Engine::Ref<T> Instance() {
        if (State().quit) return Engine::Ref<T>();
        std::lock_guard lock(Lock());
        if (!State().instance) {
            Engine::Ref<T> found = Engine::FindObjectOfType<T>();
            if (found) {
                State().instance = found;
            } else {
                Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("");
                Engine::Ref<T> created = object->template AddComponent<T>();
                State().instance = created;
                if (created) object->SetName("(singleton) " + std::string(created->GetTypeName()));
            }
        }
        return State().instance;
    }

    // The slot holds an instance whose object is alive; creates nothing.
    static bool Exists() { return static_cast<bool>(State().instance); }

    // Reads Instance(), creating the instance when needed.
    static void CreateInstance() { (void)Instance(); }

    // Cancelled when this component is destroyed (duplicates included).
    Engine::CancellationToken CancellationTokenOnDestroy() const { return _tokenOnDestroy; }

protected:
    SingletonBehaviour() : _tokenOnDestroy(_cancellationDisposableOnDestroy.Token()) {}
    ~SingletonBehaviour() override { _cancellationDisposableOnDestroy.Dispose(); }

    virtual void AwakeInternal() {}
    virtual void OnDestroyInternal() {}

private:
    struct Statics {
        Engine::Ref<T> instance;
        bool quit = false;
    };
    static Statics& State() {
        static detail::PerEngineSlot<Statics> slot;
        return slot.Get();
    }
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }

    void Awake() final {
        T* self = static_cast<T*>(this);
        Engine::Ref<T> current = State().instance;
        if (current && current.Get() != self) {
            detail::RemoveDuplicate(*this);
            return;
        }
        State().instance = Engine::Ref<T>(self);
        if (Engine::Application::IsPlaying()) Engine::DontDestroyOnLoad(gameObject());
        AwakeInternal();
    }

    void OnDestroy() final {
        if (State().instance.Get() == static_cast<T*>(this)) {
            OnDestroyInternal();
            State().quit = true;
        }
        if (!_cancellationDisposableOnDestroy.IsCancellationRequested()) {
            Engine::CancellationTokenSource source = _cancellationDisposableOnDestroy;
            source.Cancel();
        }
    }

    Engine::CancellationTokenSource _cancellationDisposableOnDestroy;
    Engine::CancellationToken _tokenOnDestroy;
};

}  // namespace OrvantaGames::Core
