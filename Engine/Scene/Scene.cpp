#include "Engine/Scene/Scene.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {
const detail::SceneRecord* Record(int32_t handle) {
    auto* runtime = detail::Runtime::TryCurrent();
    return runtime ? runtime->FindScene(handle) : nullptr;
}
}  // namespace

bool Scene::IsValid() const { return Record(_handle) != nullptr; }
bool Scene::IsLoaded() const {
    auto* r = Record(_handle);
    return r && r->loaded;
}
std::string Scene::Name() const {
    auto* r = Record(_handle);
    return r ? r->name : std::string();
}
std::string Scene::Path() const {
    auto* r = Record(_handle);
    return r ? r->path : std::string();
}
int32_t Scene::RootCount() const {
    auto* r = Record(_handle);
    return r ? static_cast<int32_t>(r->roots.size()) : 0;
}
std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
    std::vector<Ref<GameObject>> out;
    if (auto* r = Record(_handle)) {
        for (auto* root : r->roots) out.emplace_back(root);
    }
    return out;
}

}  // namespace Engine
