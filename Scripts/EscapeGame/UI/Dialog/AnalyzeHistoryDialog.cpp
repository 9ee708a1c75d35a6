/*
 * Fills a fixed row of page slots from the active analyses and leaves one page visible.
 * OnSetupAsync runs the base setup, loads the records into a list that the dialog keeps, then
 * matches each active type to its record and packs the hits into the slots from the front. _page
 * and _pageCount hold the paging state, which the arrows reach through member pointers, and
 * SetContentActive turns a page and a total into what is shown.
 */
#include "Scripts/EscapeGame/UI/Dialog/AnalyzeHistoryDialog.h"

#include <string>

#include "CoreModule/Scripts/System/AssetSystem.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Serialization/Registration.h"
#include "Scripts/Manager/AssetPathManager.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::AnalyzeHistoryDialog)

namespace OrvantaGames::Brimwald {

namespace {

// Logs the exception without throwing it, so the caller carries on with what it has.
void Report(const std::string& message) {
    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(message)));
}

}  // namespace

Engine::Task<> AnalyzeHistoryDialog::LoadDataAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // One loaded record is enough to skip the load, so types found missing then are not tried
    // again; an empty list is.
    if (!_analyzeHistoryDataList.empty()) co_return;
    auto assets = Core::AssetSystem::Instance();
    if (!assets) {
        Report("AnalyzeHistoryDialog: no asset service to load the analysis records.");
        co_return;
    }
    for (const auto type : Engine::EnumTraits<Constants::AnalyzeType>::Values()) {
        if (type == Constants::AnalyzeType::None) continue;
        const std::string path = Core::AssetPathManager::GetAnalyzeDataPath(type);
        auto load = assets->LoadAssetAsync<AnalyzeHistoryData>(token, path);
        Engine::Ref<AnalyzeHistoryData> record = co_await load;
        if (record) {
            _analyzeHistoryDataList.push_back(record);
        } else {
            Report("AnalyzeHistoryDialog: no analysis record at \"" + path + "\".");
        }
    }
}

Engine::Ref<AnalyzeHistoryData> AnalyzeHistoryDialog::GetAnalyzeHistoryData(Constants::AnalyzeType analyzeType) const {
    for (const auto& record : _analyzeHistoryDataList) {
        if (record && record->AnalyzeType() == analyzeType) return record;
    }
    return {};
}

Engine::Task<> AnalyzeHistoryDialog::OnSetupAsync(Engine::CancellationToken token) {
    auto base = GameDialogBase::OnSetupAsync(token);
    co_await base;
    auto load = LoadDataAsync(token);
    co_await load;

    for (auto& slot : _hintContents) {
        if (slot) slot->Owner().SetActive(false);
    }
    // An empty source function counts as no active analyses, which leads to a page count of 0.
    const auto active = _activeAnalyzeTypes ? _activeAnalyzeTypes() : std::vector<Constants::AnalyzeType>{};
    int32_t filled = 0;
    for (const auto type : active) {
        auto record = GetAnalyzeHistoryData(type);
        if (!record) {
            Report("AnalyzeHistoryDialog: the active analysis " + std::to_string(static_cast<int32_t>(type)) +
                   " has no record; it is not shown.");
            continue;
        }
        // Tested after the record lookup, so a type without a record uses up no slot. With 3 slots
        // and 4 types that have records, the fourth finds filled = 3 and ends the loop.
        if (filled >= static_cast<int32_t>(_hintContents.size())) {
            Report("AnalyzeHistoryDialog: more active analyses than the " + std::to_string(_hintContents.size()) +
                   " page slots; the rest are not shown.");
            break;
        }
        auto& slot = _hintContents[static_cast<std::size_t>(filled)];
        // Counted even when the slot is unset, so that page numbers stay equal to slot positions,
        // as SetContentActive expects.
        ++filled;
        if (!slot) continue;
        // Active only for now: SetContentActive below leaves just the first page showing.
        slot->Owner().SetActive(true);
        const auto& page = record->TargetDescriptionInfo();
        slot->Setup(page.hintSprite, page.hintText);
    }
    _page = 0;
    _pageCount = filled;
    BindPageArrows(*this, _prevButton, _nextButton, &AnalyzeHistoryDialog::_page, &AnalyzeHistoryDialog::_pageCount);
    SetContentActive(0, _pageCount);
}

void AnalyzeHistoryDialog::SetContentActive(int32_t page, int32_t total) {
    for (std::size_t k = 0; k < _hintContents.size(); ++k) {
        const auto index = static_cast<int32_t>(k);
        // The test against total matters when it is 0: page 0 would otherwise show the first slot
        // with no analysis in it.
        if (_hintContents[k]) _hintContents[k]->Owner().SetActive(index == page && index < total);
    }
    if (_prevButton) _prevButton->Owner().SetActive(page > 0);
    // With a total of 3, page 0 shows only next, page 1 both arrows and page 2 only previous. With
    // a total of 0, 0 < -1 fails and neither is shown.
    if (_nextButton) _nextButton->Owner().SetActive(page < total - 1);
}

}  // namespace OrvantaGames::Brimwald
