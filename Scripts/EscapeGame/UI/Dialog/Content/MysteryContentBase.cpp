/*
 * Runs the part of judging that the puzzle contents share. A click on the decide button goes
 * through CheckResult, which asks the derived content only when a record exists and its premise is
 * solved, and the result is then published to the subscribers. The derived class supplies the
 * record, its own control bindings and the comparison with the answer.
 */
#include "Scripts/EscapeGame/UI/Dialog/Content/MysteryContentBase.h"

#include "CoreModule/Scripts/Game/GameSystemBase.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Rx/Unit.h"
#include "Scripts/System/BrimwaldGameSystem.h"

namespace OrvantaGames::Brimwald {

void MysteryContentBase::Setup() {
    _setupDisposable.Setup(Engine::Ref<Engine::Component>(this));
    // A missing record is only logged: the controls are still bound, and each decision then comes
    // out as Failed.
    if (!MysteryData()) {
        Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(
            "MysteryContentBase: the puzzle content '" + Owner().Name() + "' has no puzzle record.")));
    }
    OnSetup();
    if (_decideButton) {
        _setupDisposable.Add(_decideButton->OnClickAsObservable().Subscribe(
            [this](Engine::Rx::Unit) { SetResult(CheckResult()); }));
    }
}

std::shared_ptr<SolvedResult> MysteryContentBase::CheckResult() {
    const Brimwald::MysteryData* data = MysteryData();
    // Without a record nothing can be right.
    if (!data) return MakeResult(Constants::SolvedMysteryType::Failed);
    const auto premise = data->PremiseMysteryType();
    // A premise of None means the puzzle depends on no other one, so the game system is not
    // needed. Otherwise a missing game system counts as an unsolved premise.
    bool premiseSolved = premise == Constants::MysteryType::None;
    if (!premiseSolved) {
        auto system = Core::GameSystemBase::GetCurrent<BrimwaldGameSystem>();
        premiseSolved = system && system->IsSolvedMystery(premise);
    }
    if (premiseSolved) return OnCheckResult();
    return MakeResult(Constants::SolvedMysteryType::FailedWithPremise);
}

std::shared_ptr<SolvedResult> MysteryContentBase::MakeResult(Constants::SolvedMysteryType kind) const {
    const Brimwald::MysteryData* data = MysteryData();
    return std::make_shared<SolvedResult>(kind, data ? data->MysteryType() : Constants::MysteryType::None,
                                          data ? data->PremiseMysteryType() : Constants::MysteryType::None);
}

void MysteryContentBase::OnDestroy() {
    _resultSubject.Dispose();
    _setupDisposable.Dispose();
}

}  // namespace OrvantaGames::Brimwald
