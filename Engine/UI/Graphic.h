#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Render/Material.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine::UI {

class Canvas;
class RectTransform;

// Base of the UI elements that draw: a colour (white by default), the material they draw
// with, and whether they take the pointer (RaycastTarget, true by default).
class Graphic : public BuiltinBehaviour {
    ENGINE_TYPE_NAME("Engine.UI.Graphic")
public:
    static void DescribeFields(FieldTable<Graphic>& t) {
        t.Field("_color", &Graphic::_color);
        t.Field("_material", &Graphic::_material);
        t.Field("_raycastTarget", &Graphic::_raycastTarget);
    }

    Color GetColor() const noexcept { return _color; }
    void SetColor(Color color) noexcept { _color = color; }

    // The material assigned to this graphic, or none.
    Ref<Material> GetMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material);
    // The assigned material as this graphic's own instance: the first call copies the
    // assigned material (Material::Instantiate), assigns the copy and returns it; later
    // calls return the same copy until another material is assigned. None when no material
    // is assigned. Changing it changes no other graphic that shared the material.
    Ref<Material> GetMaterialInstance();
    // What the graphic draws with: the assigned material, else the engine's default UI
    // material (shader "UI/Default"), which every graphic without a material shares.
    Ref<Material> MaterialForRendering() const;
    static Ref<Material> DefaultMaterial();

    bool RaycastTarget() const noexcept { return _raycastTarget; }
    void SetRaycastTarget(bool value) noexcept { _raycastTarget = value; }

    // The element's RectTransform, or none when the object has a plain Transform.
    Ref<RectTransform> GetRectTransform() const;
    // The nearest canvas at or above this element, or none.
    Ref<Canvas> GetCanvas() const;

    // The colour's alpha multiplied by the alpha of every enabled canvas group above the
    // element (its own object included).
    float EffectiveAlpha() const;

protected:
    Graphic() = default;

private:
    Color _color = Color::White();
    Ref<Material> _material;
    bool _ownInstance = false;
    bool _raycastTarget = true;
};

}  // namespace Engine::UI
