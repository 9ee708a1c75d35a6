#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine::UI {

// Marks a canvas as one that takes the pointer. The event system of this engine tests the
// elements of every canvas, so the component carries no state; code that lifts an element
// onto a canvas of its own adds one (and removes it again) so that the element keeps taking
// taps wherever the pointer dispatch asks for it.
class PointerRaycaster final : public BuiltinBehaviour {
    ENGINE_TYPE_NAME("Engine.UI.PointerRaycaster")
public:
    PointerRaycaster() = default;

    static void DescribeFields(FieldTable<PointerRaycaster>&) {}
};

}  // namespace Engine::UI
