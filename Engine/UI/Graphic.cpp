/*
 * Settles which material a graphic draws with and how transparent it ends up. An assigned material
 * stays shared until GetMaterialInstance swaps in a private copy; with none assigned, drawing
 * falls back to one default held by the current runtime. Alpha is worked out afresh on each call.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

namespace {
// The engine's shared default UI material.
struct DefaultUIMaterial final : detail::RuntimeService {
    Ref<Material> material;
};
}  // namespace

void Graphic::SetMaterial(Ref<Material> material) {
    _material = std::move(material);
    // Without this reset, GetMaterialInstance would take the newly assigned material for its own
    // copy and hand it out uncopied.
    _ownInstance = false;
}

Ref<Material> Graphic::GetMaterialInstance() {
    Material* assigned = _material.Get();
    if (!assigned) return Ref<Material>();
    if (!_ownInstance) {
        _material = Material::Instantiate(*assigned);
        _ownInstance = true;
    }
    return _material;
}

Ref<Material> Graphic::MaterialForRendering() const { return _material ? _material : DefaultMaterial(); }

Ref<Material> Graphic::DefaultMaterial() {
    auto& slot = detail::Runtime::Current().Service<DefaultUIMaterial>();
    if (!slot.material) slot.material = Material::Create(Shader::Find("UI/Default"), "Default UI Material");
    return slot.material;
}

Ref<RectTransform> Graphic::GetRectTransform() const { return Owner().GetComponent<RectTransform>(); }

Ref<Canvas> Graphic::GetCanvas() const { return Owner().GetComponentInParent<Canvas>(true); }

float Graphic::EffectiveAlpha() const {
    float alpha = _color.a;
    for (const Transform* t = &Owner().GetTransform(); t; t = t->ParentPointer()) {
        // Several enabled groups on one object all count: colour alpha 0.8 under two groups of 0.5
        // gives 0.2.
        for (auto& group : t->Owner().GetComponents<CanvasGroup>()) {
            if (group->Enabled()) alpha *= group->Alpha();
        }
    }
    return alpha;
}

}  // namespace Engine::UI
