/*
 * Runs the weight of a custom volume over time. The ease and curve forms of PlayAsync only build a
 * rate function and hand over to the third form, which checks the arguments, sets the profile and
 * writes the weight frame by frame.
 */
#include "CoreModule/Scripts/Manager/PostProcessManager.h"

#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Core/Exception.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::PostProcessManager)

namespace OrvantaGames::Core {

void PostProcessManager::AwakeInternal() {
    if (_baseVolume) _baseVolume->SetWeight(1.0f);
    for (auto& volume : _customVolumes) {
        if (volume) volume->SetWeight(0.0f);
    }
}

bool PostProcessManager::CheckInvoke(int32_t targetIndex, float duration) const {
    return targetIndex < static_cast<int32_t>(_customVolumes.size()) && duration > 0.0f;
}

PostProcessManager::RateFunc PostProcessManager::GetRateFunc(Tween::EaseType easeType, bool reverse) {
    const float start = reverse ? 1.0f : 0.0f;
    const float end = reverse ? 0.0f : 1.0f;
    return [easeType, start, end](float rate) { return Tween::Extensions::GetValue(easeType, start, end, rate); };
}

PostProcessManager::RateFunc PostProcessManager::GetRateFunc(Engine::AnimationCurve curve) {
    return [curve = std::move(curve)](float rate) { return curve.Evaluate(rate); };
}

Engine::Task<> PostProcessManager::PlayAsync(int32_t targetIndex, Engine::Ref<Engine::VolumeProfile> profile,
                                             float duration, Tween::EaseType easeType, bool reverse,
                                             Engine::CancellationToken token) {
    co_await PlayAsync(targetIndex, std::move(profile), duration, GetRateFunc(easeType, reverse), reverse, token);
}

Engine::Task<> PostProcessManager::PlayAsync(int32_t targetIndex, Engine::Ref<Engine::VolumeProfile> profile,
                                             float duration, Engine::AnimationCurve targetCurve, bool reverse,
                                             Engine::CancellationToken token) {
    // Declared as RateFunc so that the call below picks the rate-function form.
    RateFunc rate = [curve = std::move(targetCurve)](float r) { return curve.Evaluate(r); };
    co_await PlayAsync(targetIndex, std::move(profile), duration, std::move(rate), reverse, token);
}

Engine::Task<> PostProcessManager::PlayAsync(int32_t targetIndex, Engine::Ref<Engine::VolumeProfile> profile,
                                             float duration, RateFunc getRateFunc, bool /*reverse*/,
                                             Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // The size is cast to a signed type so that -1 compares as less than it and reaches the throw
    // below; with no duration, a negative index completes quietly.
    if (duration <= 0.0f || targetIndex >= static_cast<int32_t>(_customVolumes.size())) co_return;
    if (targetIndex < 0) throw Engine::ArgumentOutOfRangeException("Index was out of range.");
    Engine::Ref<Engine::Volume> volume = _customVolumes[static_cast<std::size_t>(targetIndex)];
    // The volume keeps its earlier weight under the new profile until the first step after the
    // wait.
    volume->SetProfile(std::move(profile));
    float elapsed = 0.0f;
    // With a duration of 1 and steps of 0.4 the progress is 0.4, 0.8, then 1.2 clamped to 1. A
    // cancellation that arrives during the wait is noticed only after that frame's weight is
    // written.
    while (elapsed < duration) {
        token.ThrowIfCancellationRequested();
        co_await Engine::Yield(Engine::FramePoint::Update);
        elapsed += TimeSystem::Application()->DeltaTime();
        volume->SetWeight(getRateFunc(Engine::Mathf::Clamp01(elapsed / duration)));
    }
    volume->SetWeight(getRateFunc(1.0f));
}

}  // namespace OrvantaGames::Core
