#pragma once

#include <memory>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Serialization/FieldTable.h"
#include "Scripts/Data/MysteryData.h"
#include "Scripts/Data/SolvedResult.h"

namespace OrvantaGames::Brimwald {

// Base of every puzzle content shown in the puzzle dialog. It owns the decide button, puts
// the premise check in front of the content's own judgement and publishes each judgement.
//
// Setup runs once, when the dialog is created; whatever the player entered survives every
// closing and reopening of the dialog. Main thread only.
class MysteryContentBase : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.MysteryContentBase")

public:
    static void DescribeFields(Engine::FieldTable<MysteryContentBase>& t) {
        t.Field("_decideButton", &MysteryContentBase::_decideButton);
    }

    // The puzzle record; none when the content has none (it then judges nothing as solved).
    virtual const Brimwald::MysteryData* MysteryData() const = 0;

    // Hot, no replay: each judgement is delivered synchronously to the current subscribers.
    Engine::Rx::Observable<std::shared_ptr<SolvedResult>> ResultAsObservable() const {
        return _resultSubject.AsObservable();
    }

    // Ends the subscriptions of an earlier pass, lets the content bind its own controls, then
    // binds the decide button (when present): each click publishes CheckResult.
    void Setup();
    void SetResult(std::shared_ptr<SolvedResult> result) { _resultSubject.OnNext(std::move(result)); }
    // FailedWithPremise while the record's premise is unsolved (the content is not asked);
    // otherwise the content's own judgement.
    std::shared_ptr<SolvedResult> CheckResult();

protected:
    MysteryContentBase() = default;

    virtual void OnSetup() = 0;
    virtual std::shared_ptr<SolvedResult> OnCheckResult() = 0;

    // A judgement of the given kind on the record's mystery and premise.
    std::shared_ptr<SolvedResult> MakeResult(Constants::SolvedMysteryType kind) const;
    Core::SimpleDisposable& SetupDisposable() noexcept { return _setupDisposable; }

    void OnDestroy() override;

private:
    Engine::Ref<Core::OrvantaButton> _decideButton;
    Engine::Rx::Subject<std::shared_ptr<SolvedResult>> _resultSubject;
    Core::SimpleDisposable _setupDisposable;
};

}  // namespace OrvantaGames::Brimwald
