#pragma once

#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/EscapeGame/ObjectControl/ObjectController.h"

namespace OrvantaGames::Brimwald {

// A slot of a swap puzzle. A tap never changes its index; it reports the slot's fixed arrange
// index on OnTapObservable. The piece can be lifted and lowered with its lift animation.
class ChangeObjectController final : public ObjectController {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.ChangeObjectController")

public:
    ChangeObjectController() = default;

    static void DescribeFields(Engine::FieldTable<ChangeObjectController>& t) {
        t.Inherit<ObjectController>();
        t.Field("_liftAnimator", &ChangeObjectController::_liftAnimator);
        t.Field("_arrangeIndex", &ChangeObjectController::_arrangeIndex);
    }

    bool AutoUpdateIndex() const override { return false; }
    // When the base passes, publishes the arrange index.
    bool OnTapInternal(int32_t index) override;
    // Sets the index and shows only that target.
    void SetForceIndex(int32_t index) override;

    int32_t ArrangeIndex() const noexcept { return _arrangeIndex; }
    Engine::Rx::Observable<int32_t> OnTapObservable() const { return _onTapSubject.AsObservable(); }

    // Fails at once on a cancelled token. Immediate: ResetAnimation(up). Otherwise plays the
    // lift animation forward (up) or in reverse (down) once and ends when it has stopped.
    Engine::Task<> PlayLiftAsync(Engine::CancellationToken token, bool up, bool immediate);
    // Puts the lift animation at its end state (up) or its start state (down) at once.
    void ResetAnimation(bool up);

protected:
    void OnAwakeInternal() override;

private:
    Engine::Rx::Subject<int32_t> _onTapSubject;
    Engine::Ref<Core::Tween::TweenAnimator> _liftAnimator;
    int32_t _arrangeIndex = 0;
};

}  // namespace OrvantaGames::Brimwald
