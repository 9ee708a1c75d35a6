#pragma once

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollRect.h"

// A scroll list filled with copies of a template. When it wakes it adds a layout group to its
// content area (a row for Horizontal, a column for Vertical) and lets the scroll view scroll
// on that axis only.
class OrvantaScroller final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaScroller")

public:
    enum class ScrollDirection : int32_t { Vertical = 0, Horizontal = 1 };

    OrvantaScroller() = default;
    static void DescribeFields(Engine::FieldTable<OrvantaScroller>& t) {
        t.Field("_scrollDirection", &OrvantaScroller::_scrollDirection);
        t.Field("_scrollRect", &OrvantaScroller::_scrollRect);
        t.Field("_contentArea", &OrvantaScroller::_contentArea);
        t.Field("_padding", &OrvantaScroller::_padding);
        t.Field("_controlChildWidth", &OrvantaScroller::_controlChildWidth);
        t.Field("_controlChildHeight", &OrvantaScroller::_controlChildHeight);
    }

    // Makes count copies of obj under the content area (obj is active while copied and
    // inactive afterwards).
    void Setup(const Engine::Ref<Engine::GameObject>& obj, int32_t count);
    // The group of the scroll direction, or none.
    Engine::Ref<Engine::UI::HorizontalOrVerticalLayoutGroup> GetCurrentLayoutGroup() const;

protected:
    void Awake() override;

private:
    ScrollDirection _scrollDirection = ScrollDirection::Vertical;
    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
    Engine::Ref<Engine::GameObject> _contentArea;
    Engine::UI::RectOffset _padding;
    bool _controlChildWidth = false;
    bool _controlChildHeight = false;
    Engine::Ref<Engine::UI::VerticalLayoutGroup> _verticalLayoutGroup;
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> _horizontalLayoutGroup;
};
