#pragma once

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine::UI {

// Extra vertex data a canvas hands to the shaders of its elements (flags). The software
// renderer draws without them; elements lifted onto a canvas of their own copy them so that
// materials that read them keep working.
enum class ShaderChannels : int32_t {
    None = 0,
    TexCoord1 = 1,
    TexCoord2 = 2,
    TexCoord3 = 4,
    Normal = 8,
    Tangent = 16,
};

// The root of a drawn UI tree, or a nested canvas inside one. Canvases are drawn, and
// take the pointer, in ascending order of their sorting order: a higher order is on top.
// A nested canvas uses its own SortingOrder only with OverrideSorting; otherwise it
// sorts with the canvas above it. This component holds data only; the renderer draws.
class Canvas final : public BuiltinBehaviour {
    ENGINE_TYPE_NAME("Engine.UI.Canvas")
public:
    Canvas() = default;

    static void DescribeFields(FieldTable<Canvas>& t) {
        t.Field("_overrideSorting", &Canvas::_overrideSorting);
        t.Field("_sortingOrder", &Canvas::_sortingOrder);
        t.Field("_additionalShaderChannels", &Canvas::_additionalShaderChannels);
    }

    bool OverrideSorting() const noexcept { return _overrideSorting; }
    void SetOverrideSorting(bool value) noexcept { _overrideSorting = value; }
    int32_t SortingOrder() const noexcept { return _sortingOrder; }
    void SetSortingOrder(int32_t value) noexcept { _sortingOrder = value; }
    ShaderChannels AdditionalShaderChannels() const noexcept { return _additionalShaderChannels; }
    void SetAdditionalShaderChannels(ShaderChannels value) noexcept { _additionalShaderChannels = value; }

    // The nearest canvas at or above transform (its own object first), active or not; none
    // when there is none.
    static Ref<Canvas> NearestInParents(const Transform& transform);

    // No canvas above it in the hierarchy.
    bool IsRootCanvas() const;
    // The top-most canvas of this one's tree (itself for a root canvas).
    Ref<Canvas> RootCanvas() const;
    // The order this canvas sorts with: its own when it is a root or overrides sorting,
    // else that of the canvas above it.
    int32_t EffectiveSortingOrder() const;
    // The canvas that decides how this one sorts (itself, or the nearest one above that
    // does); elements of canvases with the same sorter are ordered by the hierarchy.
    const Canvas& Sorter() const;

    // Makes a root canvas cover the screen: its rectangle is sized to the screen divided by
    // its transform's world scale (the canvas scaler's factor) and placed so that its world
    // corners are (0, 0) and (Screen::Width, Screen::Height). World units of the canvas tree
    // are then screen pixels, the same for the renderer, the pointer and a tap aimed at an
    // element's corners. A canvas scaler runs it whenever it refreshes; it changes nothing
    // when the rectangle is already in place, for nested canvases, or before the screen has
    // a size. Children keep their anchored positions.
    void FitToScreen();

private:
    bool _overrideSorting = false;
    int32_t _sortingOrder = 0;
    ShaderChannels _additionalShaderChannels = ShaderChannels::None;
};

}  // namespace Engine::UI
