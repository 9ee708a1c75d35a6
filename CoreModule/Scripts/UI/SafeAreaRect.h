#pragma once

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Math/Rect.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// Stretches its object's layout rectangle over the screen's safe area on the edges it
// controls (an edge not controlled stays at the screen's border), and publishes the bottom
// inset in screen pixels.
//
// It refits when enabled (always) and every frame when the safe area, the screen size or
// the controlled edges changed since the last fit; an unchanged frame writes nothing and
// publishes nothing. A screen of width or height 0 is never fitted. An object without a
// layout rectangle is left alone.
class SafeAreaRect final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.SafeAreaRect")

public:
    enum class Edge : int32_t {
        Left = 1,
        Right = 2,
        Top = 4,
        Bottom = 8,
    };

    struct ScreenSize {
        int32_t width = 0;
        int32_t height = 0;
        friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
    };

    SafeAreaRect() = default;

    static void DescribeFields(Engine::FieldTable<SafeAreaRect>& t) { t.Field("controlEdges", &SafeAreaRect::controlEdges); }

    // The bottom inset in screen pixels after the last fit (0 when Bottom is not controlled).
    // Delivers its value at once to a new subscriber, then each real change.
    Engine::Rx::ReadOnlyReactiveProperty<float> SafeAreaBottomHeight() const {
        return _safeAreaBottomHeight.ToReadOnlyReactiveProperty();
    }
    Edge ControlEdges() const noexcept { return controlEdges; }
    void SetControlEdges(Edge edges) noexcept { controlEdges = edges; }

    // Fits the rectangle now; without force only when something changed since the last fit.
    void Apply(bool force);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    Edge controlEdges = static_cast<Edge>(-1);  // every edge
    Engine::Rx::ReactiveProperty<float> _safeAreaBottomHeight{0.0f};
    Engine::Rect lastSafeArea;
    ScreenSize lastResolution;
    Edge lastControlEgdes = static_cast<Edge>(0);
};

ENGINE_ENUM_FLAGS(SafeAreaRect::Edge)

}  // namespace OrvantaGames::Core
