/*
 * Builds a one-axis list at run time: Awake creates the layout group and sets the scroll axis, and
 * Setup fills the content area with copies of a template. The direction field decides which of the
 * two group references gets set, and GetCurrentLayoutGroup reads the same field to return it.
 */
#include "CoreModule/Scripts/UI/OrvantaScroller.h"

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaScroller)

namespace {
// Settings common to rows and columns; the child alignment differs and is set by the caller.
void Configure(Engine::UI::HorizontalOrVerticalLayoutGroup& group, bool controlWidth, bool controlHeight,
               Engine::UI::RectOffset padding) {
    group.SetChildControlWidth(controlWidth);
    group.SetChildControlHeight(controlHeight);
    group.SetChildScaleWidth(false);
    group.SetChildScaleHeight(false);
    group.SetChildForceExpandWidth(true);
    group.SetChildForceExpandHeight(true);
    group.SetPadding(padding);
}
}  // namespace

void OrvantaScroller::Awake() {
    // Without a content area the scroll view's axes are left untouched too.
    if (!_contentArea) return;
    if (_scrollDirection == ScrollDirection::Horizontal) {
        _horizontalLayoutGroup = _contentArea->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        _horizontalLayoutGroup->SetChildAlignment(Engine::UI::TextAnchor::MiddleLeft);
        Configure(*_horizontalLayoutGroup, _controlChildWidth, _controlChildHeight, _padding);
    } else {
        _verticalLayoutGroup = _contentArea->AddComponent<Engine::UI::VerticalLayoutGroup>();
        _verticalLayoutGroup->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
        Configure(*_verticalLayoutGroup, _controlChildWidth, _controlChildHeight, _padding);
    }
    if (_scrollRect) {
        _scrollRect->SetVertical(_scrollDirection == ScrollDirection::Vertical);
        _scrollRect->SetHorizontal(_scrollDirection == ScrollDirection::Horizontal);
    }
}

void OrvantaScroller::Setup(const Engine::Ref<Engine::GameObject>& obj, int32_t count) {
    OrvantaGames::Core::Extensions::ChangeActive(obj, true);
    // Copies add to those already there: calls with 3 and then 2 leave 5. A count of zero or less
    // makes none, yet the template still ends inactive. Without a content area the copies go under
    // this object.
    for (int32_t i = 0; i < count; ++i) Engine::Instantiate(obj, _contentArea ? _contentArea->transform() : transform(), false);
    OrvantaGames::Core::Extensions::ChangeActive(obj, false);
}

// The result is empty until Awake has created the group.
Engine::Ref<Engine::UI::HorizontalOrVerticalLayoutGroup> OrvantaScroller::GetCurrentLayoutGroup() const {
    switch (_scrollDirection) {
        case ScrollDirection::Horizontal:
            return _horizontalLayoutGroup;
        case ScrollDirection::Vertical:
            return _verticalLayoutGroup;
    }
    // Reached only if the field holds a value outside the two named directions.
    return {};
}
