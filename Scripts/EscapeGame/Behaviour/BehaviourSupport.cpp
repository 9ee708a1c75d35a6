/*
 * Gives the behaviours their view of solved mysteries and the hold they keep during a sequence.
 */
#include "Scripts/EscapeGame/Behaviour/BehaviourSupport.h"

#include "Engine/Debug/Debug.h"
#include "Engine/Rx/Factories/Never.h"

namespace OrvantaGames::Brimwald::detail {

Engine::Rx::Observable<BrimwaldGameSystem::SolvedMysteryInfo> SolvedAnnouncements() {
    auto gameSystem = CurrentGameSystem();
    // A stream that stays silent lets callers subscribe without testing for a game system.
    if (!gameSystem) return Engine::Rx::Never<BrimwaldGameSystem::SolvedMysteryInfo>();
    return gameSystem->SolvedMysteryAsObservable();
}

Engine::Rx::Observable<BrimwaldGameSystem::SolvedMysteryInfo> FirstSolvedOf(Constants::MysteryType mysteryType) {
    return SolvedAnnouncements().First(
        [mysteryType](const BrimwaldGameSystem::SolvedMysteryInfo& info) { return info.MysteryType == mysteryType; });
}

// The input block is taken before the status request, so no tap can slip in between the two.
SequenceScope::SequenceScope(bool holdEvent) : _block(Core::InputBlockManager::Block()) {
    if (holdEvent) _status = std::make_unique<BrimwaldGameSystem::ChangeGameStatusScope>(Constants::GameStatus::Event);
}

SequenceScope::~SequenceScope() {
    try {
        if (_status) _status->Dispose();
        if (_block) _block->Dispose();
    } catch (...) {
        // An exception leaving a destructor would end the program, so it is logged here instead.
        Engine::Debug::LogCurrentException();
    }
}

}  // namespace OrvantaGames::Brimwald::detail
