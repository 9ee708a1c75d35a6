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
class InteractiveBehaviour;
class InteractiveObject;
class InteractiveUseItemBehaviour;
class ObjectController;
class BrimwaldGameSettingData;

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
    // Announces a solved mystery (or an item use) on the solved-mystery stream.
    void PublishSolvedMystery(const SolvedMysteryInfo& info) { _solvedMysterySubject.OnNext(info); }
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

    // ---- taps, the tap walk and items --------------------------------------------------------

    // A tap on an object controller: passed to the controller while the status is Playing.
    void OnTapObjectController(const Engine::Ref<ObjectController>& objectController);
    // A tap on an interactive object: its behaviours are walked while the status is Playing
    // and the current cut has settings.
    void OnTapInteractiveObject(const Engine::Ref<InteractiveObject>& interactiveObject);
    // Walks the behaviours in order: a behaviour counts only when its own scene object is
    // active, it is an action behaviour and its CheckActive holds; the first whose action
    // acts ends the walk (a change to the ending starts it and goes on). Stream subscribers
    // run inside the walk, so the world may change between two behaviours.
    void ApplyInteractiveBehaviours(const std::vector<Engine::Ref<InteractiveBehaviour>>& behaviours);

    // Adds the item (unless one of its type is held), saves its count as 1, publishes it on
    // the gain stream and plays the gain sound. False when held, when there is no rule, or
    // when no item record has the type (reported).
    bool OnGainItem(Constants::InventoryStockType inventoryStockType);
    bool ForceGainItem(Constants::InventoryStockType inventoryStockType) { return OnGainItem(inventoryStockType); }
    // Uses one held item: a Count item leaves the bar and its saved count drops by one (never
    // below 0), an Infinite item stays. Plays the use sound, publishes on the use stream and
    // clears the selection. False, changing nothing, when the item is not held.
    bool OnUseItem(Constants::InventoryStockType inventoryStockType);
    // Uses both items; false, using neither, unless both are held.
    bool OnConvertItem(Constants::InventoryStockType useType, Constants::InventoryStockType targetType);
    bool HasItem(Constants::InventoryStockType inventoryStockType) const;
    void OnSelectedInventoryItem(std::shared_ptr<InventoryStockModel> model) { _selectedItem.SetValue(std::move(model)); }
    // Active: with an item selected, shows it in the detail dialog (forceNotify notifies even
    // when already shown); without one, nothing. Not active: hides the detail and clears the
    // selection.
    void SetDisplayItemDetail(bool active, bool forceNotify = false);
    // The item was gained and has been used up: an inventory entry exists with count 0.
    bool IsUsed(Constants::InventoryStockType inventoryStockType) const;
    // The use-item kind has been used (its score is above 0).
    bool IsUsed(Constants::UseItemType useItemType) const;
    // The first use-up-items record listing the item; none otherwise.
    Engine::Ref<UseItemMysteryData> GetUseItemMysteryData(Constants::InventoryStockType inventoryStockType) const;
    // Every item of the record is used up.
    bool AchieveCondition(const UseItemMysteryData& data) const;
    // The first object-puzzle record of the mystery; none otherwise.
    Engine::Ref<ObjectMysteryData> GetObjectMysteryData(Constants::MysteryType mysteryType) const;
    // Judges an object puzzle after a controller changed: solved when the first
    // answers-count controllers stand at the answer indices. A record with no answers or
    // more answers than controllers is a data error (reported; never solved).
    template <class TController>
    void OnChangeObjectControllerIndex(Constants::MysteryType mysteryType,
                                       const std::vector<Engine::Ref<TController>>& objectControllers) {
        std::vector<int32_t> indices;
        indices.reserve(objectControllers.size());
        for (const auto& controller : objectControllers) indices.push_back(controller ? controller->CurrentIndex().Value() : -1);
        JudgeObjectControllerIndices(mysteryType, indices);
    }
    // Judges a tap sequence: solved when it equals the record's non-empty answer.
    void OnTapObjectController(Constants::MysteryType mysteryType, const std::vector<int32_t>& tappedIndices);

    // The effect of using a magic item: its magic-in sound, then together the UI effect of
    // its screen-effect type, a white scene fade-out (after uiFxFadeOutDelay, over
    // uiFxFadeOutDuration, ease-in-out-quart) and, after uiFxScreenFxDelay, its magic-out
    // sound and the screen effect for uiFxScreenFxDuration; the task ends when all three have.
    // The timings come from the loaded game setting (without one: reported, nothing plays).
    // A cancelled token fails at once; cancelling stops the three parts.
    Engine::Task<> PlayUseMagicFxAsync(Constants::InventoryStockType inventoryStockType, Engine::CancellationToken token);
    // The same with the timings given.
    Engine::Task<> PlayUseMagicFxAsync(Constants::InventoryStockType inventoryStockType,
                                       const BrimwaldGameSettingData& timings, Engine::CancellationToken token);

    // ---- camera cuts and stage changes ---------------------------------------------------

    // A move requested from outside. False, doing nothing, for a Back move, outside Playing,
    // when the current cut's settings do not allow the cut, or when the camera manager has no
    // cut object of that type (reported). Otherwise moves (saving the position first when
    // the cut has settings) and gives true. Without current settings every cut is allowed.
    bool ChangeCamera(Constants::CameraCutType cutType, Constants::ChangeCameraCutType changeType);
    // Moves back to the current cut's back target while Playing; the allowed-move test does
    // not apply. Nothing without a current cut or back target.
    void BackCamera();
    // The current cut has a back target.
    bool CanCameraBack() const;
    // Forgets the saved camera position.
    void DeleteCameraSaveInfo();

    // ---- hints, app-open ad, reset and ending ---------------------------------------------

    static constexpr const char* NoAdvertisingText =
        "申し訳ありません。現在表示できる広告がありません。少し間を開けてからご利用ください。";
    static constexpr const char* RewardNotEarnedText =
        "広告を視聴できませんでした。\n\n繰り返し視聴できない場合、少し間を開けてからご利用ください。";

    // Shows the hint (hintIndex 0) or the answer (1) of a mystery in the hint dialog after a
    // rewarded video the player watched to its reward (the hint is then the confirmed one, an
    // answer also recorded as viewed); otherwise tells the player why not in a note: ads
    // unavailable, or the reward not earned. A cancelled token fails the task.
    Engine::Task<> ShowHintAsync(Engine::CancellationToken token, Constants::MysteryType mysteryType, int32_t hintIndex);
    // Remembers the mystery whose hint or answer was watched; an answer is also recorded as
    // viewed.
    void OnConfirmedHint(Constants::MysteryType mysteryType, int32_t hintIndex);
    // The hint of this mystery was the last one watched.
    bool IsAlreadyConfirmHint(Constants::MysteryType mysteryType) const noexcept {
        return mysteryType == _confirmHintMysteryType;
    }
    // Wipes the saved progress for a new game; the next set-up rebuilds the game from it.
    void ResetData();
    void SetActiveAdLoading(bool active);
    // Publishes a change of the background state; an unchanged value is dropped.
    void ChangeBackgroundStatus(bool isInBackground);
    // Leaves the game for the ending scene under an input block (released in every case).
    Engine::Task<> ChangeToEndingAsync();

protected:
    void AwakeInternal() override;
    void OnSetupGameInternal(int32_t gameId, const std::shared_ptr<Core::GameRuleBase>& rule) override;
    void OnCleanupInternal() override;
    void OnDestroyInternal() override;

private:
    // ---- taps, the tap walk and items --------------------------------------------------------
    void JudgeObjectControllerIndices(Constants::MysteryType mysteryType, const std::vector<int32_t>& indices);
    // A mystery of an object puzzle that may be judged now: not None, unsolved, with a record
    // whose premise is solved; the record, or none (a missing record is reported).
    Engine::Ref<ObjectMysteryData> JudgeableObjectMystery(Constants::MysteryType mysteryType) const;
    void PublishSolved(Constants::InventoryStockType inventoryStockType, Constants::UseItemType useItemType,
                       Constants::MysteryType mysteryType);
    void ApplyUseItem(const InteractiveUseItemBehaviour& behaviour, Constants::InventoryStockType used);
    // ---- camera cuts and stage changes ---------------------------------------------------
    void ChangeCameraInternal(Constants::CameraCutType cutType, Constants::ChangeCameraCutType changeType);
    Engine::Task<> ChangeStageAsync(Constants::CameraCutType cutType, std::shared_ptr<RelatedCameraData> next,
                                    Engine::CancellationToken token);
    Engine::Task<> PlayChangeStageSeAsync(Engine::CancellationToken token);
    // The puzzle dialog of a mystery, started by the walk.
    Engine::Task<> OpenMysteryDialogAsync(Engine::CancellationToken token, Constants::MysteryType mysteryType);
    void OnApplicationPause(bool paused) override { ChangeBackgroundStatus(paused); }
    void OnApplicationFocus(bool hasFocus) override { ChangeBackgroundStatus(!hasFocus); }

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
