#pragma once

#include <cstdint>
#include <optional>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/UI/SafeAreaRect.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace OrvantaGames::Core {

// The UI service: the UI canvas, the single UI pointer slot and the canvas measures.
//
// The pointer slot lets at most one pointer (a finger or mouse button) drive a press at a
// time, whether on a button or on the 3D world: a user that starts a press calls
// ReservePointer with the pointer's id and goes on only when it gets true, and holds the
// slot until it calls CancelPointer with the same id. Main thread only; no lock.
class UISystem final : public SceneRelatedBehaviour<UISystem> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.UISystem")

public:
    UISystem() = default;

    static void DescribeFields(Engine::FieldTable<UISystem>& t) {
        t.Field("_canvas", &UISystem::_canvas);
        t.Field("_safeAreaRect", &UISystem::_safeAreaRect);
        t.Field("_canvasScalerTransform", &UISystem::_canvasScalerTransform);
    }

    // When the slot is free: takes it for the pointer and gives true. When any pointer holds
    // it, this one included: changes nothing and gives false.
    bool ReservePointer(int32_t pointerId);
    // When the slot holds exactly this pointer: frees it and gives true; otherwise changes
    // nothing and gives false.
    bool CancelPointer(int32_t pointerId);

    // The x of the canvas root's local scale (1 without a canvas root).
    float WidthScale() const;
    // The y of the canvas root's local scale; 1 instead when that is at or below the smallest
    // positive float (so a scale of 0 or below never divides anything by zero).
    float HeightScale() const;
    // The safe-area fitter of the UI canvas, or none.
    Engine::Ref<OrvantaGames::Core::SafeAreaRect> SafeAreaRect() const { return _safeAreaRect; }
    // The bottom inset in canvas units: the fitter's bottom height in screen pixels divided
    // by HeightScale; 0 without a fitter.
    float BottomSafeAreaRect() const;

    Engine::Ref<Engine::UI::Canvas> Canvas() const { return _canvas; }

private:
    std::optional<int32_t> _currentPointerId;
    Engine::Ref<Engine::UI::Canvas> _canvas;
    Engine::Ref<Engine::UI::RectTransform> _canvasScalerTransform;
    Engine::Ref<OrvantaGames::Core::SafeAreaRect> _safeAreaRect;
};

}  // namespace OrvantaGames::Core
