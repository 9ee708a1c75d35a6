// Camera cuts and stage changes: the allowed moves of the cut graph, the saved position and
// the faded stage reload with footsteps.
#include <string>

#include "CoreModule/Scripts/Fade/FadeManager.h"
#include "CoreModule/Scripts/System/HeldBlock.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Scripts/Camera/CameraManager.h"
#include "Scripts/Manager/InteractiveObjectManager.h"
#include "Scripts/System/BrimwaldGameSystem.h"

namespace OrvantaGames::Brimwald {

namespace {

using CameraCutType = Constants::CameraCutType;
using ChangeCameraCutType = Constants::ChangeCameraCutType;

// Logs the problem as an exception without throwing, so the caller can fall back and continue.
void Report(const std::string& message) {
    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(message)));
}

void PlaySe(Constants::SeType seType) {
    if (auto sound = Core::SoundSystem::Instance()) sound->PlaySe(static_cast<int32_t>(seType));
}

// Also false when there is no camera manager.
bool CameraManagerHasCut(CameraCutType cutType) {
    auto manager = CameraManager::Instance();
    return manager && manager->HasCameraCut(cutType);
}

Engine::Task<> ChangeStageOfManagerAsync(Engine::CancellationToken token, Constants::StageType stage) {
    // A scene without a stage manager (a game system on its own) has no world to load.
    auto manager = InteractiveObjectManager::Instance();
    if (!manager) return Engine::Task<>::CompletedTask();
    return manager->ChangeStageAsync(token, stage);
}

}  // namespace

// Restores the saved cut, or DungeonStart, by loading its stage first and moving the camera after.
// The final move goes through ChangeCamera and its checks, so the game status must be Playing by
// then or the view stays where it is.
Engine::Task<> BrimwaldGameSystem::SetupCameraAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    CameraCutType cut = CameraCutType::DungeonStart;
    auto save = Core::SaveManager::Instance();
    auto record = save ? save->LoadSaveParameter<CameraSaveInfo>(CameraSaveKey) : nullptr;
    if (record) {
        // The saved cut must be known both to the cut graph and to the camera manager. If either
        // is absent, the saved cut counts as unknown and is reported.
        const bool inGraph = _cameraCutSettingData && _cameraCutSettingData->GetRelatedCameraData(record->cameraCutType);
        if (inGraph && CameraManagerHasCut(record->cameraCutType)) {
            cut = record->cameraCutType;
        } else {
            Report("CameraSaveKey: saved cut " + Engine::EnumToString(record->cameraCutType) +
                   " is not a cut of this world; the game starts at DungeonStart.");
        }
    }
    // The stage always follows the cut: a damaged saved stage number never names a scene.
    co_await ChangeStageOfManagerAsync(token, Constants::GetStageType(cut));
    // Normal keeps this move from reloading the stage that was just loaded and from playing the
    // click sound.
    ChangeCamera(cut, ChangeCameraCutType::Normal);
}

// The checked way to move the camera. Back is refused because only BackCamera knows the cut to
// return to. True means the move was accepted: with a stage change, the fade and reload are still
// running when this returns.
bool BrimwaldGameSystem::ChangeCamera(CameraCutType cutType, ChangeCameraCutType changeType) {
    if (changeType == ChangeCameraCutType::Back) return false;
    if (_gameStatus.Value() != Constants::GameStatus::Playing) return false;
    const auto& current = _currentCameraData.Value();
    // With no current data, as before the first move, there is no graph rule to test and the move
    // passes.
    if (current && !current->CanChangeCamera(cutType)) return false;
    // Without a camera manager there is no view to move (and nothing to report); a manager
    // without the cut means broken content.
    auto manager = CameraManager::Instance();
    if (!manager) return false;
    if (!manager->HasCameraCut(cutType)) {
        Report("BrimwaldGameSystem: the camera has no cut " + Engine::EnumToString(cutType) + "; the move is refused.");
        return false;
    }
    ChangeCameraInternal(cutType, changeType);
    return true;
}

// The way back is looked up by the cut the camera shows now. It skips CanChangeCamera, so a return
// needs no matching forward link in the graph.
void BrimwaldGameSystem::BackCamera() {
    if (_gameStatus.Value() != Constants::GameStatus::Playing) return;
    auto manager = CameraManager::Instance();
    if (!manager || !manager->CurrentCamera().Value()) return;
    auto back = _backCameraTypes.find(manager->CurrentCamera().Value()->CameraCutType());
    if (back == _backCameraTypes.end()) return;
    ChangeCameraInternal(back->second, ChangeCameraCutType::Back);
}

// Tells only whether a way back exists. The game status is not tested, so this can be true while
// BackCamera would do nothing.
bool BrimwaldGameSystem::CanCameraBack() const {
    auto manager = CameraManager::Instance();
    if (!manager || !manager->CurrentCamera().Value()) return false;
    return _backCameraTypes.contains(manager->CurrentCamera().Value()->CameraCutType());
}

// With the record gone, the next SetupCameraAsync starts at DungeonStart.
void BrimwaldGameSystem::DeleteCameraSaveInfo() {
    if (auto save = Core::SaveManager::Instance()) save->RemoveParameter(CameraSaveKey);
}

// Carries out a move that the caller has already checked: it saves the position, then either
// switches the view at once or hands over to ChangeStageAsync.
void BrimwaldGameSystem::ChangeCameraInternal(CameraCutType cutType, ChangeCameraCutType changeType) {
    auto next = _cameraCutSettingData ? _cameraCutSettingData->GetRelatedCameraData(cutType) : nullptr;
    bool changeStage = false;
    // The flag belongs to the inner cut of a pair. If B has changeStage and A does not, A to B
    // reads it from B as the next cut, and B back to A reads it from B as the current one, so both
    // ways reload. A Normal move never does.
    if (changeType == ChangeCameraCutType::Back) {
        const auto& current = _currentCameraData.Value();
        changeStage = current && current->changeStage;
    } else if (changeType == ChangeCameraCutType::Forward) {
        changeStage = next && next->changeStage;
    }
    // The position is stored before any fade begins, so it does not depend on the stage change
    // finishing. A cut outside the graph leaves the earlier record as it was.
    if (next) {
        CameraSaveInfo info;
        info.cameraCutType = cutType;
        info.stageType = Constants::GetStageType(next->targetCutType);
        if (auto save = Core::SaveManager::Instance()) save->SaveStoreParameter(CameraSaveKey, info);
    }
    if (changeStage) {
        // The token is taken after Clear, so the new stage change does not run on the token of the
        // one before.
        _changeStageCancellation.Clear();
        ChangeStageAsync(cutType, std::move(next), _changeStageCancellation.Token()).Forget();
        return;
    }
    // For a cut outside the graph this stores null, and the next ChangeCamera then has no graph
    // rule to apply.
    _currentCameraData.SetValue(next);
    // Forward moves within a stage click; those that change the stage return above and get
    // footsteps instead.
    if (changeType == ChangeCameraCutType::Forward) PlaySe(Constants::SeType::Click02);
    if (auto manager = CameraManager::Instance()) manager->ChangeCamera(cutType);
}

// Fades to black, swaps camera and stage behind the black, then fades in. The caller does not wait
// for it, so the game system may be destroyed during any of the waits.
Engine::Task<> BrimwaldGameSystem::ChangeStageAsync(CameraCutType cutType, std::shared_ptr<RelatedCameraData> next,
                                                    Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Held as a local, so input stays blocked through the whole change and the block goes on every
    // exit, early returns and exceptions included.
    Core::detail::HeldBlock<Core::InputBlockManager::IInputBlock> block(Core::InputBlockManager::Block());
    Engine::Ref<BrimwaldGameSystem> self(this);
    // Copied up front because the last wait and the fade-in run without another check of self and
    // so must not read members.
    const float fade = _stageChangeFadeDelay;
    const float wait = _waitStageAcitve;
    co_await Core::FadeManager::Scene()->FadeOutAsync(token, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f), fade,
                                                      Core::Tween::EaseType::EaseInOutQuad);
    if (!self) co_return;
    // A cut in the graph may send the camera to a different cut than the one requested; the stage
    // is chosen from that target.
    const CameraCutType target = next ? next->targetCutType : cutType;
    const auto stage = Constants::GetStageType(target);
    _currentCameraData.SetValue(next);
    if (auto manager = CameraManager::Instance()) manager->ChangeCamera(target);
    co_await ChangeStageOfManagerAsync(token, stage);
    if (!self) co_return;
    // Not awaited, so the footsteps sound over the wait and the fade-in.
    PlayChangeStageSeAsync(token).Forget();
    co_await Engine::Delay(wait, token);
    co_await Core::FadeManager::Scene()->FadeInAsync(token, fade, Core::Tween::EaseType::EaseInOutQuad);
}

// The first step sounds at once and the delay lies only between steps: a count of 3 with a delay
// of 0.5 gives steps at 0, 0.5 and 1 second. A count of 0 or less still plays one.
Engine::Task<> BrimwaldGameSystem::PlayChangeStageSeAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    Engine::Ref<BrimwaldGameSystem> self(this);
    const int32_t count = _playCountStageChangeSe;
    const float delay = _stageChangeSeDelay;
    PlaySe(Constants::SeType::FootStep);
    for (int32_t played = 1; played < count; ++played) {
        // With no delay there is no wait, and the remaining steps are all started in the same
        // call.
        if (delay > 0.0f) co_await Engine::Delay(delay, token);
        if (!self) co_return;
        PlaySe(Constants::SeType::FootStep);
    }
}

}  // namespace OrvantaGames::Brimwald
