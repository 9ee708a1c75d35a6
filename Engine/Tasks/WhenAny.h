#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Tasks/Task.h"

// Waits for the first of a group of running tasks to end.
//
// WhenAny ends when the first member ends, in whatever way: with the index of that member
// (and its result, for members with results of one type), or failing or cancelled as that
// member did. The others run on and are not cancelled; cancel them through a token they
// watch (a linked source, for instance). A later member's cancellation is ignored, another
// failure of a later member goes to the exception channel. Among members that have already
// ended at the call, the first in argument order wins. An empty list throws
// ArgumentException.
//
// With g++ 12, a braced list written inside a co_await expression does not compile ("array
// used as initializer"): build the vector in a local first, or use the two-task form.

namespace Engine {

// The outcome of WhenAny over tasks with results: which task ended first, and its result.
template <class T>
struct WhenAnyResult {
    int32_t index = 0;
    T result{};

    friend bool operator==(const WhenAnyResult&, const WhenAnyResult&) = default;
};

namespace detail {

template <class Result>
struct WhenAnyContext {
    TaskSourceCore<Result> source;
    bool done = false;

    // Returns whether member is the winner and succeeded; a failed winner fails the group.
    bool OnMemberEnded(TaskStateBase& member) {
        if (done) {
            if (member.Status() == TaskStatus::Faulted) Debug::LogException(member.Failure());
            return false;
        }
        done = true;
        if (member.Status() != TaskStatus::Succeeded) {
            source.TrySetFailure(member.Failure());
            return false;
        }
        return true;
    }
};

inline void ThrowIfNoTasks(std::size_t count) {
    if (count == 0) throw ArgumentException("WhenAny needs at least one task.");
}

template <class T>
void AttachWhenAnyMember(const std::shared_ptr<WhenAnyContext<int32_t>>& context, const Task<T>& task, int32_t index) {
    auto* member = TaskAccess::State(task).get();
    member->AddCallback([context, member, index] {
        if (context->OnMemberEnded(*member)) context->source.TrySetResult(index);
    });
}

}  // namespace detail

// The first of a list of tasks without result to end: its index.
inline Task<int32_t> WhenAny(const std::vector<Task<>>& tasks) {
    detail::ThrowIfNoTasks(tasks.size());
    auto context = std::make_shared<detail::WhenAnyContext<int32_t>>();
    auto result = detail::TaskAccess::Make(context->source.state);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        detail::AttachWhenAnyMember(context, tasks[i], static_cast<int32_t>(i));
    }
    return result;
}

// The first of a list of tasks with results of one type to end: its index and result.
template <class T>
    requires(!std::is_void_v<T>)
Task<WhenAnyResult<T>> WhenAny(const std::vector<Task<T>>& tasks) {
    detail::ThrowIfNoTasks(tasks.size());
    auto context = std::make_shared<detail::WhenAnyContext<WhenAnyResult<T>>>();
    auto result = detail::TaskAccess::Make(context->source.state);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        auto* member = detail::TaskAccess::State(tasks[i]).get();
        member->AddCallback([context, member, index = static_cast<int32_t>(i)] {
            if (context->OnMemberEnded(*member)) {
                context->source.TrySetResult(WhenAnyResult<T>{index, member->Value()});
            }
        });
    }
    return result;
}

// The first of two tasks with results of one type to end: its index (0 or 1) and result.
template <class T>
    requires(!std::is_void_v<T>)
Task<WhenAnyResult<T>> WhenAny(const Task<T>& first, const Task<T>& second) {
    return WhenAny(std::vector<Task<T>>{first, second});
}

// The first of two tasks to end, when they are not both of one result type (or neither has
// a result): its index (0 or 1). Read the winner's result from its own task.
template <class A, class B>
    requires(!std::is_same_v<A, B> || std::is_void_v<A>)
Task<int32_t> WhenAny(const Task<A>& first, const Task<B>& second) {
    auto context = std::make_shared<detail::WhenAnyContext<int32_t>>();
    auto result = detail::TaskAccess::Make(context->source.state);
    detail::AttachWhenAnyMember(context, first, 0);
    detail::AttachWhenAnyMember(context, second, 1);
    return result;
}

}  // namespace Engine
