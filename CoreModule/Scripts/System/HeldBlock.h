#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Debug/Debug.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core::detail {

// Releases a held block token (an input or a sleep block) when it goes; a failing release
// is reported on the exception channel. A missing token is skipped.
template <class TToken>
struct HeldBlock {
    std::shared_ptr<TToken> token;

    explicit HeldBlock(std::shared_ptr<TToken> t) : token(std::move(t)) {}
    HeldBlock(const HeldBlock&) = delete;
    HeldBlock& operator=(const HeldBlock&) = delete;
    ~HeldBlock() {
        if (!token) return;
        try {
            token->Dispose();
        } catch (...) {
            Engine::Debug::LogCurrentException();
        }
    }
};

// Awaits task while holding the token that take() gives, taken before the first wait and
// released in every case (success, failure, cancellation, or the awaiting frame going away);
// gives the task's result and passes its failure on.
template <class T, class TToken, class Take>
Engine::Task<T> AwaitHoldingBlock(Engine::Task<T> task, Take take) {
    HeldBlock<TToken> held(take());
    if constexpr (std::is_void_v<T>) {
        co_await task;
    } else {
        co_return co_await task;
    }
}

}  // namespace OrvantaGames::Core::detail
