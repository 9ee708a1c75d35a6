#pragma once

#include <memory>
#include <mutex>

#include "CoreModule/Scripts/Common/Singleton/PerEngineSlot.h"

namespace OrvantaGames::Core {

// Base of a plain object T (the deriving class, constructible without arguments) made
// lazily on first access. Instance() and DeleteInstance() take T's lock, a re-entrant mutex;
// CheckInstance() takes none. The slot belongs to the running engine.
template <class T>
class Singleton {
public:
    // The instance, made with T's argument-free constructor when there is none.
    static std::shared_ptr<T> Instance() {
        std::lock_guard lock(Lock());
        auto& slot = Slot().Get();
        if (!slot) slot = std::shared_ptr<T>(new T());
        return slot;
    }
    // Empties the slot; the next Instance() makes a new one.
    static void DeleteInstance() {
        std::lock_guard lock(Lock());
        Slot().Get().reset();
    }
    static bool CheckInstance() { return static_cast<bool>(Slot().Get()); }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    static detail::PerEngineSlot<std::shared_ptr<T>>& Slot() {
        static detail::PerEngineSlot<std::shared_ptr<T>> slot;
        return slot;
    }
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }
};

}  // namespace OrvantaGames::Core
