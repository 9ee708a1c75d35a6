#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Disposable.h"

namespace Engine {

// A multicast event. Handlers are called in subscription order with a snapshot taken
// when Invoke starts: a handler added during delivery hears only later invocations, one
// removed during delivery and not yet reached is skipped. Subscribe gives a disposable
// that removes the handler; it may be disposed from inside the handler.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Disposable Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(handler), true});
        _state->entries.push_back(entry);
        std::weak_ptr<State> weakState = _state;
        std::weak_ptr<Entry> weakEntry = entry;
        return Disposable::Create([weakState, weakEntry] {
            auto state = weakState.lock();
            auto e = weakEntry.lock();
            if (!state || !e) return;
            e->alive = false;
            std::erase_if(state->entries, [&](const std::shared_ptr<Entry>& x) { return x == e; });
        });
    }

    void Invoke(Args... args) const {
        auto snapshot = _state->entries;
        for (auto& entry : snapshot) {
            if (entry->alive) entry->handler(args...);
        }
    }

    void Clear() {
        for (auto& entry : _state->entries) entry->alive = false;
        _state->entries.clear();
    }

    std::size_t Count() const noexcept { return _state->entries.size(); }

private:
    struct Entry {
        Handler handler;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<State> _state;
};

}  // namespace Engine
