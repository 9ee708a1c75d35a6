#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace OrvantaGames::Core {

// Keeps, per integer key, copies of one template object as children of its own object.
//
// A copy is in use while its own active flag is on and free while it is off: GetOrCreate
// hands out the first free copy of a key (activating it), and makes one more when none is
// free; the user deactivates a copy to give it back. Copies are never destroyed by the cache.
class ComponentCache : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.ComponentCache")
public:
    using CacheMap = std::map<int32_t, std::vector<Engine::Ref<Engine::GameObject>>>;

    ComponentCache() = default;

    // The copies of each key, in creation order.
    const CacheMap& CachedMap() const noexcept { return _cacheMap; }

    // For a key not yet known, makes cacheCount inactive copies of the template and records
    // them and the template under the key; a known key is left as it is, whatever the
    // template or count. The template must be given (ArgumentNullException otherwise).
    void CreateCache(int32_t key, const Engine::Ref<Engine::GameObject>& templateObject, int32_t cacheCount);

    // An active copy for the key, or none. A key met for the first time gets
    // DefaultCacheCount copies of the template, or none when the template is missing or
    // destroyed. The first free copy in creation order is activated and given; when every
    // copy is in use, one more copy of the key's recorded template is made, activated, kept
    // and given, and outCreated is set to true (otherwise false).
    Engine::Ref<Engine::GameObject> GetOrCreate(bool& outCreated, int32_t key,
                                                const Engine::Ref<Engine::GameObject>& templateObject);

    // Deactivates the copy's object when it is active.
    void ReturnInstance(const Engine::Ref<Engine::GameObject>& instance);

private:
    static constexpr int32_t DefaultCacheCount = 10;

    // Makes count inactive copies of the template under this object.
    std::vector<Engine::Ref<Engine::GameObject>> MakeCopies(const Engine::Ref<Engine::GameObject>& templateObject,
                                                            int32_t count);
    Engine::Ref<Engine::GameObject> MakeCopy(const Engine::Ref<Engine::GameObject>& templateObject);

    CacheMap _cacheMap;
    std::map<int32_t, Engine::Ref<Engine::GameObject>> _templateMap;
};

}  // namespace OrvantaGames::Core
