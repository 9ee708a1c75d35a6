#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "CoreModule/Scripts/System/CallerInfo.h"
#include "Engine/Core/Disposable.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/OperatorObserver.h"
#include "Engine/Rx/detail/WeakDisposable.h"

namespace OrvantaGames::Core::detail {

// Which events of a stream release a block token.
struct BlockReleaseSwitches {
    bool unblockOnNext = true;
    bool unblockOnError = true;
    bool unblockOnCompleted = true;
    bool unblockOnCancel = true;
};

// A stream that passes on everything of its source and releases a block token (an input or
// a sleep block) at the first event whose switch is on: a value (released before it is
// passed on), a failure or a completion (released before they are passed on), or the
// disposal of a subscription that has not ended yet. The token is released at most once per
// stream made, however many subscriptions it has; a missing token is skipped.
template <class T, class TToken>
class BlockReleaseObservable final : public Engine::Rx::IObservable<T>,
                                     public std::enable_shared_from_this<BlockReleaseObservable<T, TToken>> {
public:
    BlockReleaseObservable(Engine::Rx::Observable<T> source, std::shared_ptr<TToken> token,
                           BlockReleaseSwitches switches, CallerInfo caller)
        : _source(std::move(source)),
          _token(std::move(token)),
          _switches(switches),
          _caller(std::move(caller)) {}

    bool IsUnblocked() const noexcept { return _isUnblocked; }

    // The source holds the relay of each subscription; the handle reaches it weakly.
    Engine::Disposable Subscribe(std::shared_ptr<Engine::Rx::IObserver<T>> observer) override {
        auto relay = std::make_shared<Relay>(std::move(observer), this->shared_from_this());
        relay->SetUpstream(_source.Subscribe(relay));
        return Engine::Rx::detail::MakeWeakDisposable(relay);
    }

private:
    class Relay final : public Engine::Rx::OperatorObserver<T> {
    public:
        Relay(std::shared_ptr<Engine::Rx::IObserver<T>> observer, std::shared_ptr<BlockReleaseObservable> parent)
            : Engine::Rx::OperatorObserver<T>(std::move(observer)), _parent(std::move(parent)) {}

        void OnNext(const T& value) override {
            if (this->IsDisposed()) return;
            if (_parent->_switches.unblockOnNext) _parent->Unblock();
            this->ForwardOnNext(value);
        }
        void OnError(std::exception_ptr error) override {
            if (this->IsDisposed()) return;
            if (_parent->_switches.unblockOnError) _parent->Unblock();
            this->ForwardOnError(std::move(error));
        }
        void OnCompleted() override {
            if (this->IsDisposed()) return;
            if (_parent->_switches.unblockOnCompleted) _parent->Unblock();
            this->ForwardOnCompleted();
        }
        // Also runs when the subscription ends by a failure or a completion; only the
        // disposal of a live subscription counts as a cancel.
        void Dispose() override {
            if (!this->IsDisposed() && _parent->_switches.unblockOnCancel) _parent->Unblock();
            Engine::Rx::OperatorObserver<T>::Dispose();
        }

    private:
        std::shared_ptr<BlockReleaseObservable> _parent;
    };

    void Unblock() {
        if (_isUnblocked) return;
        _isUnblocked = true;
        if (_token) _token->Dispose();
    }

    Engine::Rx::Observable<T> _source;
    std::shared_ptr<TToken> _token;
    BlockReleaseSwitches _switches;
    CallerInfo _caller;  // kept for debugging only
    bool _isUnblocked = false;
};

}  // namespace OrvantaGames::Core::detail
