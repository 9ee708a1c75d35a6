#pragma once

#include "CoreModule/Scripts/Task/SimpleCancellation.h"
#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/EscapeGame/ObjectControl/ObjectController.h"

namespace OrvantaGames::Brimwald {

// A piece of a sequence puzzle: a tap plays its tap animation under an input block, then
// reports the piece's index on OnTapAsObservable. Its index never changes by tapping.
class TapObjectController final : public ObjectController {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.TapObjectController")

public:
    TapObjectController() = default;

    static void DescribeFields(Engine::FieldTable<TapObjectController>& t) {
        t.Inherit<ObjectController>();
        t.Field("_tapAnimation", &TapObjectController::_tapAnimation);
    }

    bool AutoUpdateIndex() const override { return false; }
    // When the base passes, starts the tap run (not awaited): input block, the object-control
    // click, the tap animation once, then the index is published; the block is released in
    // every case. A run cancelled by destruction publishes nothing.
    bool OnTapInternal(int32_t index) override;

    Engine::Rx::Observable<int32_t> OnTapAsObservable() const { return _onTapSubject.AsObservable(); }

protected:
    void OnDestroyInternal() override;

private:
    Engine::Task<> PlayTapAsync(Engine::CancellationToken token, int32_t index);

    Engine::Ref<Core::Tween::TweenAnimator> _tapAnimation;
    Engine::Rx::Subject<int32_t> _onTapSubject;
    Core::SimpleCancellation _animationCancellation;
};

}  // namespace OrvantaGames::Brimwald
