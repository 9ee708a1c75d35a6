/*
 * Shows a mystery's hint or answer record as pages, one slot at a time. Setup loads the record by
 * mystery and index, copies each page into its slot and binds the arrows to the current page and
 * the page count. Closing empties the slots and unloads the record, and destruction unloads
 * whatever is still held. Missing dialogs, missing records and surplus pages are logged, not
 * thrown, so the flow goes on with what there is.
 */
#include "Scripts/EscapeGame/UI/Dialog/HintDialog.h"

#include <string>

#include "CoreModule/Scripts/System/AssetSystem.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Serialization/Registration.h"
#include "Scripts/Manager/AssetPathManager.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::HintContent)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::HintDialog)

namespace OrvantaGames::Brimwald {

namespace {

void Report(const std::string& message) {
    // The exception is built only to be logged; nothing is thrown, and the caller carries on.
    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(message)));
}

}  // namespace

void HintContent::Setup(const Engine::Ref<Engine::Sprite>& sprite, const std::string& text) {
    if (_image) _image->SetSprite(sprite);
    if (_text) _text->SetText(text);
}

void HintContent::Cleanup() {
    if (_image) _image->SetSprite({});
    if (_text) _text->SetText("");
}

Engine::Task<> HintDialog::OpenHintAsync(Engine::CancellationToken token, Constants::MysteryType mysteryType,
                                         int32_t hintIndex) {
    token.ThrowIfCancellationRequested();
    const int32_t id = static_cast<int32_t>(Constants::DialogType::Hint);
    auto manager = Core::DialogManager::Instance();
    // Tested before opening so that the missing dialog is reported together with the mystery that
    // was asked for.
    if (!manager || !manager->RegisteredDialog(id)) {
        Report("HintDialog: no hint dialog (dialog id 4) is registered to show mystery " +
               std::to_string(static_cast<int64_t>(mysteryType)) + ".");
        co_return;
    }
    auto parameter = std::make_shared<HintDialogParameter>(mysteryType, hintIndex);
    auto opening = manager->OpenDialogAsync<HintDialogParameter, HintDialogResult>(token, id, parameter);
    co_await opening;
}

Engine::Task<> HintDialog::OnSetupAsync(Engine::CancellationToken token) {
    auto base = GameDialogBase::OnSetupAsync(token);
    co_await base;

    // An opening on top of an open one (a reopen) drops the record it showed.
    ReleaseHintData();
    const auto mysteryType = DialogParameter() ? DialogParameter()->TargetMysteryType() : Constants::MysteryType::None;
    const int32_t hintIndex = DialogParameter() ? DialogParameter()->HintIndex() : 0;
    const std::string path = Core::AssetPathManager::GetHintDataPath(mysteryType, hintIndex);
    // Without an asset system _hintData stays empty, which leads to the same report and zero pages
    // as a load that found nothing.
    if (auto assets = Core::AssetSystem::Instance()) {
        auto load = assets->LoadAssetAsync<HintData>(token, path);
        _hintData = co_await load;
    }
    if (!_hintData) Report("HintDialog: no hint record at \"" + path + "\"; no page to show.");

    _page = 0;
    _pageCount = _hintData ? static_cast<int32_t>(_hintData->HintDescriptionInfoList().size()) : 0;
    // A record of 5 pages with 3 slots is cut to a count of 3, so the next arrow is hidden from
    // page index 2 on and no page without a slot can be reached.
    if (_pageCount > static_cast<int32_t>(_hintContents.size())) {
        Report("HintDialog: the hint record at \"" + path + "\" has " + std::to_string(_pageCount) + " pages for " +
               std::to_string(_hintContents.size()) + " page slots; the pages beyond the slots are not shown.");
        _pageCount = static_cast<int32_t>(_hintContents.size());
    }
    for (std::size_t k = 0; k < _hintContents.size(); ++k) {
        auto& slot = _hintContents[k];
        if (!slot) continue;
        slot->Owner().SetActive(static_cast<int32_t>(k) == _page);
        // With 2 pages and 4 slots, slots 0 and 1 are filled while 2 and 3 are emptied, so nothing
        // from an earlier record remains in them. The test also guards the index into the record's
        // list, which may be shorter than the slots or absent.
        if (static_cast<int32_t>(k) < _pageCount) {
            const auto& info = _hintData->HintDescriptionInfoList()[k];
            if (info) slot->Setup(*info);
        } else {
            slot->Cleanup();
        }
    }
    // Bound only after the count has been cut to the slots, as the arrows work on these two
    // members.
    BindPageArrows(*this, _prevButton, _nextButton, &HintDialog::_page, &HintDialog::_pageCount);
    SetContentActive(0, _pageCount);
}

void HintDialog::SetContentActive(int32_t page, int32_t total) {
    for (std::size_t k = 0; k < _hintContents.size(); ++k) {
        if (_hintContents[k]) _hintContents[k]->Owner().SetActive(static_cast<int32_t>(k) == page);
    }
    // Of 3 pages, page 0 shows only next, page 1 both arrows and page 2 only previous. With a
    // total of 0 the second test is 0 < -1, so neither shows; this relies on total being signed.
    if (_prevButton) _prevButton->Owner().SetActive(page > 0);
    if (_nextButton) _nextButton->Owner().SetActive(page < total - 1);
}

Engine::Task<> HintDialog::OnWillCloseAsync(Engine::CancellationToken token) {
    // First thing of the close, before a cancelled token can end it.
    ClearPages();
    return Checked(token);
}

Engine::Task<> HintDialog::CloseInternalAsync(Engine::CancellationToken token) {
    // OnWillCloseAsync has normally cleared already; a repeat does no harm, because slots can be
    // emptied twice and ReleaseHintData returns when nothing is held. The pages are therefore
    // hidden before the close animation plays.
    ClearPages();
    auto play = PlayCloseAnimationAsync(token);
    co_await play;
}

void HintDialog::ClearPages() {
    for (auto& slot : _hintContents) {
        if (!slot) continue;
        slot->Cleanup();
        slot->Owner().SetActive(false);
    }
    // Comes after the slots have dropped their sprites, so no slot still refers to the record's
    // pictures when it is unloaded.
    ReleaseHintData();
}

void HintDialog::OnDestroy() {
    // Covers a dialog destroyed without a close; after a normal close there is nothing left to
    // release.
    ReleaseHintData();
    GameDialogBase::OnDestroy();
}

void HintDialog::ReleaseHintData() {
    if (!_hintData) return;
    // The member is emptied before the unload, so LoadedHintData no longer gives out the record
    // and a second call stops at the first line. The local Ref keeps hold of what has to be
    // unloaded.
    Engine::Ref<HintData> released = std::move(_hintData);
    _hintData = {};
    Engine::Resources::UnloadAsset(released.Get());
}

}  // namespace OrvantaGames::Brimwald
