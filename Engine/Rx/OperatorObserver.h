#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "Engine/Core/Disposable.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Rx/Observer.h"

namespace Engine::Rx {

// Base of the observer of one subscription of an operator: it receives TSource from upstream
// and passes TResult downstream.
//
// It detaches from downstream once. After Dispose, a failure or a completion, nothing more
// reaches the downstream observer, and the observer releases, once, what it holds: the
// upstream subscription (SetUpstream) and the subscription handle it was made with (cancel).
// ForwardOnError and ForwardOnCompleted deliver first and release afterwards, also when the
// downstream observer throws. Dispose may be called from inside a delivery; the downstream
// observer stays alive until this observer goes.
template <class TSource, class TResult = TSource>
class OperatorObserver : public IObserver<TSource>, public IDisposable {
public:
    // Detaches from downstream and releases the upstream subscription and the handle.
    void Dispose() override {
        if (_completing) _detachedWhileCompleting = true;
        _stopped = true;
        Release();
    }
    // Whether it has detached (disposed, failed or completed).
    bool IsDisposed() const noexcept { return _stopped; }

    // The subscription to upstream that ends with this observer; disposed at once when the
    // observer has already detached.
    void SetUpstream(Disposable upstream) {
        if (_released) upstream.Dispose();
        else _upstream = std::move(upstream);
    }

protected:
    explicit OperatorObserver(std::shared_ptr<IObserver<TResult>> observer, Disposable cancel = Disposable())
        : _observer(std::move(observer)), _cancel(std::move(cancel)) {}

    void ForwardOnNext(const TResult& value) {
        if (!_stopped) _observer->OnNext(value);
    }
    void ForwardOnError(std::exception_ptr error) {
        if (_stopped) return;
        _stopped = true;
        ReleaseAtExit release{this};
        _observer->OnError(std::move(error));
    }
    void ForwardOnCompleted() {
        if (_stopped) return;
        _stopped = true;
        ReleaseAtExit release{this};
        _completing = true;
        _observer->OnCompleted();
        _completing = false;
    }
    // Hands a failure raised by the downstream observer's own completion handler back to that
    // observer's failure channel (call from the catch around ForwardOnCompleted). Gives false,
    // delivering nothing, when the observer was disposed from inside that handler.
    bool ForwardCompletionFailure(std::exception_ptr error) {
        if (_detachedWhileCompleting) return false;
        _observer->OnError(std::move(error));
        return true;
    }
    // The failure currently being handled, delivered downstream (call inside a catch block).
    void ForwardCurrentException() { ForwardOnError(std::current_exception()); }

private:
    void Release() {
        if (_released) return;
        _released = true;
        Disposable upstream = std::exchange(_upstream, Disposable());
        Disposable cancel = std::exchange(_cancel, Disposable());
        upstream.Dispose();
        cancel.Dispose();
    }

    struct ReleaseAtExit {
        OperatorObserver* self;
        ~ReleaseAtExit() {
            self->_completing = false;
            try {
                self->Dispose();
            } catch (...) {
                Debug::LogCurrentException();
            }
        }
    };

    std::shared_ptr<IObserver<TResult>> _observer;
    Disposable _cancel;
    Disposable _upstream;
    bool _stopped = false;
    bool _released = false;
    bool _completing = false;
    bool _detachedWhileCompleting = false;
};

}  // namespace Engine::Rx
