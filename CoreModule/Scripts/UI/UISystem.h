#pragma once

#include <cstdint>
#include <optional>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/UI/SafeAreaRect.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/Canvas.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/RectTransform.h"

namespace OrvantaGames::Core {

class DialogManager;
class EscapeKeyManager;
class FadeManager;
class FocusScreenManager;
class InputBlockManager;
class ScreenInformationManager;
class UIFxManager;
class WindowManager;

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

    static void DescribeFields(Engine::FieldTable<UISystem>& t);

    // Sets up the UI managers of the template: every reference (the canvas, the safe-area
    // fitter and each manager) is checked first and a missing one fails with an error naming
    // the field, before any manager starts; then the canvas root is taken, the fade manager is
    // set up, and the other managers are started in their fixed order and awaited together
    // (the first failure fails the wait while the others run on). Fails at once on a
    // cancelled token.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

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
    Engine::Ref<DialogManager> _dialogManager;
    Engine::Ref<UIFxManager> _uiFxManager;
    Engine::Ref<FadeManager> _fadeManager;
    Engine::Ref<FocusScreenManager> _focusScreenManager;
    Engine::Ref<InputBlockManager> _inputBlockManager;
    Engine::Ref<ScreenInformationManager> _screenInformationManager;
    Engine::Ref<WindowManager> _windowManager;
    Engine::Ref<EscapeKeyManager> _escapeKeyManager;
};

}  // namespace OrvantaGames::Core
