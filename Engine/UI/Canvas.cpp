#include "Engine/UI/Canvas.h"

#include "Engine/Core/GameObject.h"

namespace Engine::UI {

namespace {
const Canvas* CanvasAbove(const Canvas& canvas) {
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
    while (!c->_overrideSorting) {
        const Canvas* above = CanvasAbove(*c);
        if (!above) break;
        c = above;
    }
    return *c;
}

int32_t Canvas::EffectiveSortingOrder() const { return Sorter().SortingOrder(); }

}  // namespace Engine::UI
