/*
 * Fills the tutorial's slots from a record loaded at setup, so that showing a page is just a
 * matter of switching slots on and off. OnSetupAsync loads the record, resets the page counters,
 * fills the slots and binds the arrows. SetContentActive applies one page, and CloseInternalAsync
 * empties the slots, unloads the record and plays the close animation.
 */
#include "Scripts/EscapeGame/UI/Dialog/TutorialDialog.h"

#include <string>

#include "CoreModule/Scripts/System/AssetSystem.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Serialization/Registration.h"
#include "Scripts/Manager/AssetPathManager.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::TutorialContent)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::TutorialDialog)

namespace OrvantaGames::Brimwald {

void TutorialContent::Setup(const TutorialData::TutorialDescriptionInfo& info) {
    if (_image) _image->SetSprite(info.sprite);
    if (_text) _text->SetText(info.text);
}

void TutorialContent::Cleanup() {
    if (_image) _image->SetSprite({});
    if (_text) _text->SetText("");
}

Engine::Task<> TutorialDialog::OnSetupAsync(Engine::CancellationToken token) {
    auto base = GameDialogBase::OnSetupAsync(token);
    co_await base;

    const auto type = DialogParameter() ? DialogParameter()->TutorialType() : Constants::TutorialType::None;
    const std::string path = Core::AssetPathManager::GetTutorialDataPath(type);
    // Emptied first, so that without an asset system the code below reports a missing record
    // instead of showing an earlier one.
    _tutorialData = {};
    if (auto assets = Core::AssetSystem::Instance()) {
        auto load = assets->LoadAssetAsync<TutorialData>(token, path);
        _tutorialData = co_await load;
    }
    if (!_tutorialData) {
        Engine::Debug::LogException(std::make_exception_ptr(
            Engine::InvalidOperationException("TutorialDialog: no tutorial record at \"" + path + "\"; no page to show.")));
    }
    _page = 0;
    _pageCount = _tutorialData ? static_cast<int32_t>(_tutorialData->DescriptionInfoList().size()) : 0;
    for (std::size_t k = 0; k < _tutorialContents.size(); ++k) {
        auto& slot = _tutorialContents[k];
        if (!slot) continue;
        slot->Owner().SetActive(static_cast<int32_t>(k) == _page && _pageCount > 0);
        // Slots are filled for all their pages now, not when a page is turned to. With 3 pages and
        // 5 slots, slots 0 to 2 are filled and only slot 0 is active.
        if (static_cast<int32_t>(k) < _pageCount) {
            const auto& info = _tutorialData->DescriptionInfoList()[k];
            if (info) slot->Setup(*info);
        }
    }
    BindPageArrows(*this, _prevButton, _nextButton, &TutorialDialog::_page, &TutorialDialog::_pageCount);
    SetContentActive(0, _pageCount);
}

// With 3 pages, index 0 shows only the next arrow, index 1 both and index 2 only the back arrow.
// With total 0, index 0 fails both arrow tests (0 > 0 and 0 < -1), so both are hidden.
void TutorialDialog::SetContentActive(int32_t index, int32_t total) {
    for (std::size_t k = 0; k < _tutorialContents.size(); ++k) {
        // With no page there is nothing to show, not even the first slot.
        if (_tutorialContents[k]) _tutorialContents[k]->Owner().SetActive(static_cast<int32_t>(k) == index && total > 0);
    }
    if (_prevButton) _prevButton->Owner().SetActive(index > 0);
    if (_nextButton) _nextButton->Owner().SetActive(index < total - 1);
}

Engine::Task<> TutorialDialog::CloseInternalAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // The slots drop their sprites before the record that supplied them is unloaded.
    for (auto& slot : _tutorialContents) {
        if (!slot) continue;
        slot->Cleanup();
        slot->Owner().SetActive(false);
    }
    if (_tutorialData) {
        Engine::Ref<TutorialData> released = std::move(_tutorialData);
        _tutorialData = {};
        Engine::Resources::UnloadAsset(released.Get());
    }
    auto play = PlayCloseAnimationAsync(token);
    co_await play;
}

}  // namespace OrvantaGames::Brimwald
