/*
 * Holds the UI managers and sets them up in order, lets one pointer id at a time hold a
 * reservation, and converts the bottom inset from screen pixels to canvas units. SetupAsync stores
 * the canvas's layout rectangle, which the scale queries read; while that is unset they report 1.
 */
#include "CoreModule/Scripts/UI/UISystem.h"

#include <limits>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "CoreModule/Scripts/UI/EscapeKeyManager.h"
#include "CoreModule/Scripts/UI/Focus/FocusScreenManager.h"
#include "CoreModule/Scripts/UI/ScreenFX/UIFxManager.h"
#include "CoreModule/Scripts/UI/ScreenInformation/ScreenInformationManager.h"
#include "CoreModule/Scripts/UI/VirtualScene/WindowManager.h"
#include "Engine/Core/Exception.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/WhenAll.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::UISystem)

namespace OrvantaGames::Core {

void UISystem::DescribeFields(Engine::FieldTable<UISystem>& t) {
    t.Field("_canvas", &UISystem::_canvas);
    t.Field("_safeAreaRect", &UISystem::_safeAreaRect);
    t.Field("_canvasScalerTransform", &UISystem::_canvasScalerTransform);
    t.Field("_dialogManager", &UISystem::_dialogManager);
    t.Field("_uiFxManager", &UISystem::_uiFxManager);
    t.Field("_fadeManager", &UISystem::_fadeManager);
    t.Field("_focusScreenManager", &UISystem::_focusScreenManager);
    t.Field("_inputBlockManager", &UISystem::_inputBlockManager);
    t.Field("_screenInformationManager", &UISystem::_screenInformationManager);
    t.Field("_windowManager", &UISystem::_windowManager);
    t.Field("_escapeKeyManager", &UISystem::_escapeKeyManager);
}

namespace {
template <class T>
void CheckReference(const Engine::Ref<T>& reference, const char* field) {
    // The field name goes into the message, so a missing reference can be traced to its entry in
    // DescribeFields.
    if (!reference) {
        throw Engine::NullReferenceException(std::string("The UI system's reference ") + field + " is not set.");
    }
}
}  // namespace

Engine::Task<> UISystem::SetupAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // These references are checked before the first manager starts, so a missing one fails the
    // setup with nothing half done. _canvasScalerTransform is not among them because it is derived
    // from _canvas below.
    CheckReference(_canvas, "_canvas");
    CheckReference(_safeAreaRect, "_safeAreaRect");
    CheckReference(_dialogManager, "_dialogManager");
    CheckReference(_uiFxManager, "_uiFxManager");
    CheckReference(_fadeManager, "_fadeManager");
    CheckReference(_focusScreenManager, "_focusScreenManager");
    CheckReference(_inputBlockManager, "_inputBlockManager");
    CheckReference(_screenInformationManager, "_screenInformationManager");
    CheckReference(_windowManager, "_windowManager");
    CheckReference(_escapeKeyManager, "_escapeKeyManager");

    _canvasScalerTransform = Extensions::layoutRect(Engine::Ref<Engine::Component>(_canvas));
    // The fade manager is awaited alone, so the others start only after its setup succeeded; their
    // tasks are then awaited as one group.
    co_await _fadeManager->SetupAsync(token);
    std::vector<Engine::Task<>> group;
    group.push_back(_dialogManager->SetupAsync(token));
    group.push_back(_uiFxManager->SetupAsync(token));
    group.push_back(_focusScreenManager->SetupAsync(token));
    group.push_back(_inputBlockManager->SetupAsync(token));
    group.push_back(_screenInformationManager->SetupAsync(token));
    group.push_back(_windowManager->SetupAsync(token));
    group.push_back(_escapeKeyManager->SetupAsync(token));
    co_await Engine::WhenAll(group);
}

bool UISystem::ReservePointer(int32_t pointerId) {
    // One slot: while pointer 0 holds it, pointer 1 and even a second request from 0 get false.
    if (_currentPointerId.has_value()) return false;
    _currentPointerId = pointerId;
    return true;
}

bool UISystem::CancelPointer(int32_t pointerId) {
    // The id must match the holder's, so a late cancel for another pointer leaves the reservation
    // intact.
    if (!_currentPointerId.has_value() || *_currentPointerId != pointerId) return false;
    _currentPointerId.reset();
    return true;
}

float UISystem::WidthScale() const { return _canvasScalerTransform ? _canvasScalerTransform->LocalScale().x : 1.0f; }

float UISystem::HeightScale() const {
    const float y = _canvasScalerTransform ? _canvasScalerTransform->LocalScale().y : 1.0f;
    // BottomSafeAreaRect divides by the result, so zero and negative scales become 1.
    return y <= std::numeric_limits<float>::denorm_min() ? 1.0f : y;
}

float UISystem::BottomSafeAreaRect() const {
    if (!_safeAreaRect) return 0.0f;
    // The inset is in screen pixels: 100 pixels at a scale of 0.5 give 200 canvas units.
    return _safeAreaRect->SafeAreaBottomHeight().Value() / HeightScale();
}

}  // namespace OrvantaGames::Core
