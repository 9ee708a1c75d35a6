#pragma once

#include <cstdint>
#include <vector>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/LayoutGroup.h"
#include "Scripts/MatrixGame/MatrixGameSystem.h"
#include "Scripts/MatrixGame/TileButton.h"

namespace OrvantaGames::Core {

// The board view: lays out V × H tiles of its pool in its grid, sized for the device (phone
// or tablet), and forwards each active tile's pointer events to the scene's matrix game
// system with the tile's cell. The first V × H tiles of the pool are used, tile i at
// x = i mod V, y = i div V; the others are inactive. Each Setup replaces the tile bindings
// of the one before; Cleanup drops them.
class SquareMatrixPresenter : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.SquareMatrixPresenter")

public:
    SquareMatrixPresenter() = default;
    static void DescribeFields(Engine::FieldTable<SquareMatrixPresenter>& t) {
        t.Field("_gridLayoutGroup", &SquareMatrixPresenter::_gridLayoutGroup);
        t.Field("_tileButtons", &SquareMatrixPresenter::_tileButtons);
        t.Field("_tileSpace", &SquareMatrixPresenter::_tileSpace);
        t.Field("_useDebug", &SquareMatrixPresenter::_useDebug);
        t.Field("_debugTileSize", &SquareMatrixPresenter::_debugTileSize);
        t.Field("_debugTileSpace", &SquareMatrixPresenter::_debugTileSpace);
    }

    const std::vector<Engine::Ref<TileButton>>& TileButtons() const noexcept { return _tileButtons; }
    const Engine::Ref<MatrixGameSystem>& GameSystem() const noexcept { return _matrixGameSystem; }

    void Setup(int32_t verticalTileCount, int32_t horizontalTileCount);
    void Cleanup();

protected:
    void OnEnable() override {}
    void OnDestroy() override;

    // Resets the tile and binds its pointer events.
    virtual void OnSetupButton(const Engine::Ref<TileButton>& tileButton);
    virtual void OnButtonPointerDown(const Engine::Ref<TileButton>& tileButton);
    virtual void OnButtonPointerEnter(const Engine::Ref<TileButton>& tileButton);
    virtual void OnButtonPointerUp(const Engine::Ref<TileButton>& tileButton);
    virtual void OnSetupInternal() {}
    virtual void OnCleanupInternal() {}

private:
    Engine::Ref<Engine::UI::GridLayoutGroup> _gridLayoutGroup;
    std::vector<Engine::Ref<TileButton>> _tileButtons;
    float _tileSpace = 10.0f;
    bool _useDebug = false;
    Engine::Vector2 _debugTileSize{};
    Engine::Vector2 _debugTileSpace{};
    Engine::Ref<MatrixGameSystem> _matrixGameSystem;
    SimpleDisposable _setupDisposable;
};

}  // namespace OrvantaGames::Core
