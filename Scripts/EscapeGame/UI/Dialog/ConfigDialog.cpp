/*
 * Fills the settings dialog with the current volumes and wires its controls for one opening.
 * Slider moves go straight to the sound system, whose settings are then saved as the dialog starts
 * to close. The tutorial button opens another dialog through the dialog manager, and the link
 * buttons share OpenLink, which looks the address up by key at click time.
 */
#include "Scripts/EscapeGame/UI/Dialog/ConfigDialog.h"

#include <string>

#include "CoreModule/Scripts/System/SoundSystem.h"
#include "CoreModule/Scripts/UI/Dialog/DialogManager.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Scene/ProjectSettings.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Time/Application.h"
#include "Scripts/EscapeGame/UI/Dialog/TutorialDialog.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::ConfigDialog)

namespace OrvantaGames::Brimwald {

void ConfigDialog::OpenLink(std::string_view link) {
    const std::string& address = Engine::ProjectSettings::Current().Link(link);
    if (address.empty()) {
        // The exception is logged and not thrown, so a missing link does not break the click
        // subscription that called this.
        Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException(
            "ConfigDialog: the project settings have no link \"" + std::string(link) + "\"; nothing is opened.")));
        return;
    }
    Engine::Application::OpenURL(address);
}

Engine::Task<> ConfigDialog::ShowTutorialAsync(Engine::CancellationToken) {
    auto manager = Core::DialogManager::Instance();
    if (!manager) co_return;
    // Not tied to the config dialog's opening: the tutorial runs to its own close.
    auto opening = manager->OpenDialogAsync<TutorialDialogParameter, TutorialDialogResult>(
        Engine::CancellationToken::None(), static_cast<int32_t>(Constants::DialogType::Tutorial),
        std::make_shared<TutorialDialogParameter>(Constants::TutorialType::First));
    co_await opening;
}

Engine::Task<> ConfigDialog::OnSetupAsync(Engine::CancellationToken token) {
    // The base set-up comes first: with a cancelled token it fails here, before any slider is
    // changed or any subscription added.
    auto base = GameDialogBase::OnSetupAsync(token);
    co_await base;

    auto sound = Core::SoundSystem::Instance();
    if (_bgmSlider) {
        // The value is set before the subscription below is made, so loading it is not passed to
        // this handler as a player change. Without a sound system the slider keeps the value it
        // has.
        _bgmSlider->SetValue(sound ? sound->BgmVolume() : _bgmSlider->Value());
        EventDisposable().Add(_bgmSlider->OnValueChanged().Subscribe([](float value) {
            if (auto s = Core::SoundSystem::Instance()) s->SetBgmVolume(value);
        }));
    }
    if (_seSlider) {
        _seSlider->SetValue(sound ? sound->SeVolume() : _seSlider->Value());
        EventDisposable().Add(_seSlider->OnValueChanged().Subscribe([](float value) {
            if (auto s = Core::SoundSystem::Instance()) s->SetSeVolume(value);
        }));
    }
    if (_tutorial1) {
        EventDisposable().Add(
            Core::StreamExtensions::SubscribeAwait<Engine::Rx::Unit>(_tutorial1->OnClickAsObservable(), &ShowTutorialAsync));
    }
    const std::pair<const Engine::Ref<Core::OrvantaButton>*, std::string_view> links[] = {
        {&_privacyPolicyButton, PrivacyPolicyLink},
        {&_licenseButton, LicenseLink},
        {&_anotherGameButton, DeveloperPageLink},
    };
    // Each handler copies the link key, not a reference into this local array. The key's
    // characters are string literals, so they outlive the dialog. A button the template lacks is
    // skipped.
    for (const auto& [button, link] : links) {
        if (!*button) continue;
        EventDisposable().Add((*button)->OnClickAsObservable().Subscribe([link](Engine::Rx::Unit) { OpenLink(link); }));
    }
}

Engine::Task<> ConfigDialog::CloseInternalAsync(Engine::CancellationToken token) {
    // Saved before the token is looked at: a close that is cancelled still keeps the volumes
    // the player set.
    if (auto sound = Core::SoundSystem::Instance()) sound->SaveSetting();
    // This is a plain function that hands on the animation's task, not a coroutine, so the save
    // above is done before the caller receives the task.
    return PlayCloseAnimationAsync(token);
}

}  // namespace OrvantaGames::Brimwald
