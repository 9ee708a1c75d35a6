#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace OrvantaGames::Core {

// The focus overlay: a dimming layer shown over the UI with chosen elements (targets) lifted
// above it, each on a canvas of its own at the layer's order + 1, and an optional arrow at
// the first target. Releasing a target gives back exactly what lifting changed: a canvas or a
// pointer raycaster the layer added is removed, an element's own canvas gets its sorting
// values back.
//
// The overlay is closed (layer inactive, no targets) or open (layer active, at least one
// target). An opaque overlay fades in and out with its in/out animation; a transparent one
// shows and hides at once. Adding targets during an animated close stops the close and opens
// the overlay again in the latest call's mode. Main thread only.
class FocusLayer final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.FocusLayer")

public:
    enum class FocusArrowType : int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

    // What lifting changed on one target.
    struct FocusData {
        Engine::Ref<Engine::UI::RectTransform> target;
        bool destroyCanvas = false;
        bool destroyRaycaster = false;
        int32_t sortingOrder = 0;
        bool overrideSorting = false;
    };

    FocusLayer();

    static void DescribeFields(Engine::FieldTable<FocusLayer>& t) {
        t.Field("_inOutAnimation", &FocusLayer::_inOutAnimation);
        t.Field("_backGroundImage", &FocusLayer::_backGroundImage);
        t.Field("_bgTapButton", &FocusLayer::_bgTapButton);
        t.Field("_arrow", &FocusLayer::_arrow);
        t.Field("_overrideSortingOrder", &FocusLayer::_overrideSortingOrder);
    }

    // True while the overlay is shown.
    Engine::Rx::ReadOnlyReactiveProperty<bool> IsfocusActive() const { return _focusActive.ToReadOnlyReactiveProperty(); }
    // One value per click on the background tap area.
    Engine::Rx::Observable<Engine::Rx::Unit> OnClickAsObservable() const;

    // Lifts every live element of rectTransforms (adding a pointer raycaster where it has none
    // and addRaycaster is set), takes the background mode, points the arrow at the first live
    // element (none: no arrow) and opens the overlay. An empty list changes nothing.
    void AddTarget(bool addRaycaster, bool isBackgroundTransparent, FocusArrowType focusArrowType,
                   std::optional<Engine::Vector3> arrowOffsetVector,
                   const std::vector<Engine::Ref<Engine::UI::RectTransform>>& rectTransforms);
    // Releases one target; the last one closes the overlay (animated unless immediate or
    // transparent). Not a target: nothing.
    void Release(const Engine::Ref<Engine::UI::RectTransform>& pickTransform, bool immediate);
    void ReleaseAll(bool immediate) { CloseScreenAndCleanup(immediate); }
    Engine::Task<> ReleaseAllAsync(Engine::CancellationToken token) { return CloseScreenAndCleanupAsync(token); }
    // Targets are lifted to order + 1.
    void SetSortingOrder(int32_t order) noexcept { _overrideSortingOrder = order; }
    int32_t OverrideSortingOrder() const noexcept { return _overrideSortingOrder; }

    // Closes the overlay: at once (immediate or transparent) or by playing the in/out
    // animation backward, then releasing every target. A running animated close is stopped
    // first; a closed overlay does nothing.
    void CloseScreenAndCleanup(bool immediate);
    // The same as a task, under an input block; a closed overlay completes at once.
    Engine::Task<> CloseScreenAndCleanupAsync(Engine::CancellationToken token);

    // The lifted targets, in the order they were lifted.
    const std::vector<FocusData>& FocusItems() const noexcept { return _focusItems; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Lift(const Engine::Ref<Engine::UI::RectTransform>& target, bool addRaycaster);
    void OpenScreen();
    void RemoveTarget(const FocusData& data);
    void CleanupFocusItem();
    FocusData* Find(const Engine::Ref<Engine::UI::RectTransform>& target);

    Engine::Ref<Tween::TweenAnimator> _inOutAnimation;
    Engine::Ref<Engine::UI::Image> _backGroundImage;
    Engine::Ref<Engine::UI::Button> _bgTapButton;
    Engine::Ref<Engine::GameObject> _arrow;
    int32_t _overrideSortingOrder = 10;
    std::vector<FocusData> _focusItems;
    SimpleDisposable _animatorDisposables;
    Engine::Rx::ReactiveProperty<bool> _focusActive{false};
    bool _isBackgroundTransparent = true;
    bool _closing = false;
};

}  // namespace OrvantaGames::Core
