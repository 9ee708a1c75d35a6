/*
 * Runs a banner through opening, waiting and closing. AddScreenInformation stores an inactive copy
 * per id; PlayAsync looks it up, shows it with the shared canvas, awaits its OpenAsync, waits for
 * a click or the timeout, and awaits its CloseAsync. The canvas and close button are shared by the
 * banners, and the hiding at the end of PlayAsync runs whether those steps succeeded or threw.
 */
#include "CoreModule/Scripts/UI/ScreenInformation/ScreenInformationManager.h"

#include <exception>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Extensions/ObservableExtension.h"
#include "CoreModule/Scripts/Extensions/StreamExtensions.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Tasks/WhenAny.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::ScreenInformation)
ENGINE_REGISTER_TYPE(OrvantaGames::Core::ScreenInformationManager)

namespace OrvantaGames::Core {

using Engine::CancellationToken;
using Engine::Task;

// ---------------------------------------------------------------- banner

Task<> ScreenInformation::OpenAsync(std::string text, CancellationToken token) {
    // Checked before the label is touched, so an open that starts cancelled leaves the old text in
    // place.
    token.ThrowIfCancellationRequested();
    if (_text) _text->SetText(std::move(text));
    auto play = ObservableExtension::PlayAsync(_openAnimation, token);
    co_await play;
}

Task<> ScreenInformation::CloseAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto play = ObservableExtension::PlayAsync(_closeAnimation, token);
    co_await play;
}

// ---------------------------------------------------------------- manager

Task<> ScreenInformationManager::SetupAsync(CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled(token);
    Extensions::ChangeActive(gameObject(), true);
    // The canvas is active while its sorting is set and is hidden last, so it stays out of sight
    // until a play shows it.
    Extensions::TryChangeActive(_canvas, true);
    if (_canvas) {
        _canvas->SetOverrideSorting(true);
        _canvas->SetSortingOrder(static_cast<int32_t>(CanvasOrder::ScreenInformation));
    }
    Extensions::TryChangeActive(_closeButton, false);
    Extensions::TryChangeActive(_canvas, false);
    return Task<>::CompletedTask();
}

void ScreenInformationManager::AddScreenInformation(int32_t informationId, const Engine::Ref<ScreenInformation>& informationTemplate) {
    if (_informationList.contains(informationId) || !informationTemplate) return;
    Engine::Ref<Engine::Transform> parent = _root ? _root->transform() : transform();
    auto information = Engine::Instantiate(informationTemplate, parent, false);
    information->transform()->SetParent(parent, false);
    if (auto rect = information->GetComponent<Engine::UI::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
    _informationList.emplace(informationId, information);
    Extensions::ChangeActive(information->gameObject(), false);
}

Engine::Ref<ScreenInformation> ScreenInformationManager::Information(int32_t informationId) const {
    auto it = _informationList.find(informationId);
    return it == _informationList.end() ? Engine::Ref<ScreenInformation>() : it->second;
}

Task<> ScreenInformationManager::PlayAsync(int32_t screenInformationId, std::string text, float displayDuration,
                                           CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto information = Information(screenInformationId);
    if (!information) co_return;
    Extensions::TryChangeActive(_canvas, true);
    Extensions::ChangeActive(information->gameObject(), true);

    std::exception_ptr failure;
    try {
        auto open = information->OpenAsync(std::move(text), token);
        co_await open;
        // The button appears after the open animation and its clicks are awaited from here on, so
        // a click does not cut the opening short.
        Extensions::TryChangeActive(_closeButton, true);

        // Linked to the caller's token, so a cancelled play ends both waits, yet cancelling this
        // source leaves the caller's token usable for the close animation.
        auto waits = Engine::CancellationTokenSource::CreateLinkedTokenSource(token);
        std::vector<Task<>> race;
        if (_closeButton) race.push_back(StreamExtensions::WaitOnNext(_closeButton->OnClickAsObservable(), waits.Token()));
        // Without a close button the delay races alone. With displayDuration 3, a click after 1.2
        // seconds starts the close then; without a click it starts after 3 scaled seconds.
        race.push_back(Engine::Delay(displayDuration, Engine::DelayType::Scaled, Engine::FramePoint::Update, waits.Token()));
        auto first = Engine::WhenAny(race);
        co_await first;
        // Stops the losing wait, so neither the click nor the timer stays pending behind the close
        // animation.
        waits.Cancel();

        auto close = information->CloseAsync(token);
        co_await close;
    } catch (...) {
        failure = std::current_exception();
    }
    // The banner may be gone after the awaits, hence the test; a held error is rethrown once
    // everything is hidden.
    if (information) Extensions::ChangeActive(information->gameObject(), false);
    Extensions::TryChangeActive(_closeButton, false);
    Extensions::TryChangeActive(_canvas, false);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace OrvantaGames::Core
