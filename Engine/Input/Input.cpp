/*
 * Queues injected input events per coming frame and turns them into the state that the query
 * functions read. The Inject functions append to a batch, and Sample, registered as an EarlyUpdate
 * system, first expires the previous frame's flags and finished touches, then takes the front
 * batch and applies it in order. Touch events also drive button 0 and the pointer position through
 * one primary finger. All access goes through State(), which finds the data on the current
 * runtime, so Input itself holds none.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Exception.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {

constexpr int32_t ButtonCount = 3;

// The kind decides which fields count: Touch uses code, position and phase; Pointer uses code,
// down and position; PointerMove only position; Key uses code and down. The Inject functions fill
// it positionally, so the order of the fields matters.
struct InputEvent {
    enum class Kind { Touch, Pointer, PointerMove, Key } kind;
    int32_t code = 0;  // finger id, button or key
    bool down = false;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;

    // Flags are set only on a change against held, so a repeated press reports nothing new. They
    // are not cleared here: a press and release in one batch end with held false and both down and
    // up true.
    void Apply(bool pressed) {
        if (pressed && !held) down = true;
        if (!pressed && held) up = true;
        held = pressed;
    }
};

// The input of one engine: what was injected for coming frames and the current frame's state.
class InputState final : public detail::RuntimeService {
public:
    InputState() {
        _sampling = detail::Runtime::Current().AddSystem(detail::SystemPhase::EarlyUpdate, [this] { Sample(); });
    }
    // The registered callback captures this, so it is removed before the object goes.
    ~InputState() override { _sampling.Dispose(); }

    // Offset 0 is the next sampling, 1 the one after. Missing batches are added empty, so the
    // position in the queue keeps matching the frame distance.
    std::vector<InputEvent>& Batch(std::size_t frameOffset) {
        while (_pending.size() <= frameOffset) _pending.emplace_back();
        return _pending[frameOffset];
    }

    std::vector<Touch> touches;
    std::array<ButtonState, ButtonCount> buttons{};
    Vector2 pointerPosition;
    std::unordered_map<int32_t, ButtonState> keys;

private:
    void Sample() {
        // held is left alone, so a button or key stays down across frames without further events.
        for (auto& b : buttons) b.down = b.up = false;
        for (auto& [code, k] : keys) k.down = k.up = false;
        // Finished touches stay readable for one frame and go here, before new events are applied,
        // so a finger id used again starts a new entry at the end of the list.
        std::erase_if(touches, [](const Touch& t) {
            return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        });
        for (auto& t : touches) t.phase = TouchPhase::Stationary;

        // This comes after the clearing above, so flags expire in frames without input too.
        if (_pending.empty()) return;
        // The batch leaves the queue before it is applied, which makes the following batch the new
        // offset 0.
        auto batch = std::move(_pending.front());
        _pending.pop_front();
        for (const auto& e : batch) Apply(e);
    }

    void Apply(const InputEvent& e) {
        switch (e.kind) {
            case InputEvent::Kind::Touch: ApplyTouch(e); break;
            case InputEvent::Kind::Pointer:
                pointerPosition = e.position;
                // The index is not checked here; InjectPointer has already checked it before
                // queueing.
                buttons[e.code].Apply(e.down);
                break;
            case InputEvent::Kind::PointerMove: pointerPosition = e.position; break;
            case InputEvent::Kind::Key: keys[e.code].Apply(e.down); break;
        }
    }

    // There is one entry per finger id, so with several events in a batch the last phase wins:
    // Began then Ended shows a single Ended touch, while button 0 gets both flags if this is the
    // primary finger.
    void ApplyTouch(const InputEvent& e) {
        auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == e.code; });
        if (e.phase == TouchPhase::Began || it == touches.end()) {
            if (it == touches.end()) {
                touches.push_back(Touch{e.code, e.position, e.phase});
                it = touches.end() - 1;
            } else {
                it->position = e.position;
                it->phase = e.phase;
            }
        } else {
            it->position = e.position;
            it->phase = e.phase;
        }
        // The primary pointer follows one finger at a time.
        const bool ending = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
        // While a primary finger is set, events of other fingers change only the touch list, not
        // the pointer or button 0.
        if (!_primaryFinger && !ending) {
            _primaryFinger = e.code;
            pointerPosition = e.position;
            buttons[0].Apply(true);
        } else if (_primaryFinger && *_primaryFinger == e.code) {
            // The position is taken before the release, so the frame with the up flag reports
            // where the finger was lifted.
            pointerPosition = e.position;
            if (ending) {
                buttons[0].Apply(false);
                _primaryFinger.reset();
            }
        }
    }

    std::deque<std::vector<InputEvent>> _pending;
    // Empty while no finger drives the pointer.
    std::optional<int32_t> _primaryFinger;
    Disposable _sampling;
};

InputState& State() { return detail::Runtime::Current().Service<InputState>(); }

// Shared by the queries and InjectPointer, which keeps each index into buttons within 0 to 2.
void CheckButton(int32_t button) {
    if (button < 0 || button >= ButtonCount) throw ArgumentOutOfRangeException("Invalid mouse button index.");
}

}  // namespace

int32_t Input::TouchCount() { return static_cast<int32_t>(State().touches.size()); }

Touch Input::GetTouch(int32_t index) {
    auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int32_t>(touches.size())) {
        throw ArgumentOutOfRangeException("Index out of bounds.");
    }
    return touches[index];
}

bool Input::GetMouseButton(int32_t button) {
    CheckButton(button);
    return State().buttons[button].held;
}

bool Input::GetMouseButtonDown(int32_t button) {
    CheckButton(button);
    return State().buttons[button].down;
}

bool Input::GetMouseButtonUp(int32_t button) {
    CheckButton(button);
    return State().buttons[button].up;
}

Vector3 Input::MousePosition() {
    const Vector2 p = State().pointerPosition;
    return Vector3(p.x, p.y, 0.0f);
}

// Looks the key up with find rather than operator[], so a query adds no entry and a key that had
// no event reads as false.
bool Input::GetKey(KeyCode key) {
    auto& keys = State().keys;
    auto it = keys.find(static_cast<int32_t>(key));
    return it != keys.end() && it->second.held;
}

bool Input::GetKeyDown(KeyCode key) {
    auto& keys = State().keys;
    auto it = keys.find(static_cast<int32_t>(key));
    return it != keys.end() && it->second.down;
}

bool Input::GetKeyUp(KeyCode key) {
    auto& keys = State().keys;
    auto it = keys.find(static_cast<int32_t>(key));
    return it != keys.end() && it->second.up;
}

void Input::InjectTouch(int32_t fingerId, Vector2 position, TouchPhase phase) {
    State().Batch(0).push_back({InputEvent::Kind::Touch, fingerId, false, position, phase});
}

// The check runs before queueing, so a bad index throws at the caller instead of during a later
// frame's sampling.
void Input::InjectPointer(int32_t button, bool down, Vector2 position) {
    CheckButton(button);
    State().Batch(0).push_back({InputEvent::Kind::Pointer, button, down, position, TouchPhase::Began});
}

void Input::InjectPointerPosition(Vector2 position) {
    State().Batch(0).push_back({InputEvent::Kind::PointerMove, 0, false, position, TouchPhase::Began});
}

void Input::InjectKey(KeyCode key, bool down) {
    State().Batch(0).push_back({InputEvent::Kind::Key, static_cast<int32_t>(key), down, {}, TouchPhase::Began});
}

// Two batches give the touch a frame of its own for each phase: Began in frame N, Ended in N+1,
// gone in N+2.
void Input::InjectTap(Vector2 position, int32_t fingerId) {
    auto& state = State();
    state.Batch(0).push_back({InputEvent::Kind::Touch, fingerId, false, position, TouchPhase::Began});
    state.Batch(1).push_back({InputEvent::Kind::Touch, fingerId, false, position, TouchPhase::Ended});
}

void Input::InjectBackPress() { InjectKeyPress(KeyCode::Escape); }

// With no other events for the key, frame N has down and held true, and frame N+1 has up true and
// held false.
void Input::InjectKeyPress(KeyCode key) {
    auto& state = State();
    state.Batch(0).push_back({InputEvent::Kind::Key, static_cast<int32_t>(key), true, {}, TouchPhase::Began});
    state.Batch(1).push_back({InputEvent::Kind::Key, static_cast<int32_t>(key), false, {}, TouchPhase::Began});
}

}  // namespace Engine
