#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Engine {

namespace detail {
// Shared between an object and every handle to it; tells handles whether it still lives.
struct ObjectLife {
    bool alive = true;
};
class Runtime;
}  // namespace detail

// Base of every engine object: scene objects, components and assets.
// The engine owns each one; code refers to them through Ref<T>.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique for the whole process, increasing in creation order.
    int32_t GetInstanceID() const noexcept { return _instanceId; }

    virtual const std::string& Name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    // The registered full type name ("Namespace.Type"), or the C++ type's name when unregistered.
    virtual std::string_view GetTypeName() const;

    // Raised once, when the object is really destroyed (after its components' OnDestroy).
    Event<>& Destroyed();

    // Destroy has been called and the object goes at the end of the frame.
    bool IsDestroyRequested() const noexcept { return _destroyRequested; }

    // Destruction is under way: the object's OnDisable and OnDestroy callbacks are running or about to.
    // A nested Destroy or DestroyImmediate of such an object does nothing.
    bool IsBeingDestroyed() const noexcept { return _beingDestroyed; }

    const std::shared_ptr<detail::ObjectLife>& Life() const noexcept { return _life; }

protected:
    Object();

private:
    friend class detail::Runtime;
    friend class Component;
    int32_t _instanceId;
    bool _destroyRequested = false;
    bool _beingDestroyed = false;
    // A component's frame state (see Component), kept here beside the vtable pointer: the
    // frame's walk over components reads it and the call target from one cache line.
    uint8_t _componentState = 0;
    std::string _name;
    std::shared_ptr<detail::ObjectLife> _life;
    std::unique_ptr<Event<>> _destroyed;

    void RaiseDestroyed();
};

}  // namespace Engine
