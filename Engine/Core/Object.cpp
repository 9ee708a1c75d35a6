/*
 * Gives each object an increasing id and a shared life flag; the destructor clears the flag, so
 * handles that outlive the object stop returning its pointer.
 */
#include "Engine/Core/Object.h"

#include <atomic>
#include <typeinfo>

namespace Engine {

namespace {
std::atomic<int32_t> g_nextInstanceId{1};
}

Object::Object() : _instanceId(g_nextInstanceId.fetch_add(1)), _life(std::make_shared<detail::ObjectLife>()) {}

Object::~Object() { _life->alive = false; }

std::string_view Object::GetTypeName() const { return typeid(*this).name(); }

Event<>& Object::Destroyed() {
    if (!_destroyed) _destroyed = std::make_unique<Event<>>();
    return *_destroyed;
}

void Object::RaiseDestroyed() {
    if (_destroyed) _destroyed->Invoke();
}

}  // namespace Engine
