/*
 * Turns touches into pointer events on UI objects. Each early update Pump replays the touches
 * through PointerDown, PointerMove and PointerUp, which hit-test with RaycastAll, pick the nearest
 * object with a fitting handler and call it through Deliver. A record per pointer, held in a
 * runtime service from press to release, carries the press, drag and hover state between those
 * calls. Handlers can call back into this code, so records are stored, copied or erased before
 * handlers run and looked up again afterwards.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>
#include <map>

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

namespace {

// State of one pointer that is down; a pointer without a press has no record and therefore no
// hover.
struct PointerRecord {
    Ref<GameObject> press;     // the object that took the press, or none
    Ref<GameObject> pressHit;  // the object of the target hit at the press
    Vector2 pressPosition;
    bool dragging = false;
    std::vector<Ref<GameObject>> hovered;  // the hit object and its parents, nearest first
};

struct PointerState final : detail::RuntimeService {
    std::map<int32_t, PointerRecord> pointers;
    Disposable pump;
    // Ends the per-frame pump together with the state that it works on.
    ~PointerState() override { pump.Dispose(); }
};

PointerState& State() { return detail::Runtime::Current().Service<PointerState>(); }

// One graphic under the point, with its sort keys; the raw pointer is used only within a single
// RaycastAll.
struct Candidate {
    Graphic* graphic;
    int32_t sortingOrder;
    std::size_t hierarchyIndex;
};

// One enabled group that lets the pointer through is enough, at any height; a nearer group that
// blocks raycasts does not override it.
bool BlockedByGroup(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->ParentPointer()) {
        for (auto& group : t->Owner().GetComponents<CanvasGroup>()) {
            if (group->Enabled() && !group->BlocksRaycasts()) return true;
        }
    }
    return false;
}

// Walks the tree parent first and numbers each active object. The index is shared by all roots and
// scenes: a root gets 0, its first child 1, that child's own child 2 and the second child 3, so a
// higher number lies further on top. An inactive object ends the walk for its whole sub-tree.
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

// Disabled components count too, so a disabled handler still stops the search at its object, and
// Deliver then skips it.
template <class Handler>
bool HasHandler(GameObject& o) {
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
        if (dynamic_cast<Handler*>(o.ComponentAt(i))) return true;
    }
    return false;
}

// The object that handles an event on the hit object: it or the nearest parent with a handler.
template <class Handler>
GameObject* HandlerObject(GameObject* hit) {
    for (Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->ParentPointer()) {
        if (HasHandler<Handler>(t->Owner())) return &t->Owner();
    }
    return nullptr;
}

// Calls the handlers of one type on the target, in component order; a target that is gone is
// ignored.
template <class Handler, class F>
void Deliver(const Ref<GameObject>& target, F&& call) {
    GameObject* object = target.Get();
    if (!object) return;
    // The handlers are gathered as references first, since a call may add or remove components
    // while the list is being worked through.
    std::vector<Ref<Component>> handlers;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        if (dynamic_cast<Handler*>(object->ComponentAt(i))) handlers.emplace_back(object->ComponentAt(i));
    }
    for (auto& ref : handlers) {
        Component* component = ref.Get();
        // An earlier handler may have destroyed this one.
        if (!component) continue;
        // Behaviours hear pointer events only while they are enabled and active.
        if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && !behaviour->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component)) call(*handler);
    }
}

GameObject* TopmostHit(Vector2 screenPosition) {
    auto hits = EventSystem::RaycastAll(screenPosition);
    return hits.empty() ? nullptr : &hits.front()->Owner();
}

std::vector<Ref<GameObject>> ChainOf(GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->ParentPointer()) chain.emplace_back(&t->Owner());
    return chain;
}

bool Contains(const std::vector<Ref<GameObject>>& chain, const Ref<GameObject>& object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

// Moves the pointer's hover to the chain now under it: exits first, then enters.
void UpdateHover(int32_t pointerId, Vector2 position, std::vector<Ref<GameObject>> now) {
    std::vector<Ref<GameObject>> before;
    {
        auto& state = State();
        auto it = state.pointers.find(pointerId);
        // Also covers a pointer released since the caller last looked.
        if (it == state.pointers.end()) return;
        before = it->second.hovered;
        // Stored before any handler is called, so a nested release sends its exits to the new
        // chain.
        it->second.hovered = now;
    }
    for (auto& object : before) {
        // Shared parents are left alone: moving from an icon to a label in the same panel exits
        // the icon and enters the label, while the panel hears nothing.
        if (Contains(now, object)) continue;
        PointerEventData data{pointerId, position, object};
        Deliver<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // The chain runs nearest first, so going backwards lets parents be entered before their
    // children.
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if (Contains(before, *it)) continue;
        PointerEventData data{pointerId, position, *it};
        Deliver<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void Pump() {
    const int32_t count = Input::TouchCount();
    // The touches are copied before any event goes out, so handlers run by one touch cannot
    // disturb the loop over the rest.
    std::vector<Touch> touches;
    touches.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) touches.push_back(Input::GetTouch(i));
    for (const Touch& touch : touches) {
        switch (touch.phase) {
            case TouchPhase::Began: EventSystem::PointerDown(touch.position, touch.fingerId); break;
            case TouchPhase::Moved: EventSystem::PointerMove(touch.position, touch.fingerId); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: EventSystem::PointerUp(touch.position, touch.fingerId); break;
            case TouchPhase::Stationary: break;
        }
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
        // A change of handle opens a new group, which relies on the runtime listing each scene's
        // objects together. The empty test opens the first group whatever its handle is.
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
    // Topmost first: entries of (order, index) (0, 3), (1, 2) and (0, 7) come out as (1, 2), (0,
    // 7), (0, 3). Graphics on the same object tie and keep their component order.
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
    // A repeated press first releases the old one, so the earlier object still gets its up and
    // exit events.
    if (State().pointers.count(pointerId)) PointerUp(screenPosition, pointerId);
    GameObject* hit = TopmostHit(screenPosition);
    GameObject* target = HandlerObject<IPointerDownHandler>(hit);
    // Lets an object that handles only clicks take the press, which PointerUp needs in order to
    // raise the click.
    if (!target) target = HandlerObject<IPointerClickHandler>(hit);
    PointerRecord record;
    record.press = Ref<GameObject>(target);
    record.pressHit = Ref<GameObject>(hit);
    record.pressPosition = screenPosition;
    // Must be stored before UpdateHover, which does nothing for an unknown pointer. The hover list
    // is still empty, so the whole chain is entered.
    State().pointers[pointerId] = record;
    UpdateHover(pointerId, screenPosition, ChainOf(hit));
    if (!record.press) return Ref<GameObject>();
    PointerEventData data{pointerId, screenPosition, record.press};
    Deliver<IPointerDownHandler>(record.press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Comes from the local copy, so it holds even if a handler has already ended this pointer.
    return record.press;
}

void EventSystem::PointerMove(Vector2 screenPosition, int32_t pointerId) {
    if (!State().pointers.count(pointerId)) return;
    UpdateHover(pointerId, screenPosition, ChainOf(TopmostHit(screenPosition)));
    auto& state = State();
    // Looked up again because hover handlers may have released the pointer.
    auto it = state.pointers.find(pointerId);
    if (it == state.pointers.end() || it->second.dragging) return;
    PointerRecord& record = it->second;
    const Vector2 moved{screenPosition.x - record.pressPosition.x, screenPosition.y - record.pressPosition.y};
    // Compares squares to avoid a root; a move of exactly the threshold does not yet start a drag.
    if (moved.x * moved.x + moved.y * moved.y <= DragThreshold * DragThreshold) return;
    // Searched from what was hit at the press, not from what is under the pointer now, so a fast
    // move cannot start a drag on another object.
    Ref<GameObject> drag(HandlerObject<IBeginDragHandler>(record.pressHit.Get()));
    // With no drag handler the flag stays false, so a long move can still end in a click.
    if (!drag) return;
    // Set before the call, so a handler that moves the pointer again does not begin a second drag.
    record.dragging = true;
    PointerEventData data{pointerId, screenPosition, drag};
    Deliver<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
}

void EventSystem::PointerUp(Vector2 screenPosition, int32_t pointerId) {
    PointerRecord record;
    {
        auto& state = State();
        auto it = state.pointers.find(pointerId);
        if (it == state.pointers.end()) return;
        record = it->second;
        // Erased before any handler runs, so a nested PointerUp returns at once and PressedObject
        // reports none during these events.
        state.pointers.erase(it);
    }
    if (record.press) {
        PointerEventData data{pointerId, screenPosition, record.press};
        Deliver<IPointerUpHandler>(record.press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // Hit-tested after the up handlers, so changes they make to the layout count. Releasing
        // over a different click handler gives no click.
        Ref<GameObject> over(HandlerObject<IPointerClickHandler>(TopmostHit(screenPosition)));
        if (!record.dragging && over && over == record.press) {
            Deliver<IPointerClickHandler>(record.press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
    }
    // Exits go to the chain recorded by the last hover update, even when the release happens
    // elsewhere.
    for (auto& object : record.hovered) {
        PointerEventData data{pointerId, screenPosition, object};
        Deliver<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
}

Ref<GameObject> EventSystem::PressedObject(int32_t pointerId) {
    auto& state = State();
    auto it = state.pointers.find(pointerId);
    return it == state.pointers.end() ? Ref<GameObject>() : it->second.press;
}

PointerEventData EventSystem::NewPointerEvent(int32_t pointerId) { return PointerEventData{pointerId, {}, {}}; }

void EventSystem::AttachToInput() {
    auto& state = State();
    // Repeated calls keep the one pump; a second would deliver each touch twice.
    if (state.pump) return;
    (void)Input::TouchCount();  // input is sampled first: its system is registered before ours
    state.pump = detail::Runtime::Current().AddSystem(detail::SystemPhase::EarlyUpdate, [] { Pump(); });
}

}  // namespace Engine::UI
