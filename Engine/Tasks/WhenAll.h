#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Tasks/Task.h"

// Waits for a group of tasks that are already running.
//
// WhenAll ends when every task has succeeded, with their results in argument order. It fails
// as soon as one of them fails or is cancelled, with that failure; the others run on to their
// own end. A failure of another member after that (other than a cancellation) can reach no
// awaiter any more and goes to the exception channel. Tasks that have already ended count at
// once, in argument order, so WhenAll of ended tasks has ended when it returns.
//
// With g++ 12, a braced list written inside a co_await expression does not compile ("array
// used as initializer"): build the vector in a local first, or use the two-task form.

namespace Engine {

namespace detail {

// Shared by the continuations of one WhenAll; results[i] is filled when member i succeeds.
template <class Result, class Slots>
struct WhenAllContext {
    TaskSourceCore<Result> source;
    Slots slots{};
    std::size_t remaining = 0;
    bool done = false;

    // A member ended; storeValue moves a successful member's result into its slot.
    template <class Store>
    void OnMemberEnded(TaskStateBase& member, Store&& storeValue, void (*finish)(WhenAllContext&)) {
        if (done) {
            if (member.Status() == TaskStatus::Faulted) Debug::LogException(member.Failure());
            return;
        }
        if (member.Status() != TaskStatus::Succeeded) {
            done = true;
            source.TrySetFailure(member.Failure());
            return;
        }
        storeValue();
        if (--remaining == 0) {
            done = true;
            finish(*this);
        }
    }
};

}  // namespace detail

// All of a list of tasks without result.
inline Task<> WhenAll(const std::vector<Task<>>& tasks) {
    if (tasks.empty()) return Task<>::CompletedTask();
    using Context = detail::WhenAllContext<void, std::tuple<>>;
    auto context = std::make_shared<Context>();
    context->remaining = tasks.size();
    auto result = detail::TaskAccess::Make(context->source.state);
    for (const auto& task : tasks) {
        auto* member = detail::TaskAccess::State(task).get();
        member->AddCallback([context, member] {
            context->OnMemberEnded(*member, [] {}, [](Context& c) { c.source.TrySetResult(); });
        });
    }
    return result;
}

// All of a list of tasks with results of one type: the results in list order.
template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks) {
    if (tasks.empty()) return Task<std::vector<T>>::FromResult({});
    using Context = detail::WhenAllContext<std::vector<T>, std::vector<std::optional<T>>>;
    auto context = std::make_shared<Context>();
    context->remaining = tasks.size();
    context->slots.resize(tasks.size());
    auto result = detail::TaskAccess::Make(context->source.state);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        auto* member = detail::TaskAccess::State(tasks[i]).get();
        member->AddCallback([context, member, i] {
            context->OnMemberEnded(
                *member, [&] { context->slots[i].emplace(member->Value()); },
                [](Context& c) {
                    std::vector<T> values;
                    values.reserve(c.slots.size());
                    for (auto& slot : c.slots) values.push_back(std::move(*slot));
                    c.source.TrySetResult(std::move(values));
                });
        });
    }
    return result;
}

// All of the given tasks without result.
template <class... Ts>
    requires(sizeof...(Ts) > 0 && (std::is_void_v<Ts> && ...))
Task<> WhenAll(const Task<Ts>&... tasks) {
    return WhenAll(std::vector<Task<>>{tasks...});
}

// All of the given tasks with results: the results as a tuple in argument order.
template <class... Ts>
    requires(sizeof...(Ts) > 0 && (!std::is_void_v<Ts> && ...))
Task<std::tuple<Ts...>> WhenAll(const Task<Ts>&... tasks) {
    using Context = detail::WhenAllContext<std::tuple<Ts...>, std::tuple<std::optional<Ts>...>>;
    auto context = std::make_shared<Context>();
    context->remaining = sizeof...(Ts);
    auto result = detail::TaskAccess::Make(context->source.state);
    auto finish = [](Context& c) {
        c.source.TrySetResult(std::apply([](auto&... slot) { return std::tuple<Ts...>(std::move(*slot)...); }, c.slots));
    };
    auto attach = [&]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                auto* member = detail::TaskAccess::State(tasks).get();
                member->AddCallback([context, member, finish] {
                    context->OnMemberEnded(
                        *member, [&] { std::get<I>(context->slots).emplace(member->Value()); }, +finish);
                });
            }(),
            ...);
    };
    attach(std::index_sequence_for<Ts...>{});
    return result;
}

}  // namespace Engine
