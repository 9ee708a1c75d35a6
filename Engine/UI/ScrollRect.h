#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine::UI {

// A scroll view's position as fractions of its scroll range on each axis: (0, 0) is the
// lower-left end, (1, 1) the upper-right. Values are kept as given (an elastic view may be
// pulled past its ends). The two flags say on which axes the view may be scrolled.
class ScrollRect final : public BuiltinBehaviour {
    ENGINE_TYPE_NAME("Engine.UI.ScrollRect")
public:
    ScrollRect() = default;

    static void DescribeFields(FieldTable<ScrollRect>& t) {
        t.Field("_normalizedPosition", &ScrollRect::_normalizedPosition);
        t.Field("_horizontal", &ScrollRect::_horizontal);
        t.Field("_vertical", &ScrollRect::_vertical);
    }

    bool Horizontal() const noexcept { return _horizontal; }
    void SetHorizontal(bool value) noexcept { _horizontal = value; }
    bool Vertical() const noexcept { return _vertical; }
    void SetVertical(bool value) noexcept { _vertical = value; }

    Vector2 NormalizedPosition() const noexcept { return _normalizedPosition; }
    void SetNormalizedPosition(Vector2 value) noexcept { _normalizedPosition = value; }
    float HorizontalNormalizedPosition() const noexcept { return _normalizedPosition.x; }
    void SetHorizontalNormalizedPosition(float value) noexcept { _normalizedPosition.x = value; }
    float VerticalNormalizedPosition() const noexcept { return _normalizedPosition.y; }
    void SetVerticalNormalizedPosition(float value) noexcept { _normalizedPosition.y = value; }

private:
    Vector2 _normalizedPosition{0.0f, 1.0f};
    bool _horizontal = true;
    bool _vertical = true;
};

}  // namespace Engine::UI
