#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine::UI {

// Settings shared by a UI sub-tree: its alpha multiplies the alpha of every graphic below
// it, and with BlocksRaycasts false nothing below it takes the pointer. Interactable is
// recorded for widgets that look at it.
class CanvasGroup final : public BuiltinBehaviour {
    ENGINE_TYPE_NAME("Engine.UI.CanvasGroup")
public:
    CanvasGroup() = default;

    static void DescribeFields(FieldTable<CanvasGroup>& t) {
        t.Field("_alpha", &CanvasGroup::_alpha);
        t.Field("_interactable", &CanvasGroup::_interactable);
        t.Field("_blocksRaycasts", &CanvasGroup::_blocksRaycasts);
    }

    float Alpha() const noexcept { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float value);
    bool Interactable() const noexcept { return _interactable; }
    void SetInteractable(bool value) noexcept { _interactable = value; }
    bool BlocksRaycasts() const noexcept { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) noexcept { _blocksRaycasts = value; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Engine::UI
