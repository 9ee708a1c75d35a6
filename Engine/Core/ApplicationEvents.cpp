/*
 * Delivers application pause and focus changes to the enabled components of active objects. Both
 * senders first collect the listeners as Refs and then call them one by one, since a callback may
 * destroy or disable components that come later.
 */
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"

namespace Engine::detail {

namespace {

std::vector<Ref<Component>> ListeningComponents(const Runtime& runtime) {
    std::vector<Ref<Component>> listeners;
    for (GameObject* object : runtime.ObjectsInSceneOrder(false)) {
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) listeners.emplace_back(object->ComponentAt(i));
    }
    return listeners;
}

}  // namespace

void Runtime::SendApplicationPause(bool paused) {
    for (auto& ref : ListeningComponents(*this)) {
        Component* component = ref.Get();
        // Checked at delivery, so a component destroyed or disabled by an earlier callback is
        // skipped.
        if (!component || !component->EnabledState()) continue;
        Guard([&] { component->OnApplicationPause(paused); });
    }
}

void Runtime::SendApplicationFocus(bool focused) {
    for (auto& ref : ListeningComponents(*this)) {
        Component* component = ref.Get();
        if (!component || !component->EnabledState()) continue;
        Guard([&] { component->OnApplicationFocus(focused); });
    }
}

}  // namespace Engine::detail
