#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Serialization/FieldTable.h"
#include "Scripts/Constants.h"

namespace OrvantaGames::Brimwald {

// A moving part of an object puzzle: a tappable object whose index says which of its states
// it shows. A tap (from the game system, only while the game is playing) passes Check, then
// advances the index (automatic controllers) or keeps it, and lets the controller act.
//
// A controller without targets still takes taps: only what reads a target (showing one,
// turning the first) is skipped, so its index and its reports go on. CurrentIndex notifies
// synchronously on every change. Main thread only.
class ObjectController : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.ObjectController")

public:
    static void DescribeFields(Engine::FieldTable<ObjectController>& t) {
        t.Field("_activeTargets", &ObjectController::_activeTargets);
        t.Field("_cameraCut", &ObjectController::_cameraCut);
    }

    // Entry of a tap: nothing unless Check passes; then OnTapInternal with the advanced index
    // (AutoUpdateIndex) or the current one.
    void OnTap();
    // False when the check callback says so; otherwise true without a current cut, or when
    // the current cut is this controller's cut.
    bool Check() const;
    // (index + 1) modulo the target count, set and returned; 0 and no change with no count.
    int32_t IncrementIndex();
    void SetCheckFunc(std::function<bool()> checkFunc) { _checkFunc = std::move(checkFunc); }

    const Engine::Rx::ReadOnlyReactiveProperty<int32_t>& CurrentIndex() const noexcept { return _currentIndex; }
    Constants::CameraCutType CameraCut() const noexcept { return _cameraCut; }

    virtual bool AutoUpdateIndex() const { return true; }
    // Sets the index (notifying); the puzzles restore saved or solved positions with it.
    virtual void SetForceIndex(int32_t index);
    // The base: true when the current cut is this controller's cut; false without one.
    virtual bool OnTapInternal(int32_t index);
    virtual int32_t GetTargetCount() const { return static_cast<int32_t>(_activeTargets.size()); }

protected:
    ObjectController() = default;

    void Awake() override;
    void OnDestroy() override;
    virtual void OnAwakeInternal() {}
    virtual void OnDestroyInternal() {}

    // Activates the target at index and deactivates every other one.
    void ShowOnlyTarget(int32_t index);
    const std::vector<Engine::Ref<Engine::GameObject>>& ActiveTargets() const noexcept { return _activeTargets; }

private:
    std::vector<Engine::Ref<Engine::GameObject>> _activeTargets;
    Constants::CameraCutType _cameraCut = Constants::CameraCutType::None;
    Engine::Rx::ReactiveProperty<int32_t> _currentIndex{0};
    std::function<bool()> _checkFunc;
};

}  // namespace OrvantaGames::Brimwald
