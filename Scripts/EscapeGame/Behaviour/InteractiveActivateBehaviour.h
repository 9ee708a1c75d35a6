#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveBehaviour.h"

namespace OrvantaGames::Brimwald {

// Swaps two object sets (the unsolved set off, the solved set on) once its mystery is
// announced, or on every matching event trigger when it has one, but only after the Event
// status has ended; then plays its sound. While the premise is unsolved it shows the
// unsolved set and decides again when the premise is announced.
class InteractiveActivateBehaviour final : public InteractiveBehaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.InteractiveActivateBehaviour")

public:
    InteractiveActivateBehaviour() = default;
    static void DescribeFields(Engine::FieldTable<InteractiveActivateBehaviour>& t) {
        t.Inherit<InteractiveBehaviour>();
        t.Field("_mysteryType", &InteractiveActivateBehaviour::_mysteryType);
        t.Field("_activeInNotClear", &InteractiveActivateBehaviour::_activeInNotClear);
        t.Field("_activeInClear", &InteractiveActivateBehaviour::_activeInClear);
        t.Field("_eventTriggerType", &InteractiveActivateBehaviour::_eventTriggerType);
    }

    bool EvaluateSystemLogic() const override { return false; }
    bool CheckActive() const override;
    void Setup() override;
    // The unsolved set shown exactly when clear is false, the solved set exactly when true.
    void ApplyObject(bool clear);
    Constants::MysteryType MysteryType() const noexcept { return _mysteryType; }

private:
    void Decide();
    Engine::Task<> ApplyWhenEventEndsAsync(Engine::CancellationToken token);

    Constants::MysteryType _mysteryType = Constants::MysteryType::None;
    std::vector<Engine::Ref<Engine::GameObject>> _activeInNotClear;
    std::vector<Engine::Ref<Engine::GameObject>> _activeInClear;
    Constants::EventTriggerType _eventTriggerType = Constants::EventTriggerType::None;
};

}  // namespace OrvantaGames::Brimwald
