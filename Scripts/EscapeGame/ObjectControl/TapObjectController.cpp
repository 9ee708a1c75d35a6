/*
 * Turns an accepted tap into a delayed report. OnTapInternal starts PlayTapAsync and returns at
 * once; the index goes out on the subject only after the animation has ended, so its observers
 * never hear of a tap still playing.
 */
#include "Scripts/EscapeGame/ObjectControl/TapObjectController.h"

#include "CoreModule/Scripts/Extensions/ObservableExtension.h"
#include "CoreModule/Scripts/System/HeldBlock.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::TapObjectController)

namespace OrvantaGames::Brimwald {

bool TapObjectController::OnTapInternal(int32_t index) {
    const bool result = ObjectController::OnTapInternal(index);
    if (result) PlayTapAsync(_animationCancellation.Token(), index).Forget();
    return result;
}

Engine::Task<> TapObjectController::PlayTapAsync(Engine::CancellationToken token, int32_t index) {
    token.ThrowIfCancellationRequested();
    // A local of the coroutine, so the block ends with the run, whether it completes or throws.
    Core::detail::HeldBlock<Core::InputBlockManager::IInputBlock> block(Core::InputBlockManager::Block());
    if (auto sound = Core::SoundSystem::Instance()) sound->PlaySe(static_cast<int32_t>(Constants::SeType::ClickObjectControl));
    Engine::Ref<TapObjectController> self(this);
    co_await Core::ObservableExtension::PlayAsync(_tapAnimation, token);
    // The component may be gone after the await, so self is checked before a member is touched.
    if (!self) co_return;
    _onTapSubject.OnNext(index);
}

void TapObjectController::OnDestroyInternal() {
    // The run's cancellation goes before the subject it would publish on.
    _animationCancellation.Dispose();
    _onTapSubject.Dispose();
}

}  // namespace OrvantaGames::Brimwald
