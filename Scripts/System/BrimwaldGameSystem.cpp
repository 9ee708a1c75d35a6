/*
 * Keeps the state of a running game: status requests counted per layer, a bit set of solved
 * mysteries and a map from each camera cut to the one it goes back to. OnSetupGameInternal resets
 * and rebuilds this state synchronously; SetupGameAsync must follow it, since status requests are
 * dropped until the running flag is set. During the game, saving a mystery updates the bit set,
 * while the list of unsolved mysteries changes only when the solution is published on the stream.
 * OnCleanupInternal ends the subscriptions first, then lowers the running flag and publishes None.
 */
#include "Scripts/System/BrimwaldGameSystem.h"

#include <algorithm>
#include <string>

#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"
#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "CoreModule/Scripts/System/GameScoreSystem.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "CoreModule/Scripts/System/TimeSystem.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::BrimwaldGameSystem)

namespace OrvantaGames::Brimwald {

namespace {
using GameStatus = Constants::GameStatus;
using MysteryType = Constants::MysteryType;

// Logs without throwing, so callers carry on with whatever fallback they have.
void ReportContent(const std::string& message) {
    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(message)));
}
}  // namespace

// Lists only the designer values; run-time state is left out because set-up rebuilds it.
void BrimwaldGameSystem::DescribeFields(Engine::FieldTable<BrimwaldGameSystem>& t) {
    t.Field("_cameraCutSettingData", &BrimwaldGameSystem::_cameraCutSettingData);
    t.Field("_objectMysteryDataList", &BrimwaldGameSystem::_objectMysteryDataList);
    t.Field("_useItemMysteryData", &BrimwaldGameSystem::_useItemMysteryData);
    t.Field("_objectControllerEvaluateDelay", &BrimwaldGameSystem::_objectControllerEvaluateDelay);
    t.Field("_stageChangeFadeDelay", &BrimwaldGameSystem::_stageChangeFadeDelay);
    t.Field("_waitStageAcitve", &BrimwaldGameSystem::_waitStageAcitve);
    t.Field("_playCountStageChangeSe", &BrimwaldGameSystem::_playCountStageChangeSe);
    t.Field("_stageChangeSeDelay", &BrimwaldGameSystem::_stageChangeSeDelay);
    t.Field("_adLoading", &BrimwaldGameSystem::_adLoading);
}

// Built on the first call and shared afterwards, so the returned reference stays valid.
// SetupMystery copies this list, so a mystery missing from it is never offered as unsolved,
// whatever the saved bits say.
const std::vector<MysteryType>& BrimwaldGameSystem::ProgressionOrder() {
    static const std::vector<MysteryType> order{
        MysteryType::ColorGhost,        MysteryType::CrashBox,          MysteryType::ColorCandle,
        MysteryType::OpenTreasure,      MysteryType::PollBone,          MysteryType::MakeChainBucket,
        MysteryType::HangChainBucket,   MysteryType::MakeWaterInBarrel, MysteryType::CleanGrave,
        MysteryType::InvokeCrystalGrave, MysteryType::PumpkinDirection, MysteryType::CandleDirection,
        MysteryType::HatColor,          MysteryType::CollectShineEyes,  MysteryType::GhostMovement,
        MysteryType::ArrowBallon,       MysteryType::PumpkinColorEyes,  MysteryType::ColorCharcters,
        MysteryType::Ramp,              MysteryType::DigSand,           MysteryType::BlackWhiteStick,
        MysteryType::PumpkinCookieButton, MysteryType::CollectFood,     MysteryType::MakeSkull,
    };
    return order;
}

// ---- status -----------------------------------------------------------------------------

void BrimwaldGameSystem::SetGameStatus(GameStatus gameStatus, bool active) {
    if (gameStatus == GameStatus::None || !_isGameRunning) return;
    // Requests are counted, not flagged. With Playing at 1, a first Event scope publishes Event
    // and scale 0; a second raises the count to 2 and publishes nothing. Disposing one leaves 1
    // and still Event; disposing the other gives 0, so Playing returns with scale 1.
    _gameStatusLayers[gameStatus] += active ? 1 : -1;
    const bool eventOpen = _gameStatusLayers[GameStatus::Event] > 0;
    GameStatus wanted;
    if (eventOpen) wanted = GameStatus::Event;
    else if (_gameStatusLayers[GameStatus::Playing] > 0) wanted = GameStatus::Playing;
    else return;
    if (wanted == _gameStatus.Value()) return;
    // Published before the time scale changes, so subscribers that react to the new status still
    // run under the old scale.
    _gameStatus.SetValue(wanted);
    ApplyGameLogicTimeScale(eventOpen ? 0.0f : 1.0f);
}

void BrimwaldGameSystem::ApplyGameLogicTimeScale(float scale) {
    if (!Core::TimeSystem::Exists()) {
        ReportContent("BrimwaldGameSystem: no TimeSystem for the game-logic time scale.");
        return;
    }
    Core::TimeSystem::GameLogic()->SetLocalTimeScale(scale);
}

BrimwaldGameSystem::ChangeGameStatusScope::ChangeGameStatusScope(GameStatus activateGameStatus)
    : _activateGameStatus(activateGameStatus), _gameSystem(GetCurrent<BrimwaldGameSystem>()) {
    // Leaves _isHeld false, so a scope made outside a game never withdraws a request it did not
    // add.
    if (!_gameSystem || !_gameSystem->_isGameRunning) return;
    _setupGeneration = _gameSystem->_setupGeneration;
    _isHeld = true;
    _gameSystem->SetGameStatus(_activateGameStatus, true);
}

BrimwaldGameSystem::ChangeGameStatusScope::~ChangeGameStatusScope() { Dispose(); }

void BrimwaldGameSystem::ChangeGameStatusScope::Dispose() {
    if (!_isHeld) return;
    // Lowered before the withdrawal, because that may publish a status and run subscribers; a
    // nested Dispose from one of them then returns at once.
    _isHeld = false;
    // The generation test protects a later game. If a scope from pass 3 withdrew its request in
    // pass 4, the Event count would fall to -1, and the next Event request would only bring it to
    // 0 and not open the layer.
    if (!_gameSystem || !_gameSystem->_isGameRunning || _gameSystem->_setupGeneration != _setupGeneration) return;
    _gameSystem->SetGameStatus(_activateGameStatus, false);
}

// ---- mysteries --------------------------------------------------------------------------

void BrimwaldGameSystem::SaveSolveMystery(MysteryType mysteryType) {
    if (auto sound = Core::SoundSystem::Instance()) sound->PlaySe(static_cast<int32_t>(Constants::SeType::Clear02));
    // Adds bits to the set: a value of 2 joined to a set of 5 gives 7, and joining it again
    // changes nothing. _unsolvedMysteryTypes is not touched, so GetNextSolveMysteryType can still
    // return this mystery until PublishSolvedMystery is called.
    _solvedMysteryFlagValue |= static_cast<int64_t>(mysteryType);
    if (auto score = Core::GameScoreSystem::Instance()) {
        // The whole set is written under one key, not just the new bit, so the stored score can be
        // read back directly by SetupMystery.
        score->SaveScore(SolvedMysteryFlagKey, _solvedMysteryFlagValue);
    } else {
        ReportContent("BrimwaldGameSystem: no GameScoreSystem to save the solved mysteries in.");
    }
}

bool BrimwaldGameSystem::IsSolvedMystery(MysteryType mysteryType) const noexcept {
    // Answered before the bit test, so a condition that names no mystery counts as met.
    if (mysteryType == MysteryType::None) return true;
    return (_solvedMysteryFlagValue & static_cast<int64_t>(mysteryType)) != 0;
}

MysteryType BrimwaldGameSystem::GetNextSolveMysteryType() const noexcept {
    return _unsolvedMysteryTypes.empty() ? MysteryType::None : _unsolvedMysteryTypes.front();
}

void BrimwaldGameSystem::SetupMystery() {
    if (auto score = Core::GameScoreSystem::Instance()) {
        // Has to come before the filter below, which lists as unsolved the mysteries whose bits
        // are missing from this value.
        _solvedMysteryFlagValue = score->GetScore(SolvedMysteryFlagKey);
    } else {
        _solvedMysteryFlagValue = 0;
        ReportContent("BrimwaldGameSystem: no GameScoreSystem to read the solved mysteries from.");
    }
    _allMysteryTypes = ProgressionOrder();
    _unsolvedMysteryTypes.clear();
    // Walking the list in order keeps the unsolved ones in progression order. If only the first
    // and third are solved, the result starts with the second, then the fourth.
    for (MysteryType mystery : _allMysteryTypes) {
        if (mystery != MysteryType::None && (_solvedMysteryFlagValue & static_cast<int64_t>(mystery)) == 0) {
            _unsolvedMysteryTypes.push_back(mystery);
        }
    }
}

// ---- set-up and clean-up ----------------------------------------------------------------

void BrimwaldGameSystem::AwakeInternal() {
    _backCameraTypes.clear();
    // ProgressionOrder has 24 entries, so neither list has to grow when a set-up fills it.
    _allMysteryTypes.reserve(100);
    _unsolvedMysteryTypes.reserve(100);
    Core::Extensions::TryChangeActive(_adLoading, false);
}

void BrimwaldGameSystem::OnSetupGameInternal(int32_t, const std::shared_ptr<Core::GameRuleBase>& rule) {
    // A new number for each set-up detaches status scopes left over from an earlier game.
    ++_setupGeneration;
    _isGameRunning = true;
    // Gives null when the rule is of another type, which is why clean-up tests it before use.
    _brimwaldGameRule = std::dynamic_pointer_cast<Brimwald::BrimwaldGameRule>(rule);

    _gameStatusLayers.clear();
    _gameStatusLayers[GameStatus::Playing] = 0;
    _gameStatusLayers[GameStatus::Event] = 0;

    _backCameraTypes.clear();
    if (!_cameraCutSettingData) {
        ReportContent("BrimwaldGameSystem: no CameraCutSettingData; no cut has a back target.");
    } else {
        for (const auto& entry : _cameraCutSettingData->relatedCameraDataList) {
            if (!entry) continue;
            for (auto forward : entry->forwardCutTypeList) {
                // Turns the graph round: a record with target A and forward cuts B and C yields B
                // to A and C to A. emplace does not overwrite, so a cut listed twice keeps its
                // first target and the second is reported.
                auto [at, added] = _backCameraTypes.emplace(forward, entry->targetCutType);
                if (!added) {
                    ReportContent("CameraCutSettingData: cut " + std::string(Engine::EnumToString(forward)) +
                                  " is a forward cut of " + std::string(Engine::EnumToString(at->second)) +
                                  " and again of " + std::string(Engine::EnumToString(entry->targetCutType)) +
                                  "; it keeps the first back target.");
                }
            }
        }
    }
    SetupMystery();
}

Engine::Task<> BrimwaldGameSystem::SetupGameAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    SetGameStatus(GameStatus::Playing, true);
    // If the camera step fails or is cancelled, the lines below do not run: the app-open ad stays
    // as it was and no handler is subscribed.
    co_await SetupCameraAsync(token);
    _enableAppOpeningAd = true;
    SetupEvent();
}

void BrimwaldGameSystem::SetupEvent() {
    // Starts from an emptied scope, so a repeated set-up does not leave two copies of each
    // handler, and ties the subscriptions to this component.
    _setupDisposable.Setup(Engine::Ref<Engine::Component>(this));
    Core::DisposableExtensions::AddTo(_solvedMysterySubject.AsObservable().Subscribe([this](const SolvedMysteryInfo& info) {
        // None marks an item use that solved nothing, so the hint state stays as it is.
        if (info.MysteryType == MysteryType::None) return;
        auto found = std::find(_unsolvedMysteryTypes.begin(), _unsolvedMysteryTypes.end(), info.MysteryType);
        // Erasing keeps the order of the rest, so the front remains the next mystery to offer. A
        // mystery announced twice is simply not found the second time.
        if (found != _unsolvedMysteryTypes.end()) _unsolvedMysteryTypes.erase(found);
        if (info.MysteryType == _confirmHintMysteryType) _confirmHintMysteryType = MysteryType::None;
    }), _setupDisposable);
    Core::DisposableExtensions::AddTo(
        Core::StreamExtensions::SubscribeAwait<bool>(
            _applicationInBackgroundSubject.AsObservable(),
            [this](Engine::CancellationToken token, bool isInBackground) {
                return OnApplicationBackgroundAsync(token, isInBackground);
            }),
        _setupDisposable);
}

void BrimwaldGameSystem::OnCleanupInternal() {
    // The handlers go first, so nothing published during the rest of the clean-up reaches them.
    _setupDisposable.Clear();
    _currentCameraData.Dispose();
    _mysteryDialogCancellation.Clear();
    if (_brimwaldGameRule) _brimwaldGameRule->Dispose();
    _changeStageCancellation.Clear();
    // Lowered before None is published: a subscriber that disposes its status scope in response
    // then changes no counts.
    _isGameRunning = false;
    _gameStatusLayers[GameStatus::Playing] = 0;
    _gameStatusLayers[GameStatus::Event] = 0;
    // Set directly, because SetGameStatus ignores requests for None and any request once the
    // running flag is down.
    _gameStatus.SetValue(GameStatus::None);
    // A game left during an Event still has scale 0 here; without this reset the game-logic time
    // would stay stopped after the game.
    if (Core::TimeSystem::Exists()) Core::TimeSystem::GameLogic()->SetLocalTimeScale(1.0f);
}

void BrimwaldGameSystem::OnDestroyInternal() {
    // Keeps status requests ignored even when the object is destroyed without a clean-up before
    // it.
    _isGameRunning = false;
    _mysteryDialogCancellation.Dispose();
    _changeStageCancellation.Dispose();
}

}  // namespace OrvantaGames::Brimwald
