#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/Observable.h"
#include "Scripts/Constants.h"
#include "Scripts/System/BrimwaldGameSystem.h"

namespace OrvantaGames::Brimwald::detail {

// The scene's game system, or none.
inline Engine::Ref<BrimwaldGameSystem> CurrentGameSystem() {
    return Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
}

// A handle to the component a behaviour runs on, for the owner of its subscriptions.
inline Engine::Ref<Engine::Component> Self(Engine::Component* component) { return Engine::Ref<Engine::Component>(component); }

// Sets every live object of the list active or inactive; missing entries are skipped.
inline void SetAllActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects) Core::Extensions::TryChangeActive(object, active);
}

// The first announcement of the mystery on the game system's solved-mystery stream, then the
// end of the stream; a stream that never delivers without a game system.
Engine::Rx::Observable<BrimwaldGameSystem::SolvedMysteryInfo> FirstSolvedOf(Constants::MysteryType mysteryType);
// Every announcement; a stream that never delivers without a game system.
Engine::Rx::Observable<BrimwaldGameSystem::SolvedMysteryInfo> SolvedAnnouncements();

// A scripted sequence's hold: an input block, then (with holdEvent) an Event status request,
// released in reverse order when the scope ends, however the sequence ends.
class SequenceScope {
public:
    explicit SequenceScope(bool holdEvent = true);
    ~SequenceScope();
    SequenceScope(const SequenceScope&) = delete;
    SequenceScope& operator=(const SequenceScope&) = delete;

private:
    std::shared_ptr<Core::InputBlockManager::IInputBlock> _block;
    std::unique_ptr<BrimwaldGameSystem::ChangeGameStatusScope> _status;
};

}  // namespace OrvantaGames::Brimwald::detail

namespace OrvantaGames::Brimwald::detail {

// A delay that is waited for: strictly above the smallest positive float.
inline bool IsPositiveDelay(float seconds) { return seconds > std::numeric_limits<float>::denorm_min(); }

// Awaits the task and drops its result, so that it can join a list of plain tasks.
template <class T>
Engine::Task<> IgnoreResult(Engine::Task<T> task) {
    co_await task;
}

}  // namespace OrvantaGames::Brimwald::detail
