#include "Engine/UI/EventSystem.h"

#include <algorithm>
#include <map>

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

namespace {

struct PointerState final : detail::RuntimeService {
    std::map<int32_t, Ref<GameObject>> pressed;
};

struct Candidate {
    Graphic* graphic;
    int32_t sortingOrder;
    std::size_t hierarchyIndex;
};

bool BlockedByGroup(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->ParentPointer()) {
        for (auto& group : t->Owner().GetComponents<CanvasGroup>()) {
            if (group->Enabled() && !group->BlocksRaycasts()) return true;
        }
    }
    return false;
}

void Visit(GameObject& object, Vector3 point, std::size_t& index, std::vector<Candidate>& out) {
    if (!object.ActiveInHierarchy()) return;
    std::size_t own = index++;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(object.ComponentAt(i));
        if (!graphic || !graphic->Enabled() || !graphic->RaycastTarget()) continue;
        auto canvas = graphic->GetCanvas();
        auto rect = graphic->GetRectTransform();
        if (!canvas || !rect || !rect->ContainsWorldPoint(point) || BlockedByGroup(object)) continue;
        out.push_back(Candidate{graphic, canvas->EffectiveSortingOrder(), own});
    }
    Transform& t = object.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) Visit(t.ChildAt(i).Owner(), point, index, out);
}

// The object that handles a press on the hit object: it or the nearest parent with a handler.
template <class Handler>
GameObject* HandlerObject(GameObject& hit) {
    for (Transform* t = &hit.GetTransform(); t; t = t->ParentPointer()) {
        GameObject& o = t->Owner();
        for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
            if (dynamic_cast<Handler*>(o.ComponentAt(i))) return &o;
        }
    }
    return nullptr;
}

template <class Handler, class F>
void Deliver(GameObject& object, F&& call) {
    std::vector<Ref<Component>> handlers;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (dynamic_cast<Handler*>(object.ComponentAt(i))) handlers.emplace_back(object.ComponentAt(i));
    }
    for (auto& ref : handlers) {
        if (auto* handler = dynamic_cast<Handler*>(ref.Get())) call(*handler);
    }
}

}  // namespace

std::vector<Ref<Graphic>> EventSystem::RaycastAll(Vector2 screenPosition) {
    auto& runtime = detail::Runtime::Current();
    // Root objects, scene by scene (in the order the runtime lists scenes), by sibling index.
    std::vector<std::vector<GameObject*>> scenes;
    int32_t lastHandle = -1;
    for (GameObject* object : runtime.ObjectsInSceneOrder(false)) {
        if (object->GetTransform().ParentPointer()) continue;
        int32_t handle = object->GetScene().Handle();
        if (scenes.empty() || handle != lastHandle) scenes.emplace_back();
        lastHandle = handle;
        scenes.back().push_back(object);
    }
    std::vector<Candidate> candidates;
    std::size_t index = 0;
    Vector3 point(screenPosition.x, screenPosition.y, 0.0f);
    for (auto& roots : scenes) {
        std::stable_sort(roots.begin(), roots.end(), [](GameObject* a, GameObject* b) {
            return a->GetTransform().GetSiblingIndex() < b->GetTransform().GetSiblingIndex();
        });
        for (GameObject* root : roots) Visit(*root, point, index, candidates);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.hierarchyIndex > b.hierarchyIndex;
    });
    std::vector<Ref<Graphic>> out;
    out.reserve(candidates.size());
    for (auto& c : candidates) out.emplace_back(c.graphic);
    return out;
}

Ref<GameObject> EventSystem::PointerDown(Vector2 screenPosition, int32_t pointerId) {
    auto& state = detail::Runtime::Current().Service<PointerState>();
    if (state.pressed.count(pointerId)) PointerUp(screenPosition, pointerId);
    auto hits = RaycastAll(screenPosition);
    if (hits.empty()) return Ref<GameObject>();
    GameObject* target = HandlerObject<IPointerDownHandler>(hits.front()->Owner());
    if (!target) return Ref<GameObject>();
    Ref<GameObject> targetRef(target);
    state.pressed[pointerId] = targetRef;
    PointerEventData data{pointerId, screenPosition, targetRef};
    Deliver<IPointerDownHandler>(*target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    return targetRef;
}

void EventSystem::PointerUp(Vector2 screenPosition, int32_t pointerId) {
    auto& state = detail::Runtime::Current().Service<PointerState>();
    auto it = state.pressed.find(pointerId);
    if (it == state.pressed.end()) return;
    Ref<GameObject> target = it->second;
    state.pressed.erase(it);
    GameObject* object = target.Get();
    if (!object) return;
    PointerEventData data{pointerId, screenPosition, target};
    Deliver<IPointerUpHandler>(*object, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
}

Ref<GameObject> EventSystem::PressedObject(int32_t pointerId) {
    auto& state = detail::Runtime::Current().Service<PointerState>();
    auto it = state.pressed.find(pointerId);
    return it == state.pressed.end() ? Ref<GameObject>() : it->second;
}

}  // namespace Engine::UI
