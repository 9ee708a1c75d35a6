#include "CoreModule/Scripts/Common/ComponentCache.h"

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::ComponentCache)

namespace OrvantaGames::Core {

void ComponentCache::CreateCache(int32_t key, const Engine::Ref<Engine::GameObject>& templateObject,
                                 int32_t cacheCount) {
    if (_cacheMap.count(key)) return;
    if (!templateObject) throw Engine::ArgumentNullException("template");
    _cacheMap[key] = MakeCopies(templateObject, cacheCount);
    _templateMap[key] = templateObject;
}

Engine::Ref<Engine::GameObject> ComponentCache::GetOrCreate(bool& outCreated, int32_t key,
                                                            const Engine::Ref<Engine::GameObject>& templateObject) {
    if (!_cacheMap.count(key)) {
        outCreated = false;
        if (!templateObject) return {};
        _cacheMap[key] = MakeCopies(templateObject, DefaultCacheCount);
        _templateMap[key] = templateObject;
    }
    outCreated = false;
    auto& copies = _cacheMap[key];
    for (const auto& copy : copies) {
        if (copy && !copy->ActiveSelf()) {
            Extensions::ChangeActive(copy, true);
            return copy;
        }
    }
    outCreated = true;
    Engine::Ref<Engine::GameObject> copy = MakeCopy(_templateMap[key]);
    Extensions::ChangeActive(copy, true);
    copies.push_back(copy);
    return copy;
}

void ComponentCache::ReturnInstance(const Engine::Ref<Engine::GameObject>& instance) {
    Extensions::ChangeActive(instance, false);
}

std::vector<Engine::Ref<Engine::GameObject>> ComponentCache::MakeCopies(
    const Engine::Ref<Engine::GameObject>& templateObject, int32_t count) {
    std::vector<Engine::Ref<Engine::GameObject>> copies;
    for (int32_t i = 0; i < count; ++i) copies.push_back(MakeCopy(templateObject));
    return copies;
}

Engine::Ref<Engine::GameObject> ComponentCache::MakeCopy(const Engine::Ref<Engine::GameObject>& templateObject) {
    Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(templateObject, transform());
    copy->SetActive(false);
    return copy;
}

}  // namespace OrvantaGames::Core
