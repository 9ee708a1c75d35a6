/*
 * Works out how canvases nest, which one decides the sorting, and how a root canvas covers the
 * screen. The queries walk the parent transforms on each call and cache nothing, so they follow
 * reparenting and changed settings at once.
 */
#include "Engine/UI/Canvas.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

namespace {
const Canvas* CanvasAbove(const Canvas& canvas) {
    // Starts at the parent, so a canvas is not found to be above itself.
    for (const Transform* t = canvas.Owner().GetTransform().ParentPointer(); t; t = t->ParentPointer()) {
        if (auto c = t->Owner().GetComponent<Canvas>()) return c.Get();
    }
    return nullptr;
}
}  // namespace

Ref<Canvas> Canvas::NearestInParents(const Transform& transform) {
    for (const Transform* t = &transform; t; t = t->ParentPointer()) {
        if (auto c = t->Owner().GetComponent<Canvas>()) return c;
    }
    return Ref<Canvas>();
}

bool Canvas::IsRootCanvas() const { return CanvasAbove(*this) == nullptr; }

Ref<Canvas> Canvas::RootCanvas() const {
    const Canvas* top = this;
    while (const Canvas* above = CanvasAbove(*top)) top = above;
    return Ref<Canvas>(const_cast<Canvas*>(top));
}

const Canvas& Canvas::Sorter() const {
    const Canvas* c = this;
    // With a root of order 5, a plain canvas inside it sorts with 5; an overriding canvas of order
    // 9 inside that one stops here at once and sorts with 9.
    while (!c->_overrideSorting) {
        const Canvas* above = CanvasAbove(*c);
        if (!above) break;
        c = above;
    }
    return *c;
}

int32_t Canvas::EffectiveSortingOrder() const { return Sorter().SortingOrder(); }

void Canvas::FitToScreen() {
    if (!IsRootCanvas()) return;
    auto rect = transform().As<RectTransform>();
    if (!rect) return;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    const Vector3 scale = rect->LossyScale();
    // Both scales are divisors below.
    if (width <= 0.0f || height <= 0.0f || scale.x <= 0.0f || scale.y <= 0.0f) return;
    // Close enough is in place: a float division may differ in the last bit from frame to
    // frame of the same layout, and a refit walks every element below.
    constexpr float Tolerance = 1e-3f;
    const Vector2 size = rect->GetRect().Size();
    const Vector2 wanted(width / scale.x, height / scale.y);
    if (std::fabs(size.x - wanted.x) > Tolerance || std::fabs(size.y - wanted.y) > Tolerance) {
        // Corrects by the difference because a size delta need not equal the size itself.
        rect->SetSizeDelta(rect->SizeDelta() + (wanted - size));
    }
    const Vector2 pivot = rect->Pivot();
    // A centred pivot on a 1920 by 1080 screen goes to (960, 540); depth is kept.
    const Vector3 world(pivot.x * width, pivot.y * height, rect->Position().z);
    const Vector3 at = rect->Position();
    if (std::fabs(at.x - world.x) > Tolerance || std::fabs(at.y - world.y) > Tolerance) rect->SetPosition(world);
}

}  // namespace Engine::UI
