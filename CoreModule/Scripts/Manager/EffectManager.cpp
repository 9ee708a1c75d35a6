/*
 * Moves every played effect through two lists. PlayEffect puts a cached copy in the playing list,
 * Update stops it and moves it to the finished list once its time is up or its end was asked for,
 * and LateUpdate deactivates it when nothing of it is alive. Both steps collect what leaves in one
 * shared work list and hand that to RemoveAll. A key has to go through Setup before PlayEffect can
 * play it.
 */
#include "CoreModule/Scripts/Manager/EffectManager.h"

#include <algorithm>

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Core/Exception.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::EffectManager)

namespace OrvantaGames::Core {

EffectManager::PlayingInfo::PlayingInfo(float duration, float currentTime,
                                        const Engine::Ref<Engine::GameObject>& instance)
    : _duration(duration),
      _currentTime(currentTime),
      _effectComponent(instance->GetComponent<ParticleSystemEffectComponent>()) {}

void EffectManager::PlayingInfo::Deactivate() { Extensions::ChangeActive(_effectComponent->gameObject(), false); }

EffectManager::EffectManager() {
    _playingInfoList.reserve(30);
    _finishedInfoList.reserve(30);
    _workRemoveInfoList.reserve(30);
}

void EffectManager::Setup(const std::map<int32_t, Engine::Ref<ParticleSystemEffectComponent>>& templates,
                          int32_t cacheCount) {
    // A template that cannot play would only fail once an effect is asked for: refuse it now.
    for (const auto& [key, effect] : templates) {
        if (!effect) throw Engine::ArgumentException("The effect template of key " + std::to_string(key) + " is missing.");
        if (!effect->RootParticleSystem()) {
            throw Engine::ArgumentException("The effect template of key " + std::to_string(key) +
                                            " has no root particle system.");
        }
    }
    for (const auto& [key, effect] : templates) _componentCache->CreateCache(key, effect->gameObject(), cacheCount);
    // Walks the whole cache, not just the keys passed in, so a later call sets up the copies of
    // earlier calls again.
    for (const auto& [key, copies] : _componentCache->CachedMap()) {
        for (const auto& copy : copies) {
            if (auto component = copy ? copy->GetComponent<ParticleSystemEffectComponent>() : nullptr) component->Setup();
        }
    }
}

std::shared_ptr<EffectManager::PlayingInfo> EffectManager::PlayEffect(int32_t key, float duration,
                                                                      Engine::Vector3 position,
                                                                      Engine::Quaternion rotation, float scale) {
    bool created = false;
    Engine::Ref<Engine::GameObject> copy = _componentCache->GetOrCreate(created, key, nullptr);
    if (!copy) return nullptr;
    // The copy may still stand where its last use left it, so it is placed before Play starts the
    // emission.
    auto& t = copy->GetTransform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    t.SetLocalScale(Engine::Vector3::One() * scale);
    auto info = std::make_shared<PlayingInfo>(duration, 0.0f, copy);
    if (created) info->EffectComponent()->Setup();
    info->Play();
    // Applied at once, or the effect would run at its previous speed until the next Update.
    info->EffectComponent()->SetTimeScale(GameTimeScale());
    _playingInfoList.push_back(info);
    return info;
}

void EffectManager::Update() {
    _workRemoveInfoList.clear();
    const float timeScale = GameTimeScale();
    const float deltaTime = TimeSystem::Game()->DeltaTime();
    // Nothing is erased inside the loop, since that would invalidate its iterators.
    for (const auto& info : _playingInfoList) {
        info->SetTimeScale(timeScale);
        info->_currentTime += deltaTime;
        // With a duration of 1 and steps of 0.4 the time runs 0.4, 0.8, 1.2, so the effect stops
        // on the third Update.
        if (info->_forceFinish || (info->_duration > 0.0f && info->_currentTime >= info->_duration)) {
            info->Stop();
            _workRemoveInfoList.push_back(info);
            _finishedInfoList.push_back(info);
        }
    }
    RemoveAll(_playingInfoList, _workRemoveInfoList);
}

void EffectManager::LateUpdate() {
    // Update left the effects it has just stopped in this list; without the clear, RemoveAll would
    // drop them from the finished list while still alive, and they would never be deactivated.
    _workRemoveInfoList.clear();
    const float timeScale = GameTimeScale();
    for (const auto& info : _finishedInfoList) {
        info->SetTimeScale(timeScale);
        if (!info->IsAlive()) {
            info->Deactivate();
            _workRemoveInfoList.push_back(info);
        }
    }
    RemoveAll(_finishedInfoList, _workRemoveInfoList);
}

float EffectManager::GameTimeScale() { return TimeSystem::Game()->TimeScale().Value(); }

// Matches by pointer and erases one entry per item, keeping the order of the rest.
void EffectManager::RemoveAll(std::vector<std::shared_ptr<PlayingInfo>>& list,
                              const std::vector<std::shared_ptr<PlayingInfo>>& remove) {
    for (const auto& item : remove) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }
}

}  // namespace OrvantaGames::Core
