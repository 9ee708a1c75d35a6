/*
 * Lays out a board from a pool of tile buttons and passes their pointer events on. Setup drops the
 * old bindings, sizes the grid, looks up the current matrix game system, then gives the tiles in
 * use a cell and binds them while the grid is hidden. An event goes from the tile's stream through
 * a virtual handler to a tap hook of the system, whose result is dropped.
 */
#include "Scripts/MatrixGame/SquareMatrixPresenter.h"

#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"
#include "CoreModule/Scripts/System/DeviceSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/UI/RectTransform.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::SquareMatrixPresenter)

namespace OrvantaGames::Core {

namespace {

// Sets the rect's size along both axes, keeping its anchors.
void SetSizeWithCurrentAnchors(Engine::UI::RectTransform& rect, float size) {
    // The anchors' share of the size is the size less the size delta.
    const auto current = rect.GetRect();
    // For a rect 400 wide with a size delta of -100 the anchors give 500, so a wanted size of 588
    // sets the delta to 88.
    const Engine::Vector2 delta = rect.SizeDelta();
    rect.SetSizeDelta({size - (current.width - delta.x), size - (current.height - delta.y)});
}

}  // namespace

void SquareMatrixPresenter::Setup(int32_t verticalTileCount, int32_t horizontalTileCount) {
    // A second Setup replaces the bindings of the first.
    _setupDisposable.Clear();
    const int32_t v = verticalTileCount;
    const auto device = DeviceSystem::Instance();
    // Without a device system the phone values are used.
    const bool tablet = device && device->IsTablet();
    const float margin = tablet ? (v < 6 ? 110.0f : 24.0f) : (v < 6 ? 100.0f : 0.0f);
    const float d = tablet ? (v < 6 ? 550.0f : 680.0f) : (v < 6 ? 528.0f : 720.0f);
    const float s = _tileSpace;

    if (_gridLayoutGroup) {
        if (auto rect = _gridLayoutGroup->GetComponent<Engine::UI::RectTransform>()) {
            // Set before the sizing below, which works from the rect and size delta that these
            // offsets leave.
            rect->SetOffsetMin({margin, rect->OffsetMin().y});
            rect->SetOffsetMax({-margin, rect->OffsetMax().y});
            // With 5 tiles on a phone and the default spacing of 10, d is 528, so the rect becomes
            // 20 + 528 + 40 = 588 on both axes.
            SetSizeWithCurrentAnchors(*rect, 2.0f * s + d + s * static_cast<float>(v - 1));
        }
    }
    _matrixGameSystem = GameSystemBase::GetCurrent<MatrixGameSystem>();
    if (_gridLayoutGroup) {
        // The gaps come out of d first: the same board gets (528 - 40) / 5 = 97.6 per cell. The
        // test keeps a count of 0 from dividing by zero.
        const float cell = v > 0 ? (d - s * static_cast<float>(v - 1)) / static_cast<float>(v) : 0.0f;
        _gridLayoutGroup->SetCellSize({cell, cell});
        _gridLayoutGroup->SetSpacing({s, s});
        _gridLayoutGroup->gameObject()->SetActive(false);
    }
    const int32_t count = v * horizontalTileCount;
    for (std::size_t i = 0; i < _tileButtons.size(); ++i) {
        const auto& tile = _tileButtons[i];
        // An empty slot keeps its place in the count, so its cell has no tile and the later tiles
        // do not shift.
        if (!tile) continue;
        const int32_t index = static_cast<int32_t>(i);
        const bool active = index < count;
        tile->gameObject()->SetActive(active);
        if (!active) continue;
        // With v = 5, tile 7 gets x = 2, y = 1. The cell is set before OnSetupButton so that an
        // override can read it. A v of 0 makes count 0, so this division is not reached.
        tile->SetIndex(index % v, index / v);
        OnSetupButton(tile);
    }
    OnSetupInternal();
    if (_gridLayoutGroup) _gridLayoutGroup->gameObject()->SetActive(true);
}

void SquareMatrixPresenter::Cleanup() {
    _setupDisposable.Clear();
    OnCleanupInternal();
}

void SquareMatrixPresenter::OnDestroy() { _setupDisposable.Dispose(); }

void SquareMatrixPresenter::OnSetupButton(const Engine::Ref<TileButton>& tileButton) {
    tileButton->ResetButton();
    Engine::Ref<SquareMatrixPresenter> self(this);
    Engine::Ref<TileButton> tile = tileButton;
    // The handler tests self when the event comes and calls the virtual method, so an override in
    // a subclass receives it.
    DisposableExtensions::AddTo(tile->OnPointerDownAsObservable().Subscribe([self, tile](const Engine::UI::PointerEventData&) {
        if (self) self->OnButtonPointerDown(tile);
    }),
                                _setupDisposable);
    DisposableExtensions::AddTo(tile->OnPointerUpAsObservable().Subscribe([self, tile](const Engine::UI::PointerEventData&) {
        if (self) self->OnButtonPointerUp(tile);
    }),
                                _setupDisposable);
    DisposableExtensions::AddTo(tile->OnPointerEnterAsObservable().Subscribe([self, tile](const Engine::UI::PointerEventData&) {
        if (self) self->OnButtonPointerEnter(tile);
    }),
                                _setupDisposable);
}

void SquareMatrixPresenter::OnButtonPointerDown(const Engine::Ref<TileButton>& tileButton) {
    // Taps are dropped when Setup found no current system. The cell is read at the tap, not when
    // the event was bound.
    if (!_matrixGameSystem || !tileButton) return;
    const auto [x, y] = tileButton->GetIndex();
    (void)_matrixGameSystem->OnTapBeginButton(x, y);
}

void SquareMatrixPresenter::OnButtonPointerEnter(const Engine::Ref<TileButton>& tileButton) {
    if (!_matrixGameSystem || !tileButton) return;
    const auto [x, y] = tileButton->GetIndex();
    (void)_matrixGameSystem->OnTapEnterButton(x, y);
}

void SquareMatrixPresenter::OnButtonPointerUp(const Engine::Ref<TileButton>& tileButton) {
    if (!_matrixGameSystem || !tileButton) return;
    const auto [x, y] = tileButton->GetIndex();
    (void)_matrixGameSystem->OnTapEndButton(x, y);
}

}  // namespace OrvantaGames::Core
