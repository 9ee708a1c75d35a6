/*
 * Keeps one inactive copy of an effect per id and shows it for the length of a play. AddFx fills
 * the map that Fx searches, and PlayAsync takes its animator from there, so an id must be added
 * before it can play. SetupAsync activates the manager and sets the canvas order.
 */
#include "CoreModule/Scripts/UI/ScreenFX/UIFxManager.h"

#include <exception>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Extensions/ObservableExtension.h"
#include "CoreModule/Scripts/UI/ScreenFX/IScreenFX.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::UIFxManager)
ENGINE_REGISTER_TYPE(OrvantaGames::Core::ScreenFXRadial)

namespace OrvantaGames::Core {

using Engine::CancellationToken;
using Engine::Task;

Task<> UIFxManager::SetupAsync(CancellationToken token) {
    // Cancellation comes back as a cancelled task here, since this method is no coroutine;
    // PlayAsync throws inside its coroutine instead.
    if (token.IsCancellationRequested()) return Task<>::FromCanceled(token);
    Extensions::ChangeActive(gameObject(), true);
    if (_canvas) {
        _canvas->SetOverrideSorting(true);
        _canvas->SetSortingOrder(static_cast<int32_t>(CanvasOrder::UIFX));
    }
    return Task<>::CompletedTask();
}

void UIFxManager::AddFx(int32_t fxId, const Engine::Ref<Tween::TweenAnimator>& fxTemplate) {
    if (_uiFxList.contains(fxId) || !fxTemplate) return;
    Engine::Ref<Engine::Transform> parent = _root ? _root->transform() : transform();
    auto fx = Engine::Instantiate(fxTemplate, parent, false);
    fx->transform()->SetParent(parent, false);
    if (auto rect = fx->GetComponent<Engine::UI::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
    _uiFxList.emplace(fxId, fx);
    Extensions::ChangeActive(fx->gameObject(), false);
}

Engine::Ref<Tween::TweenAnimator> UIFxManager::Fx(int32_t fxId) const {
    auto it = _uiFxList.find(fxId);
    return it == _uiFxList.end() ? Engine::Ref<Tween::TweenAnimator>() : it->second;
}

Task<> UIFxManager::PlayAsync(int32_t fxId, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto fx = Fx(fxId);
    if (!fx) co_return;
    Extensions::ChangeActive(fx->gameObject(), true);
    fx->ResetAll(false);
    // The exception is held so that the hiding below runs on success, failure and cancellation
    // alike, before the caller sees it.
    std::exception_ptr failure;
    try {
        auto play = ObservableExtension::PlayAsync(fx, token);
        co_await play;
    } catch (...) {
        failure = std::current_exception();
    }
    // The effect may have been destroyed during the await, so the reference is tested again.
    if (fx) Extensions::ChangeActive(fx->gameObject(), false);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace OrvantaGames::Core
