/*
 * Lifts chosen UI elements above a dimming layer and puts them back when they are released.
 * AddTarget has Lift record in _focusItems what it changed on each element, then opens the layer
 * and places the arrow; releasing and closing undo those changes through RemoveTarget. The layer's
 * active flag says whether it is open, and _closing marks a fade-out that is still running. The
 * immediate, animated and awaited closes all go through CleanupFocusItem. FocusScreenManager gives
 * the layer its sorting order on waking and forwards calls to it.
 */
#include "CoreModule/Scripts/UI/Focus/FocusLayer.h"

#include <algorithm>

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/Extensions/ObservableExtension.h"
#include "CoreModule/Scripts/System/HeldBlock.h"
#include "CoreModule/Scripts/System/InputBlockManager.h"
#include "CoreModule/Scripts/UI/Focus/FocusScreenManager.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Rx/Factories/Never.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/PointerRaycaster.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::FocusLayer)
ENGINE_REGISTER_TYPE(OrvantaGames::Core::FocusScreenManager)

namespace OrvantaGames::Core {

using Engine::CancellationToken;
using Engine::Ref;
using Engine::Task;
using Engine::UI::Canvas;
using Engine::UI::RectTransform;

FocusLayer::FocusLayer() = default;

void FocusLayer::Awake() { Extensions::TryChangeActive(_arrow, false); }

// Drops the subscription of a running close, so its end no longer calls back into this layer.
void FocusLayer::OnDestroy() { _animatorDisposables.Dispose(); }

Engine::Rx::Observable<Engine::Rx::Unit> FocusLayer::OnClickAsObservable() const {
    // Without a tap button the caller still gets a stream it can subscribe to, one that neither
    // emits nor completes.
    if (!_bgTapButton) return Engine::Rx::Never<Engine::Rx::Unit>();
    return _bgTapButton->OnClick();
}

// Compares by object address. The result points into _focusItems, so it is valid only until that
// vector changes.
FocusLayer::FocusData* FocusLayer::Find(const Ref<RectTransform>& target) {
    for (auto& item : _focusItems) {
        if (item.target.RawPointer() == target.RawPointer()) return &item;
    }
    return nullptr;
}

void FocusLayer::AddTarget(bool addRaycaster, bool isBackgroundTransparent, FocusArrowType focusArrowType,
                           std::optional<Engine::Vector3> arrowOffsetVector, const std::vector<Ref<RectTransform>>& rectTransforms) {
    if (rectTransforms.empty()) return;
    _isBackgroundTransparent = isBackgroundTransparent;
    Ref<RectTransform> first;
    for (const auto& target : rectTransforms) {
        if (!target) continue;
        if (!first) first = target;
        Lift(target, addRaycaster);
    }
    // Opened first: the layer's first wake hides the arrow.
    OpenScreen();
    if (focusArrowType != FocusArrowType::None && first && _arrow) {
        Extensions::ChangeActive(_arrow, true);
        auto arrow = _arrow->transform();
        // As a child of the target the arrow moves along with it. Rotation and position are both
        // set again below, because the arrow still has those of its last use.
        arrow->SetParent(first, true);
        float angle = 0.0f;
        if (focusArrowType == FocusArrowType::Down) angle = 180.0f;
        else if (focusArrowType == FocusArrowType::Right) angle = 90.0f;
        else if (focusArrowType == FocusArrowType::Left) angle = -90.0f;
        arrow->SetRotation(Engine::Quaternion::Identity());
        // Up keeps angle 0, so the identity rotation set above stands; Down, for example, turns
        // the arrow by 180 around z.
        if (angle != 0.0f) arrow->SetRotation(Engine::Quaternion::Euler({0.0f, 0.0f, angle}));
        Engine::Vector3 position = first->Position();
        // The offset is added to the target's position: a target at (100, 50, 0) with offset (0,
        // 30, 0) puts the arrow at (100, 80, 0).
        if (arrowOffsetVector) position = position + *arrowOffsetVector;
        arrow->SetPosition(position);
    }
}

void FocusLayer::Lift(const Ref<RectTransform>& target, bool addRaycaster) {
    // A target that is already lifted must not be lifted again: its current, lifted sorting values
    // would be recorded as its own and given back on release.
    if (Find(target)) return;
    FocusData data;
    data.target = target;
    Ref<Canvas> canvas = target->GetComponent<Canvas>();
    if (!canvas) {
        canvas = target->gameObject()->AddComponent<Canvas>();
        // Elements drawn by the canvas above keep the vertex data their materials read.
        if (const Engine::Transform* parent = target->ParentPointer()) {
            if (auto above = Canvas::NearestInParents(*parent)) canvas->SetAdditionalShaderChannels(above->AdditionalShaderChannels());
        }
        data.destroyCanvas = true;
    }
    // Read before the setters below overwrite them. With the layer at order 10, an element's own
    // canvas at order 3 without override goes to 11 with override, and gets 3 and false back on
    // release. For a canvas added here the two values are not used, as it is destroyed instead.
    data.overrideSorting = canvas->OverrideSorting();
    data.sortingOrder = canvas->SortingOrder();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(_overrideSortingOrder + 1);
    if (!target->GetComponent<Engine::UI::PointerRaycaster>() && addRaycaster) {
        target->gameObject()->AddComponent<Engine::UI::PointerRaycaster>();
        data.destroyRaycaster = true;
    }
    _focusItems.push_back(data);
}

void FocusLayer::OpenScreen() {
    if (_focusItems.empty()) return;
    // Already open and not fading out: the new targets are lifted by now, and the opening
    // animation is not played again.
    if (gameObject()->ActiveSelf() && !_closing) return;
    if (_closing) {
        // Targets added during an animated close: stop it and open again.
        _animatorDisposables.Clear();
        // Dropping the subscription above keeps the old close from running its cleanup, which
        // would release the targets just added.
        _closing = false;
    }
    Extensions::ChangeActive(gameObject(), true);
    _focusActive.SetValue(true);
    if (_backGroundImage) _backGroundImage->SetEnabled(!_isBackgroundTransparent);
    if (!_inOutAnimation) return;
    // A transparent overlay has no fade to play, so the animation is only reset.
    if (_isBackgroundTransparent) _inOutAnimation->ResetAll(true);
    else _inOutAnimation->Play(false, false, 0.0f);
}

void FocusLayer::Release(const Ref<RectTransform>& pickTransform, bool immediate) {
    FocusData* data = Find(pickTransform);
    if (!data) return;
    // The last target stays in the list and stays lifted until the close has finished, so during a
    // fade-out it remains above the background.
    if (_focusItems.size() == 1) {
        CloseScreenAndCleanup(immediate);
        return;
    }
    // Copied first, because data points into the vector and the erase shifts or ends the element
    // it refers to.
    FocusData copy = *data;
    _focusItems.erase(_focusItems.begin() + (data - _focusItems.data()));
    RemoveTarget(copy);
}

void FocusLayer::RemoveTarget(const FocusData& data) {
    // A target destroyed while it was lifted has nothing left to restore.
    if (!data.target) return;
    auto object = data.target->gameObject();
    if (data.destroyRaycaster) {
        if (auto raycaster = object->GetComponent<Engine::UI::PointerRaycaster>()) Engine::Destroy(Ref<Engine::Object>(raycaster));
    }
    // Looked up again because the record holds only flags and values, not the canvas; one removed
    // in the meantime is skipped.
    if (auto canvas = object->GetComponent<Canvas>()) {
        if (data.destroyCanvas) {
            // It goes at the end of the frame; until then it sorts with the canvas above.
            canvas->SetOverrideSorting(false);
            Engine::Destroy(Ref<Engine::Object>(canvas));
        } else {
            canvas->SetSortingOrder(data.sortingOrder);
            canvas->SetOverrideSorting(data.overrideSorting);
        }
    }
    if (_arrow) {
        Extensions::ChangeActive(_arrow, false);
        // Moved back under the layer, so the arrow does not go with the target if that is
        // destroyed later.
        _arrow->transform()->SetParent(transform(), true);
    }
}

void FocusLayer::CleanupFocusItem() {
    // The list is emptied before the targets are restored, so FocusItems is already empty when
    // _focusActive reports false.
    auto items = std::move(_focusItems);
    _focusItems.clear();
    for (const auto& item : items) RemoveTarget(item);
    _closing = false;
    _focusActive.SetValue(false);
    Extensions::ChangeActive(gameObject(), false);
}

void FocusLayer::CloseScreenAndCleanup(bool immediate) {
    if (!gameObject()->ActiveSelf()) return;
    // Ends the subscription of an earlier animated close, so a repeated call cannot lead to two
    // cleanups. An immediate call during a fade-out therefore finishes the close at once.
    _animatorDisposables.Clear();
    _closing = false;
    if (immediate || _isBackgroundTransparent || !_inOutAnimation) {
        CleanupFocusItem();
        if (_inOutAnimation) _inOutAnimation->ResetAll(false);
        return;
    }
    // Set before the animation starts: if playback ended during Subscribe, CleanupFocusItem would
    // reset the flag, and setting it afterwards would leave it stuck at true.
    _closing = true;
    Ref<FocusLayer> self(this);
    _animatorDisposables.Add(ObservableExtension::PlayAsync(_inOutAnimation, true).Subscribe([self](const Engine::Rx::Unit&) {
        if (self) self->CleanupFocusItem();
    }));
}

Task<> FocusLayer::CloseScreenAndCleanupAsync(CancellationToken token) {
    // Tested before the token, so a closed overlay completes normally even when the token is
    // already cancelled.
    if (!gameObject()->ActiveSelf()) co_return;
    token.ThrowIfCancellationRequested();
    // A local of the coroutine, so it lives until the task ends, also when the wait below throws.
    detail::HeldBlock<InputBlockManager::IInputBlock> block(InputBlockManager::Block());
    if (_inOutAnimation) {
        if (_isBackgroundTransparent) {
            _inOutAnimation->ResetAll(false);
        } else {
            auto play = ObservableExtension::PlayAsync(_inOutAnimation, token, true);
            // The targets are released only after the backward animation has been awaited.
            co_await play;
        }
    }
    CleanupFocusItem();
}

// ---------------------------------------------------------------- manager

void FocusScreenManager::AwakeInternal() {
    if (!_focusLayer) return;
    _focusLayer->SetSortingOrder(static_cast<int32_t>(CanvasOrder::Focus));
    // The layer must start inactive, because its active flag counts as open: were it active, the
    // first OpenScreen would return early without showing the background or reporting the focus.
    Extensions::ChangeActive(_focusLayer->gameObject(), false);
}

Task<> FocusScreenManager::SetupAsync(CancellationToken) { return Task<>::CompletedTask(); }

void FocusScreenManager::Pickup(bool addRaycaster, bool isBackgroundTransparent, const Targets& rectTransforms) {
    // Passes no arrow and no offset; the next overload takes both from the caller.
    _focusLayer->AddTarget(addRaycaster, isBackgroundTransparent, FocusLayer::FocusArrowType::None, std::nullopt, rectTransforms);
}

void FocusScreenManager::Pickup(bool addRaycaster, bool isBackgroundTransparent, FocusLayer::FocusArrowType focusArrowType,
                                std::optional<Engine::Vector3> arrowOffsetVector, const Targets& rectTransforms) {
    _focusLayer->AddTarget(addRaycaster, isBackgroundTransparent, focusArrowType, arrowOffsetVector, rectTransforms);
}

void FocusScreenManager::Pickup(bool addRaycaster, const Targets& rectTransforms) {
    // This short form always asks for the opaque background, which fades in and out.
    _focusLayer->AddTarget(addRaycaster, false, FocusLayer::FocusArrowType::None, std::nullopt, rectTransforms);
}

void FocusScreenManager::Release(const Ref<RectTransform>& pickTransform, bool immediate) {
    _focusLayer->Release(pickTransform, immediate);
}

void FocusScreenManager::ReleaseAll(bool immediate) { _focusLayer->CloseScreenAndCleanup(immediate); }

}  // namespace OrvantaGames::Core
