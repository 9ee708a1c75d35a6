#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "CoreModule/Scripts/Common/ComponentCache.h"
#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/Effect/ParticleSystemEffectComponent.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// Plays particle effects from pools of ready copies on the game time layer: the effects'
// simulation speed follows that layer's time scale and their durations count its delta time.
//
// An effect goes from playing (until its duration has passed, or until ForceFinish for a
// looping one; checked in Update) to finished (emission stopped, its particles running out;
// checked after all updates) to returned (its object deactivated, which gives the copy back
// to the pool) on the first frame on which nothing of it is alive.
class EffectManager final : public SceneRelatedBehaviour<EffectManager> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.EffectManager")
public:
    // One played effect.
    class PlayingInfo {
    public:
        // Fetches the instance's effect component.
        PlayingInfo(float duration, float currentTime, const Engine::Ref<Engine::GameObject>& instance);

        // Seconds the effect plays; 0 or less plays until ForceFinish.
        float Duration() const noexcept { return _duration; }
        // Game-layer seconds since the effect started.
        float CurrentTime() const noexcept { return _currentTime; }
        void SetCurrentTime(float value) noexcept { _currentTime = value; }
        Engine::Ref<ParticleSystemEffectComponent> EffectComponent() const { return _effectComponent; }

        bool IsFinished() const noexcept { return _forceFinish || (_duration > 0.0f && _duration <= _currentTime); }
        bool IsForceFinished() const noexcept { return _forceFinish; }
        bool IsLoop() const noexcept { return _duration <= 0.0f; }
        bool IsAlive() const { return _effectComponent->IsAlive(true); }

        void SetTimeScale(float timeScale) { _effectComponent->SetTimeScale(timeScale); }
        // Plays the root particle system with its children.
        void Play() { _effectComponent->Play(true); }
        // Asks the effect to end at the manager's next per-frame step.
        void ForceFinish() noexcept { _forceFinish = true; }
        // Stops emitting, with the children, and lets live particles run out.
        void Stop() { _effectComponent->Stop(true, false); }
        // Deactivates the effect's object, giving the copy back to the pool.
        void Deactivate();

    private:
        friend class EffectManager;
        float _duration;
        float _currentTime;
        Engine::Ref<ParticleSystemEffectComponent> _effectComponent;
        bool _forceFinish = false;
    };

    EffectManager();

    static void DescribeFields(Engine::FieldTable<EffectManager>& t) {
        t.Field("_componentCache", &EffectManager::_componentCache);
    }

    // Makes a pool of cacheCount copies for every key (a key already known keeps its pool)
    // and sets up every copy of every pool. A template that is none or destroyed, or whose
    // effect has no root particle system, is refused with ArgumentException before anything
    // is made.
    void Setup(const std::map<int32_t, Engine::Ref<ParticleSystemEffectComponent>>& templates, int32_t cacheCount);

    // Plays a copy of the key's effect at a world position and rotation with a uniform scale,
    // for duration game-layer seconds (0 or less: until ForceFinish). None, and nothing plays,
    // for a key that was never registered. A copy made beyond the pool is set up first.
    std::shared_ptr<PlayingInfo> PlayEffect(int32_t key, float duration, Engine::Vector3 position,
                                            Engine::Quaternion rotation, float scale);

    const std::vector<std::shared_ptr<PlayingInfo>>& PlayingInfos() const noexcept { return _playingInfoList; }
    const std::vector<std::shared_ptr<PlayingInfo>>& FinishedInfos() const noexcept { return _finishedInfoList; }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroyInternal() override {}

private:
    static float GameTimeScale();
    static void RemoveAll(std::vector<std::shared_ptr<PlayingInfo>>& list,
                          const std::vector<std::shared_ptr<PlayingInfo>>& remove);

    Engine::Ref<ComponentCache> _componentCache;
    std::vector<std::shared_ptr<PlayingInfo>> _playingInfoList;
    std::vector<std::shared_ptr<PlayingInfo>> _finishedInfoList;
    std::vector<std::shared_ptr<PlayingInfo>> _workRemoveInfoList;
};

}  // namespace OrvantaGames::Core
