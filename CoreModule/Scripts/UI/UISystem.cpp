#include "CoreModule/Scripts/UI/UISystem.h"

#include <limits>

#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::UISystem)

namespace OrvantaGames::Core {

bool UISystem::ReservePointer(int32_t pointerId) {
    if (_currentPointerId.has_value()) return false;
    _currentPointerId = pointerId;
    return true;
}

bool UISystem::CancelPointer(int32_t pointerId) {
    if (!_currentPointerId.has_value() || *_currentPointerId != pointerId) return false;
    _currentPointerId.reset();
    return true;
}

float UISystem::WidthScale() const { return _canvasScalerTransform ? _canvasScalerTransform->LocalScale().x : 1.0f; }

float UISystem::HeightScale() const {
    const float y = _canvasScalerTransform ? _canvasScalerTransform->LocalScale().y : 1.0f;
    return y <= std::numeric_limits<float>::denorm_min() ? 1.0f : y;
}

float UISystem::BottomSafeAreaRect() const {
    if (!_safeAreaRect) return 0.0f;
    return _safeAreaRect->SafeAreaBottomHeight().Value() / HeightScale();
}

}  // namespace OrvantaGames::Core
