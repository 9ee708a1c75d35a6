#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "CoreModule/Scripts/Common/IMessage.h"
#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/Game/GameSystemBase.h"
#include "CoreModule/Scripts/System/StoreParameter.h"
#include "CoreModule/Scripts/Task/CompositeCancellation.h"
#include "CoreModule/Scripts/Task/SimpleCancellation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Disposable.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Constants.h"
#include "Scripts/Data/CameraCutSettingData.h"
#include "Scripts/Data/MysteryData.h"
#include "Scripts/EscapeGame/Models/BrimwaldGameRule.h"
#include "Scripts/EscapeGame/Models/InventoryStockModel.h"

namespace OrvantaGames::Brimwald {

// The escape game's game system: the game status with its stacked requests, the solved
// mysteries and the order in which unsolved ones are offered, the current cut's settings,
// the selected item and the streams every behaviour, object and presenter listens on.
//
// A game runs from SetupGame (then SetupGameAsync) to Cleanup. Outside a game the status is
// None and status requests are ignored; a ChangeGameStatusScope belongs to the game in
// which it was made and does nothing in a later one. Streams deliver synchronously, in
// subscription order. Main thread only.
class BrimwaldGameSystem : public Core::GameSystemBase {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.BrimwaldGameSystem")

public:
    using RelatedCameraData = CameraCutSettingData::RelatedCameraData;

    static constexpr int32_t SolvedMysteryFlagKey = 100001;
    static constexpr int32_t UseFlagKeyBase = 100;
    static constexpr const char* CameraSaveKey = "CameraSaveKey";

    // One value of the solved-mystery stream: a mystery solved (MysteryType not None) or an
    // item used without solving one.
    struct SolvedMysteryInfo {
        Constants::InventoryStockType InventoryStockType = static_cast<Constants::InventoryStockType>(0);
        Constants::UseItemType UseItemType = static_cast<Constants::UseItemType>(0);
        Constants::MysteryType MysteryType = Constants::MysteryType::None;
        friend bool operator==(const SolvedMysteryInfo&, const SolvedMysteryInfo&) = default;
    };

    // The saved camera position: the last cut and its stage.
    class CameraSaveInfo final : public Core::StoreParameter {
    public:
        static void DescribeFields(Engine::FieldTable<CameraSaveInfo>& t) {
            t.Field("cameraCutType", &CameraSaveInfo::cameraCutType);
            t.Field("stageType", &CameraSaveInfo::stageType);
        }
        Constants::CameraCutType cameraCutType = Constants::CameraCutType::None;
        Constants::StageType stageType = Constants::StageType::Area1;
    };

    // The global message that carries an event trigger.
    class EventTriggerNotification final : public Core::IMessage {
    public:
        explicit EventTriggerNotification(Constants::EventTriggerType eventTriggerType) noexcept
            : _eventTriggerType(eventTriggerType) {}
        Constants::EventTriggerType EventTriggerType() const noexcept { return _eventTriggerType; }

    private:
        Constants::EventTriggerType _eventTriggerType;
    };

    // Holds one request for a status (Event, for scripted sequences) on the current game
    // system from construction to Dispose (or destruction). The request belongs to the game
    // that was running when the scope was made: when there was none, or when that game has
    // since been cleaned up (or the game system destroyed), Dispose does nothing.
    class ChangeGameStatusScope final : public Engine::IDisposable {
    public:
        explicit ChangeGameStatusScope(Constants::GameStatus activateGameStatus);
        ~ChangeGameStatusScope() override;
        ChangeGameStatusScope(const ChangeGameStatusScope&) = delete;
        ChangeGameStatusScope& operator=(const ChangeGameStatusScope&) = delete;

        // Withdraws the request; again: nothing.
        void Dispose() override;

    private:
        Constants::GameStatus _activateGameStatus;
        Engine::Ref<BrimwaldGameSystem> _gameSystem;
        uint64_t _setupGeneration = 0;
        bool _isHeld = false;
    };

    BrimwaldGameSystem() = default;
    static void DescribeFields(Engine::FieldTable<BrimwaldGameSystem>& t);

    // ---- status -------------------------------------------------------------------------

    // Adds (active) or withdraws one request for a status; None is ignored, and so is every
    // request outside a game. Event outranks Playing; counts may go below 0. When the wanted
    // status changes it is published and the game-logic time layer's local scale becomes 0
    // while an Event request is open, 1 otherwise.
    void SetGameStatus(Constants::GameStatus gameStatus, bool active);
    const Engine::Rx::ReadOnlyReactiveProperty<Constants::GameStatus>& CurrentGameStatus() const noexcept {
        return _gameStatus;
    }
    // True between SetupGame and Cleanup.
    bool IsGameRunning() const noexcept { return _isGameRunning; }

    // ---- mysteries ----------------------------------------------------------------------

    // Plays the solve sound, adds the value to the solved set and saves the set at once
    // (an unchanged set is not written again). Publishes nothing.
    void SaveSolveMystery(Constants::MysteryType mysteryType);
    // True for None; otherwise true when any bit of the value is solved.
    bool IsSolvedMystery(Constants::MysteryType mysteryType) const noexcept;
    // The first unsolved mystery in progression order; None when all are solved.
    Constants::MysteryType GetNextSolveMysteryType() const noexcept;
    const std::vector<Constants::MysteryType>& GetAllMysteryTypes() const noexcept { return _allMysteryTypes; }
    const std::vector<Constants::MysteryType>& GetUnSolvedMysteryTypes() const noexcept {
        return _unsolvedMysteryTypes;
    }
    // Always a new empty list: no analyze entry is active in this game.
    std::vector<Constants::AnalyzeType> GetActiveAnalyzeTypeList() const { return {}; }
    // Every mystery in the order in which it is offered as a hint.
    static const std::vector<Constants::MysteryType>& ProgressionOrder();

    // ---- state and streams --------------------------------------------------------------

    const std::shared_ptr<Brimwald::BrimwaldGameRule>& BrimwaldGameRule() const noexcept { return _brimwaldGameRule; }
    // The settings of the current cut; none when the cut has no entry in the cut graph.
    const Engine::Rx::ReadOnlyReactiveProperty<std::shared_ptr<RelatedCameraData>>& CurrentCameraData() const noexcept {
        return _currentCameraData;
    }
    const Engine::Rx::ReadOnlyReactiveProperty<std::shared_ptr<InventoryStockModel>>& SelectedItem() const noexcept {
        return _selectedItem;
    }
    const Engine::Rx::ReadOnlyReactiveProperty<bool>& DisplayItemDetail() const noexcept { return _displayItemDetail; }
    Engine::Rx::Observable<std::shared_ptr<InventoryStockModel>> GainItemAsObservable() const {
        return _gainItemSubject.AsObservable();
    }
    Engine::Rx::Observable<SolvedMysteryInfo> SolvedMysteryAsObservable() const {
        return _solvedMysterySubject.AsObservable();
    }
    Engine::Rx::Observable<Constants::InventoryStockType> UseItemAsObservable() const {
        return _useItemSubject.AsObservable();
    }
    float ObjectControllerEvaluateDelay() const noexcept { return _objectControllerEvaluateDelay; }
    // The cut graph given to this system (may be none: content error, reported at set-up).
    const Engine::Ref<CameraCutSettingData>& GetCameraCutSettingData() const noexcept { return _cameraCutSettingData; }

    // ---- set-up -------------------------------------------------------------------------

    // The second half of set-up, awaited right after SetupGame: fails at once on a cancelled
    // token; requests Playing (never withdrawn), restores the camera position
    // (SetupCameraAsync), enables the app-open ad and subscribes the game's own handlers.
    Engine::Task<> SetupGameAsync(Engine::CancellationToken token);

protected:
    void AwakeInternal() override;
    void OnSetupGameInternal(int32_t gameId, const std::shared_ptr<Core::GameRuleBase>& rule) override;
    void OnCleanupInternal() override;
    void OnDestroyInternal() override;

private:
    void SetupMystery();
    void SetupEvent();
    // Set-up's camera step: loads the stage of the saved (or the starting) position and moves
    // the camera to its cut.
    Engine::Task<> SetupCameraAsync(Engine::CancellationToken token);
    // Runs for every change of the application's background state while a game runs.
    Engine::Task<> OnApplicationBackgroundAsync(Engine::CancellationToken token, bool isInBackground);
    void ApplyGameLogicTimeScale(float scale);

    // Designer values.
    Engine::Ref<CameraCutSettingData> _cameraCutSettingData;
    std::vector<Engine::Ref<ObjectMysteryData>> _objectMysteryDataList;
    std::vector<Engine::Ref<UseItemMysteryData>> _useItemMysteryData;
    float _objectControllerEvaluateDelay = 2.0f;
    float _stageChangeFadeDelay = 0.25f;
    float _waitStageAcitve = 1.5f;
    int32_t _playCountStageChangeSe = 3;
    float _stageChangeSeDelay = 0.35f;
    Engine::Ref<Engine::GameObject> _adLoading;

    // Run-time state.
    std::shared_ptr<Brimwald::BrimwaldGameRule> _brimwaldGameRule;
    Engine::Rx::ReactiveProperty<std::shared_ptr<RelatedCameraData>> _currentCameraData;
    Engine::Rx::ReactiveProperty<std::shared_ptr<InventoryStockModel>> _selectedItem;
    Engine::Rx::ReactiveProperty<bool> _displayItemDetail{false};
    Engine::Rx::Subject<std::shared_ptr<InventoryStockModel>> _gainItemSubject;
    Engine::Rx::Subject<SolvedMysteryInfo> _solvedMysterySubject;
    Engine::Rx::Subject<Constants::InventoryStockType> _useItemSubject;
    int64_t _solvedMysteryFlagValue = 0;
    Engine::Rx::ReactiveProperty<Constants::GameStatus> _gameStatus{Constants::GameStatus::None};
    std::shared_ptr<InventoryStockModel> _displayDetailModel;
    Core::SimpleDisposable _setupDisposable;
    Core::CompositeCancellation _mysteryDialogCancellation;
    Core::SimpleCancellation _changeStageCancellation;
    std::map<Constants::GameStatus, int32_t> _gameStatusLayers;
    std::map<Constants::CameraCutType, Constants::CameraCutType> _backCameraTypes;
    std::vector<Constants::MysteryType> _allMysteryTypes;
    std::vector<Constants::MysteryType> _unsolvedMysteryTypes;
    Constants::MysteryType _confirmHintMysteryType = Constants::MysteryType::None;
    bool _enableAppOpeningAd = false;
    bool _isApplicationInBackground = false;
    Engine::Rx::Subject<bool> _applicationInBackgroundSubject;
    // Numbers the set-up passes, so that a status scope knows which game it belongs to.
    uint64_t _setupGeneration = 0;
    bool _isGameRunning = false;
};

}  // namespace OrvantaGames::Brimwald
