// The tap walk over an object's behaviours, the item operations and the object puzzles.
#include <string>

#include "CoreModule/Scripts/System/GameScoreSystem.h"
#include "CoreModule/Scripts/System/InventorySystem.h"
#include "CoreModule/Scripts/System/SaveManager.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveCameraBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveChangeSceneItemBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveConvertItemBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveGainItemBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveMysteryDialogBehaviour.h"
#include "Scripts/EscapeGame/Behaviour/InteractiveUseItemBehaviour.h"
#include "Scripts/EscapeGame/InteractiveObject.h"
#include "Scripts/EscapeGame/ObjectControl/ObjectController.h"
#include "Scripts/System/BrimwaldGameSystem.h"

namespace OrvantaGames::Brimwald {

namespace {

using InventoryStockType = Constants::InventoryStockType;
using MysteryType = Constants::MysteryType;
using UseItemType = Constants::UseItemType;

// Logs an exception object without throwing it, so the caller carries on and must itself return
// its failure value.
void Report(const std::string& message) {
    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(message)));
}

void PlaySe(Constants::SeType seType) {
    if (auto sound = Core::SoundSystem::Instance()) sound->PlaySe(static_cast<int32_t>(seType));
}

std::string MysteryName(MysteryType mysteryType) { return Engine::EnumToString(mysteryType); }

// Runs the saves of one move of the player (an item used and the puzzle it solves, two items
// made into a third) as one write, so that a game stopped in the middle of it keeps all of
// them or none: an item spent on a puzzle the save does not hold as solved is lost for good.
template <class F>
void SaveTogether(F&& writes) {
    // Both callers read a flag set by their lambda as soon as this returns, so the writes have to
    // run before the return and not be queued for later. Without a save manager they run directly,
    // one by one.
    if (auto save = Core::SaveManager::Instance()) {
        save->SetValuesTogether(writes);
    } else {
        writes();
    }
}

}  // namespace

// Passes the tap on to the controller. The overload further down takes the resulting list of taps
// and judges it against the answer.
void BrimwaldGameSystem::OnTapObjectController(const Engine::Ref<ObjectController>& objectController) {
    if (_gameStatus.Value() != Constants::GameStatus::Playing || !objectController) return;
    objectController->OnTap();
}

void BrimwaldGameSystem::OnTapInteractiveObject(const Engine::Ref<InteractiveObject>& interactiveObject) {
    if (_gameStatus.Value() != Constants::GameStatus::Playing || !_currentCameraData.Value() || !interactiveObject) return;
    ApplyInteractiveBehaviours(interactiveObject->InteractiveBehaviours());
}

// Sends one event for both kinds of progress. A solved puzzle fills the mystery, a plain item use
// fills the use type, and the fields that do not apply are passed as None.
void BrimwaldGameSystem::PublishSolved(InventoryStockType inventoryStockType, UseItemType useItemType,
                                       MysteryType mysteryType) {
    SolvedMysteryInfo info;
    info.InventoryStockType = inventoryStockType;
    info.UseItemType = useItemType;
    info.MysteryType = mysteryType;
    _solvedMysterySubject.OnNext(info);
}

// List order is priority. A behaviour that takes effect ends the walk, while one that does not
// apply or fails lets the next have its turn, so one object can offer an item use first and a
// camera move as the fallback.
void BrimwaldGameSystem::ApplyInteractiveBehaviours(const std::vector<Engine::Ref<InteractiveBehaviour>>& behaviours) {
    // By index: a subscriber may not change the list, but it may destroy a behaviour.
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        InteractiveBehaviour* behaviour = behaviours[i].Get();
        // Checked again for each entry just before it is handled, since an earlier one may have
        // changed the state these conditions depend on.
        if (!behaviour || !behaviour->gameObject()->ActiveSelf()) continue;
        if (!behaviour->EvaluateSystemLogic() || !behaviour->CheckActive()) continue;

        if (auto* camera = dynamic_cast<InteractiveCameraBehaviour*>(behaviour)) {
            if (ChangeCamera(camera->ViewCameraCutType(), Constants::ChangeCameraCutType::Forward)) return;
        } else if (auto* gain = dynamic_cast<InteractiveGainItemBehaviour*>(behaviour)) {
            if (OnGainItem(gain->InventoryStockType())) return;
        } else if (auto* use = dynamic_cast<InteractiveUseItemBehaviour*>(behaviour)) {
            const auto& selected = _selectedItem.Value();
            // Using an item on the scene needs the matching item selected and the detail view
            // closed. With the view open, a selected item is meant for combining, which is the
            // convert branch below.
            if (!selected || selected->InventoryStockType() != use->InventoryStockType() || _displayItemDetail.Value()) {
                continue;
            }
            // Copied out first because OnUseItem clears _selectedItem, and selected may refer to
            // that very value.
            const auto used = selected->InventoryStockType();
            bool applied = false;
            SaveTogether([&] {
                if (!OnUseItem(used)) return;
                ApplyUseItem(*use, used);
                applied = true;
            });
            if (!applied) continue;
            return;
        } else if (auto* convert = dynamic_cast<InteractiveConvertItemBehaviour*>(behaviour)) {
            const auto& selected = _selectedItem.Value();
            // The selected item is applied to the one shown in the detail view, and both must
            // match. For a behaviour using A on B, selecting B while A is displayed does nothing.
            if (!selected || !_displayDetailModel || selected->InventoryStockType() != convert->UseInventoryStockType() ||
                _displayDetailModel->InventoryStockType() != convert->TargetInventoryStockType()) {
                continue;
            }
            const auto used = convert->UseInventoryStockType();
            bool converted = false;
            SaveTogether([&] {
                if (!OnConvertItem(used, convert->TargetInventoryStockType())) return;
                const auto mystery = convert->MysteryType();
                const auto provide = convert->ProvideInventoryStockType();
                // The mystery is optional: a plain combination saves no solved puzzle, but its
                // event still goes out with None as the mystery.
                if (mystery != MysteryType::None) SaveSolveMystery(mystery);
                PublishSolved(used, UseItemType::None, mystery);
                if (provide != InventoryStockType::None) OnGainItem(provide);
                converted = true;
            });
            if (!converted) continue;
            return;
        } else if (auto* dialog = dynamic_cast<InteractiveMysteryDialogBehaviour*>(behaviour)) {
            // Not awaited, so the tap handler returns at once. The dialog's life is tied to the
            // token of _mysteryDialogCancellation instead.
            OpenMysteryDialogAsync(_mysteryDialogCancellation.Token(), dialog->MysteryType()).Forget();
            return;
        } else if (auto* scene = dynamic_cast<InteractiveChangeSceneItemBehaviour*>(behaviour)) {
            // Just the Clear scene type has an effect here, and this branch does not end the walk,
            // so later behaviours are still looked at.
            if (scene->SceneType() == Constants::SceneType::Clear) ChangeToEndingAsync().Forget();
        }
    }
}

// Has two routes. A mystery named by the behaviour is solved at once. Otherwise the use itself is
// published and flagged, and the item's record decides whether this use completes a puzzle that
// needs several items.
void BrimwaldGameSystem::ApplyUseItem(const InteractiveUseItemBehaviour& behaviour, InventoryStockType used) {
    const auto mystery = behaviour.MysteryType();
    if (mystery != MysteryType::None) {
        SaveSolveMystery(mystery);
        PublishSolved(used, UseItemType::None, mystery);
        return;
    }
    const auto useItemType = behaviour.UseItemType();
    PublishSolved(used, useItemType, MysteryType::None);
    if (useItemType != UseItemType::Invalid && useItemType != UseItemType::None) {
        // The use is kept as a score of 1 under the base key plus the enum value, the same key
        // IsUsed reads back. A type with value 3 lands on UseFlagKeyBase + 3, so changing enum
        // values would detach existing saves from their flags.
        if (auto score = Core::GameScoreSystem::Instance()) {
            score->SaveScore(UseFlagKeyBase + static_cast<int32_t>(useItemType), 1);
        }
    }
    // Runs after OnUseItem has lowered the saved count, so the item just used can count as spent.
    // With a record listing A and B, using A stops here because B is unspent; using B later passes
    // for both.
    auto record = GetUseItemMysteryData(used);
    if (!record || !AchieveCondition(*record)) return;
    const auto recordMystery = record->MysteryType();
    // The premise puzzle must be solved already, and a puzzle solved before is not saved or
    // published a second time.
    if (!IsSolvedMystery(record->PremiseMysteryType()) || recordMystery == MysteryType::None ||
        IsSolvedMystery(recordMystery)) {
        return;
    }
    SaveSolveMystery(recordMystery);
    PublishSolved(used, UseItemType::None, recordMystery);
}

// Returns true once the item is in the inventory model. The model is changed first, then the save,
// then subscribers are told, so they find the item already held.
bool BrimwaldGameSystem::OnGainItem(InventoryStockType inventoryStockType) {
    if (!_brimwaldGameRule || !_brimwaldGameRule->PossessedInventoryModel()) {
        Report("BrimwaldGameSystem: no game rule to gain item " + Engine::EnumToString(inventoryStockType) + " into.");
        return false;
    }
    Engine::Ref<ItemData> record;
    for (const auto& data : _brimwaldGameRule->ItemDataList()) {
        if (data && data->inventoryStockType == inventoryStockType) {
            record = data;
            break;
        }
    }
    if (!record) {
        Report("BrimwaldGameSystem: no ItemData for gained item " + Engine::EnumToString(inventoryStockType) + ".");
        return false;
    }
    auto model = std::make_shared<InventoryStockModel>(record);
    // When the model refuses the item, the save stays untouched and neither event nor sound goes
    // out.
    if (!_brimwaldGameRule->PossessedInventoryModel()->AddItem(model)) return false;
    if (auto inventory = Core::InventorySystem::Instance()) {
        // Stores an absolute count of 1 and does not add to an earlier one; OnUseItem later lowers
        // it.
        inventory->SaveProduct(static_cast<int32_t>(inventoryStockType), 1);
    }
    _gainItemSubject.OnNext(model);
    PlaySe(Constants::SeType::Success03);
    return true;
}

// Invalid means nothing happened. Lost means the item is spent, so its saved count drops too. With
// other results the use succeeds and the saved count stays as it was.
bool BrimwaldGameSystem::OnUseItem(InventoryStockType inventoryStockType) {
    if (!_brimwaldGameRule || !_brimwaldGameRule->PossessedInventoryModel()) return false;
    const auto result = _brimwaldGameRule->PossessedInventoryModel()->UseItem(inventoryStockType);
    if (result == PossessedInventoryModel::UseItemResult::Invalid) return false;
    if (result == PossessedInventoryModel::UseItemResult::Lost) {
        if (auto inventory = Core::InventorySystem::Instance()) {
            const auto key = static_cast<int32_t>(inventoryStockType);
            const int64_t count = inventory->GetProductCount(key);
            // The check keeps the count from going below zero: 1 becomes 0, which IsUsed reads as
            // used, and 0 is left alone.
            if (count >= 1) inventory->SaveProduct(key, count - 1);
        }
    }
    PlaySe(Constants::SeType::Success01);
    _useItemSubject.OnNext(inventoryStockType);
    // Every successful use drops the selection, so the player has to select again before the next
    // use.
    _selectedItem.SetValue(nullptr);
    return true;
}

bool BrimwaldGameSystem::OnConvertItem(InventoryStockType useType, InventoryStockType targetType) {
    // Both must be held before either is used: a combination that cannot complete costs nothing.
    if (!HasItem(useType) || !HasItem(targetType)) return false;
    if (!OnUseItem(useType)) return false;
    return OnUseItem(targetType);
}

// Asks the live inventory model, whereas IsUsed reads the saved count.
bool BrimwaldGameSystem::HasItem(InventoryStockType inventoryStockType) const {
    return _brimwaldGameRule && _brimwaldGameRule->PossessedInventoryModel() &&
           _brimwaldGameRule->PossessedInventoryModel()->HasItem(inventoryStockType);
}

// Opening needs a selected item and remembers it as the target for a later combination. Closing
// clears the view state, the selection and that target together, and ignores forceNotify.
void BrimwaldGameSystem::SetDisplayItemDetail(bool active, bool forceNotify) {
    if (active) {
        auto selected = _selectedItem.Value();
        if (!selected) return;
        if (forceNotify) {
            // Notifies subscribers even when the view is already open, for example when a
            // different item is to be shown in it.
            _displayItemDetail.SetValueAndForceNotify(true);
        } else {
            _displayItemDetail.SetValue(true);
        }
        _displayDetailModel = std::move(selected);
        return;
    }
    _displayItemDetail.SetValue(false);
    _selectedItem.SetValue(nullptr);
    _displayDetailModel = nullptr;
}

bool BrimwaldGameSystem::IsUsed(InventoryStockType inventoryStockType) const {
    auto inventory = Core::InventorySystem::Instance();
    if (!inventory) return false;
    auto entry = inventory->GetInventory(static_cast<int32_t>(inventoryStockType));
    // A missing entry means not used; an entry whose count has reached 0 means used. An item not
    // yet gained is thus told apart from one already spent.
    return entry && entry->targetCount == 0;
}

bool BrimwaldGameSystem::IsUsed(UseItemType useItemType) const {
    auto score = Core::GameScoreSystem::Instance();
    return score && score->GetScore(UseFlagKeyBase + static_cast<int32_t>(useItemType)) > 0;
}

// The first record that lists the item wins, so an item should appear in one record. An empty
// result tells ApplyUseItem that no puzzle depends on the item.
Engine::Ref<UseItemMysteryData> BrimwaldGameSystem::GetUseItemMysteryData(InventoryStockType inventoryStockType) const {
    for (const auto& record : _useItemMysteryData) {
        if (!record) continue;
        for (auto type : record->InventoryStockTypes()) {
            if (type == inventoryStockType) return record;
        }
    }
    return {};
}

// True when every listed item is spent. An empty list would also pass, but GetUseItemMysteryData
// returns records that list at least the item asked for.
bool BrimwaldGameSystem::AchieveCondition(const UseItemMysteryData& data) const {
    for (auto type : data.InventoryStockTypes()) {
        if (!IsUsed(type)) return false;
    }
    return true;
}

Engine::Ref<ObjectMysteryData> BrimwaldGameSystem::GetObjectMysteryData(MysteryType mysteryType) const {
    for (const auto& record : _objectMysteryDataList) {
        if (record && record->MysteryType() == mysteryType) return record;
    }
    return {};
}

// Shared gate for both judging methods. An empty result means there is nothing to judge: no
// mystery, already solved, no record, or the premise still unsolved. Just the missing record is
// logged, as the other cases are normal play.
Engine::Ref<ObjectMysteryData> BrimwaldGameSystem::JudgeableObjectMystery(MysteryType mysteryType) const {
    if (mysteryType == MysteryType::None || IsSolvedMystery(mysteryType)) return {};
    auto record = GetObjectMysteryData(mysteryType);
    if (!record) {
        Report("BrimwaldGameSystem: no ObjectMysteryData for mystery " + MysteryName(mysteryType) + ".");
        return {};
    }
    if (!IsSolvedMystery(record->PremiseMysteryType())) return {};
    return record;
}

// Compares controller positions with the answer, index by index. Answers 2, 0, 1 are met by
// positions 2, 0, 1 and also by 2, 0, 1, 5, since controllers beyond the answer are ignored; 2, 1,
// 0 fails at the second.
void BrimwaldGameSystem::JudgeObjectControllerIndices(MysteryType mysteryType, const std::vector<int32_t>& indices) {
    auto record = JudgeableObjectMystery(mysteryType);
    if (!record) return;
    const auto& answers = record->AnswerIndexList();
    // An empty answer would skip the loop and count as solved, and an answer longer than the list
    // would read past its end.
    if (answers.empty() || answers.size() > indices.size()) {
        Report("ObjectMysteryData of mystery " + MysteryName(mysteryType) + ": " + std::to_string(answers.size()) +
               " answers for " + std::to_string(indices.size()) + " controllers; the puzzle cannot be solved.");
        return;
    }
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (indices[i] != answers[i]) return;
    }
    SaveSolveMystery(mysteryType);
    PublishSolved(InventoryStockType::None, UseItemType::None, mysteryType);
}

// Unlike the position check above, the whole sequence must match in length and order. For the
// answer 1, 3, 2, the taps 1, 3 do not solve it, and neither do 1, 3, 2, 2.
void BrimwaldGameSystem::OnTapObjectController(MysteryType mysteryType, const std::vector<int32_t>& tappedIndices) {
    auto record = JudgeableObjectMystery(mysteryType);
    if (!record) return;
    const auto& answers = record->AnswerIndexList();
    // Without this check an empty tap list would equal the empty answer and solve the puzzle.
    if (answers.empty()) {
        Report("ObjectMysteryData of mystery " + MysteryName(mysteryType) + " has no answer; it cannot be solved.");
        return;
    }
    if (tappedIndices != answers) return;
    SaveSolveMystery(mysteryType);
    PublishSolved(InventoryStockType::None, UseItemType::None, mysteryType);
}

}  // namespace OrvantaGames::Brimwald
