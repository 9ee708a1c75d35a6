#pragma once

#include <cstdint>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "Engine/Audio/AudioPlayHandle.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Constants.h"

namespace OrvantaGames::Brimwald {

class BrimwaldGameSystem;

// One rule of a tappable object. Every behaviour has a premise mystery that must be solved
// before it counts, a sound effect with its delay, a sort order within its object and the
// disposal scope of the subscriptions of its current set-up pass.
//
// Action behaviours (EvaluateSystemLogic true) are walked by the game system when their
// object is tapped; world behaviours react on their own to the game's streams.
//
// Setup (every subclass calls the base first) starts a new pass: the previous pass's
// subscriptions end and the behaviour's own scene object is shown. Cleanup ends the pass
// (subscriptions end, running handlers on the pass's token are cancelled) and hides the
// object. Destruction disposes the scope for good. CheckActive reads the game system's
// solved mysteries on every call; nothing is cached. Main thread only.
class InteractiveBehaviour : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InteractiveBehaviour")

public:
    static void DescribeFields(Engine::FieldTable<InteractiveBehaviour>& t) {
        t.Field("_premiseMysteryType", &InteractiveBehaviour::_premiseMysteryType);
        t.Field("_seType", &InteractiveBehaviour::_seType);
        t.Field("_seDelay", &InteractiveBehaviour::_seDelay);
    }

    // Position within the object's behaviours, ascending (1 unless a subclass says otherwise).
    virtual int32_t Sortorder() const { return _sortorder; }
    virtual bool EvaluateSystemLogic() const = 0;
    virtual void Setup();
    virtual void Cleanup();
    // Whether the behaviour counts now; the base: the premise is solved.
    virtual bool CheckActive() const { return IsClearedPremiseMystery(); }
    // Told on every camera change whether the object is enabled for the current cut.
    virtual void OnActivate() { _active = true; }
    virtual void OnDeactivate() { _active = false; }

    // Plays a sound effect: fails at once on a cancelled token; completes at once with no
    // handle for SeType::None; otherwise waits delay seconds of scaled frame time when delay
    // is above 0, then plays and completes with the handle of the play (empty when the sound
    // system is missing, the index is out of range or every source is busy).
    virtual Engine::Task<Engine::AudioPlayHandle> PlaySeAsync(Engine::CancellationToken token, float delay,
                                                                       Constants::SeType seType);
    // Plays the behaviour's own sound: waits delay seconds (when above 0), then, unless the
    // own sound is None, plays it after its own delay; the sound starts delay + seDelay
    // seconds after the call.
    Engine::Task<Engine::AudioPlayHandle> PlayOwnSeAsync(Engine::CancellationToken token, float delay);

    Constants::MysteryType PremiseMysteryType() const noexcept { return _premiseMysteryType; }
    bool IsActive() const noexcept { return _active; }
    Core::SimpleDisposable& SetupDisposable() noexcept { return _setupDisposable; }
    // The premise is None or solved.
    bool IsClearedPremiseMystery() const { return IsSolvedMystery(_premiseMysteryType); }

protected:
    InteractiveBehaviour() = default;

    void OnDestroy() override;

    // The game system's answer for a mystery: true for None; false for any other value
    // when the scene has no game system.
    static bool IsSolvedMystery(Constants::MysteryType mysteryType);
    void SetSortorder(int32_t sortorder) noexcept { _sortorder = sortorder; }
    Constants::SeType SeType() const noexcept { return _seType; }
    float SeDelay() const noexcept { return _seDelay; }

private:
    Constants::MysteryType _premiseMysteryType = Constants::MysteryType::None;
    Constants::SeType _seType = Constants::SeType::None;
    float _seDelay = 0.0f;
    int32_t _sortorder = 1;
    Core::SimpleDisposable _setupDisposable;
    bool _active = false;
};

}  // namespace OrvantaGames::Brimwald
