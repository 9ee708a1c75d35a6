/*
 * Switches an overlay camera and an effect's object on for a timed wait and off again. Setup puts
 * everything into the hidden state and hands the camera to the camera manager; a play then finds
 * its entry by type and works on local copies until it ends.
 */
#include <exception>

#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Scripts/Camera/CameraManager.h"
#include "Scripts/Manager/ScreenFxManager.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::ScreenFxManager)

namespace OrvantaGames::Core {

namespace {

// Either part may be missing: an entry without an object shows just the camera's background
// colour.
void Show(const Engine::Ref<Engine::Camera>& camera, const Engine::Ref<Engine::GameObject>& target, bool on) {
    if (camera) camera->SetEnabled(on);
    if (target) target->SetActive(on);
}

}  // namespace

void ScreenFxManager::AwakeInternal() {
    if (_overlayCamera) _overlayCamera->SetEnabled(false);
}

void ScreenFxManager::OnEnable() {
    if (!_overlayCamera) gameObject()->SetActive(false);
}

void ScreenFxManager::Setup() {
    for (const auto& entry : _fxInfoList) {
        if (entry.screenFxInfo.targetObject) entry.screenFxInfo.targetObject->SetActive(false);
    }
    // The effect objects are hidden before this test, so that happens without a camera too.
    if (!_overlayCamera) return;
    _overlayCamera->SetEnabled(false);
    if (auto cameras = Brimwald::CameraManager::Instance()) {
        cameras->SetOverlayCamera(_overlayCamera);
    } else {
        // Logged, not thrown: Setup still completes, with the camera off and on no stack.
        Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(
            "ScreenFxManager: the scene has no CameraManager to take the overlay camera.")));
    }
}

const ScreenFxManager::ScreenFxInfo* ScreenFxManager::GetScreenFxInfo(ScreenFxType screenFxType) const {
    for (const auto& entry : _fxInfoList) {
        if (entry.screenFxType == screenFxType) return &entry.screenFxInfo;
    }
    return nullptr;
}

Engine::Task<> ScreenFxManager::PlayAsync(Engine::CancellationToken token, float duration, ScreenFxType screenFxType) {
    token.ThrowIfCancellationRequested();
    const ScreenFxInfo* found = GetScreenFxInfo(screenFxType);
    if (!found) co_return;
    // The entry is copied: the list may change while the effect plays.
    const ScreenFxInfo info = *found;
    // With the Ref copied as well, nothing after the wait reads a member of the manager.
    auto camera = _overlayCamera;
    // Set before the camera is turned on, so that it does not start with the previous effect's
    // colour.
    if (camera) camera->SetBackgroundColor(info.cameraBackgroundColor);
    Show(camera, info.targetObject, true);
    std::exception_ptr failure;
    try {
        co_await Engine::Delay(duration, token);
    } catch (...) {
        // Held back so that a cancelled wait also passes through the switch-off below.
        failure = std::current_exception();
    }
    Show(camera, info.targetObject, false);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace OrvantaGames::Core
