/*
 * Builds the function that tweens a renderer's colour property. CreateFunction finds the renderer,
 * then the material's slot, and seeds the property block from that slot; the resulting index
 * travels with the function, so reading and writing concern the same slot.
 */
#include "CoreModule/Scripts/Tween/MaterialColorTweenBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Tween::MaterialColorTweenBehaviour)

namespace OrvantaGames::Core::Tween {

void MaterialColorTweenBehaviour::DescribeFields(Engine::FieldTable<MaterialColorTweenBehaviour>& t) {
    t.Inherit<TweenBehaviourT<Engine::Color, MaterialColorFunction>>();
    t.Field("_material", &MaterialColorTweenBehaviour::_material);
    t.Field("_propertyName", &MaterialColorTweenBehaviour::_propertyName);
}

std::unique_ptr<MaterialColorFunction> MaterialColorTweenBehaviour::CreateFunction(Engine::Color start, Engine::Color end) {
    Engine::Ref<Engine::Renderer> renderer = GetComponent<Engine::MeshRenderer>();
    if (!renderer) renderer = GetComponent<Engine::SkinnedMeshRenderer>();
    // Without either kind of renderer there is no function to run.
    if (!renderer) return nullptr;
    int32_t index = GetMaterialIndex(renderer.Get(), _material.Get());
    auto block = std::make_shared<Engine::MaterialPropertyBlock>();
    // Loading the slot's block first keeps its other properties when the block is applied again.
    if (index >= 0) renderer->GetPropertyBlock(*block, index);
    return std::make_unique<MaterialColorFunction>(block, renderer, _propertyName, index, start, end);
}

int32_t MaterialColorTweenBehaviour::GetMaterialIndex(Engine::Renderer* renderer, Engine::Material* material) {
    if (!renderer) return -1;
    const auto& shared = renderer->SharedMaterials();
    if (!material) return shared.empty() ? -1 : 0;
    for (std::size_t i = 0; i < shared.size(); ++i) {
        // The first match wins: for slots named A, B, B, choosing B gives 1. Empty slots are
        // passed over.
        if (shared[i] && shared[i]->Name() == material->Name()) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace OrvantaGames::Core::Tween
