#pragma once

#include <functional>
#include <vector>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/Tween/EaseType.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/AnimationCurve.h"
#include "Engine/Render/Volume.h"
#include "Engine/Render/VolumeProfile.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// The scene's blender of custom post-process volumes: a base volume kept at full weight and
// a list of custom volumes whose weights it runs over time on the application time layer.
class PostProcessManager final : public SceneRelatedBehaviour<PostProcessManager> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.PostProcessManager")
public:
    using RateFunc = std::function<float(float)>;

    PostProcessManager() = default;

    static void DescribeFields(Engine::FieldTable<PostProcessManager>& t) {
        t.Field("_baseVolume", &PostProcessManager::_baseVolume);
        t.Field("_customVolumes", &PostProcessManager::_customVolumes);
    }

    // Puts profile on custom volume targetIndex and runs its weight over duration seconds
    // along the ease from 0 to 1 (from 1 to 0 when reversed). See the rate-function form.
    Engine::Task<> PlayAsync(int32_t targetIndex, Engine::Ref<Engine::VolumeProfile> profile, float duration,
                             Tween::EaseType easeType, bool reverse = false, Engine::CancellationToken token = {});
    // The same along a curve over the progress (0..1); reverse does not change it.
    Engine::Task<> PlayAsync(int32_t targetIndex, Engine::Ref<Engine::VolumeProfile> profile, float duration,
                             Engine::AnimationCurve targetCurve, bool reverse = false,
                             Engine::CancellationToken token = {});
    // Fails at once on a cancelled token. Completes at once, changing nothing, when duration is
    // 0 or less or targetIndex is not below the number of custom volumes; a negative index
    // fails with ArgumentOutOfRangeException. Otherwise sets the volume's profile, then once
    // per frame (at the update point, after a cancellation test that fails the task and
    // leaves the weight where it is) adds the application layer's delta and sets the weight to
    // getRateFunc(elapsed / duration, clamped to 0..1); at the end the weight is
    // getRateFunc(1). reverse is not used by this form. Two runs on one volume both write it.
    Engine::Task<> PlayAsync(int32_t targetIndex, Engine::Ref<Engine::VolumeProfile> profile, float duration,
                             RateFunc getRateFunc, bool reverse = false, Engine::CancellationToken token = {});

protected:
    // The base volume at full weight, every custom volume at 0.
    void AwakeInternal() override;

private:
    bool CheckInvoke(int32_t targetIndex, float duration) const;
    static RateFunc GetRateFunc(Tween::EaseType easeType, bool reverse);
    static RateFunc GetRateFunc(Engine::AnimationCurve curve);

    Engine::Ref<Engine::Volume> _baseVolume;
    std::vector<Engine::Ref<Engine::Volume>> _customVolumes;
};

}  // namespace OrvantaGames::Core
