/*
 * Keeps the back actions in a vector whose last element is the top, and runs one for each accepted
 * key release. Owners push an action and keep its handle to find or remove that entry later.
 * Update tests the conditions once per frame and leaves the popping and the call to Execute.
 */
#include "CoreModule/Scripts/UI/EscapeKeyManager.h"

#include <algorithm>
#include <utility>

#include "CoreModule/Scripts/Common/Singleton/PerEngineSlot.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "Engine/Input/Input.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::EscapeKeyManager)

namespace OrvantaGames::Core {

namespace {
// Built on first use, so the query can be installed before any manager exists.
detail::PerEngineSlot<std::function<bool()>>& DialogCancelQuery() {
    static detail::PerEngineSlot<std::function<bool()>> slot;
    return slot;
}
}  // namespace

Engine::Task<> EscapeKeyManager::SetupAsync(Engine::CancellationToken /*cancellationToken*/) { co_return; }

EscapeKeyManager::Handle EscapeKeyManager::PushEscapeAction(EscapeAction action) {
    // Ids start at 1 because 0 is the handle that names none.
    const uint64_t id = _nextId++;
    _escapeActions.push_back(Entry{id, std::move(action)});
    return Handle(id);
}

void EscapeKeyManager::Execute() {
    if (_escapeActions.empty()) return;
    // Moved out and popped before the call: the action may push or pop, which could otherwise
    // reallocate the vector or destroy the function while it runs.
    EscapeAction action = std::move(_escapeActions.back().action);
    _escapeActions.pop_back();
    if (action) action();
}

void EscapeKeyManager::Pop() {
    if (!_escapeActions.empty()) _escapeActions.pop_back();
}

void EscapeKeyManager::PopAll() { _escapeActions.clear(); }

bool EscapeKeyManager::Remove(Handle handle) {
    if (!handle) return false;
    auto it = std::find_if(_escapeActions.begin(), _escapeActions.end(),
                           [&](const Entry& e) { return e.id == handle._id; });
    if (it == _escapeActions.end()) return false;
    _escapeActions.erase(it);
    return true;
}

bool EscapeKeyManager::Contains(Handle handle) const {
    return handle && std::any_of(_escapeActions.begin(), _escapeActions.end(),
                                 [&](const Entry& e) { return e.id == handle._id; });
}

void EscapeKeyManager::SetDialogCancelQuery(std::function<bool()> query) { DialogCancelQuery().Get() = std::move(query); }

void EscapeKeyManager::Update() {
    if (!Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) return;
    if (InputBlockManager::IsBlocked()) return;
    const auto& query = DialogCancelQuery().Get();
    // An empty query is skipped, since calling an empty std::function throws.
    if (query && !query()) return;
    if (_isLock) return;
    Execute();
}

}  // namespace OrvantaGames::Core
