#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Engine/Core/Disposable.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Rx/CancellationDisposable.h"
#include "Engine/Rx/CompositeDisposable.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/OperatorObservable.h"
#include "Engine/Rx/OperatorObserver.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Rx/detail/WeakDisposable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// Turns an asynchronous operation into a cold stream.
//
// Every subscription runs the factory once, during the subscribe call, with a token of its
// own, and delivers the task's value (Unit for a task without result) followed by completion
// (before Subscribe returns when the task has already ended). Nothing is shared between
// subscriptions. Disposing the subscription detaches the subscriber first and then cancels
// its token; nothing reaches the subscriber afterwards. Failures:
// - a cancellation through the subscription's own token delivers nothing;
// - any other OperationCanceledException (the task was cancelled by another token) is
//   delivered as the stream's failure, so a subscriber waiting for the end is not left
//   waiting;
// - any other failure of the factory or its task, or one raised by the subscriber while it
//   takes the value or the completion, is delivered once as the stream's failure (after a
//   failed completion handler, to the same subscriber's failure channel, unless it disposed
//   its subscription from inside that handler);
// - a missing factory fails each subscription with NullReferenceException
//   "Null factory for Task.".
// A failure raised by the subscriber while it takes that failure goes to the engine's
// exception channel.
class TaskObservable {
public:
    TaskObservable() = delete;

    using TaskFactory = std::function<Engine::Task<>(Engine::CancellationToken)>;
    template <class TResult>
    using TaskFactoryR = std::function<Engine::Task<TResult>(Engine::CancellationToken)>;

    static Engine::Rx::Observable<Engine::Rx::Unit> Defer(TaskFactory taskFactory) {
        return Engine::Rx::Observable<Engine::Rx::Unit>(
            std::make_shared<DeferObservable<Engine::Rx::Unit, Engine::Rx::Unit>>(std::move(taskFactory), nullptr));
    }

    template <class TResult>
    static Engine::Rx::Observable<TResult> Defer(TaskFactoryR<TResult> taskFactory) {
        return Engine::Rx::Observable<TResult>(
            std::make_shared<DeferObservable<Engine::Rx::Unit, TResult>>(nullptr, std::move(taskFactory)));
    }

private:
    template <class TSource, class TResult>
    class DeferObservable final : public Engine::Rx::OperatorObservable<TResult>,
                                  public std::enable_shared_from_this<DeferObservable<TSource, TResult>> {
    public:
        DeferObservable(TaskFactory taskFactory, TaskFactoryR<TResult> taskFactoryR)
            : _taskFactory(std::move(taskFactory)), _taskFactoryR(std::move(taskFactoryR)) {}

    protected:
        Engine::Disposable SubscribeCore(std::shared_ptr<Engine::Rx::IObserver<TResult>> observer,
                                         Engine::Disposable cancel) override {
            auto run = std::make_shared<DeferObserver>(this->shared_from_this(), std::move(observer), std::move(cancel));
            return DeferObserver::Run(run);
        }

    private:
        // The state of one subscription.
        class DeferObserver final : public Engine::Rx::OperatorObserver<TResult> {
        public:
            DeferObserver(std::shared_ptr<const DeferObservable> parent,
                          std::shared_ptr<Engine::Rx::IObserver<TResult>> observer, Engine::Disposable cancel)
                : Engine::Rx::OperatorObserver<TResult>(std::move(observer), std::move(cancel)),
                  _parent(std::move(parent)) {}

            // Starts the run and gives the subscription: the observer first, then the token.
            // The run itself keeps the observer alive; the subscription only reaches it.
            static Engine::Disposable Run(const std::shared_ptr<DeferObserver>& self) {
                Engine::Rx::CompositeDisposable subscription{Engine::Rx::detail::MakeWeakDisposable(self),
                                                             self->_cancellation.AsDisposable()};
                RunAsync(self, self->_cancellation.Token()).Forget();
                return subscription;
            }

            void OnNext(const TResult&) override {}
            void OnError(std::exception_ptr error) override {
                try {
                    this->ForwardOnError(std::move(error));
                } catch (...) {
                    this->Dispose();
                    throw;
                }
                this->Dispose();
            }
            void OnCompleted() override {}

        private:
            static Engine::Task<> RunAsync(std::shared_ptr<DeferObserver> self, Engine::CancellationToken cancellationToken) {
                std::exception_ptr failure;
                std::exception_ptr completionFailure;
                try {
                    cancellationToken.ThrowIfCancellationRequested();
                    TResult value{};
                    if (self->_parent->_taskFactory) {
                        co_await self->_parent->_taskFactory(cancellationToken);
                    } else if (self->_parent->_taskFactoryR) {
                        value = co_await self->_parent->_taskFactoryR(cancellationToken);
                    } else {
                        throw Engine::NullReferenceException("Null factory for Task.");
                    }
                    self->ForwardOnNext(value);
                    try {
                        self->ForwardOnCompleted();
                    } catch (...) {
                        // The subscriber's own completion handler failed: that failure is its own.
                        completionFailure = std::current_exception();
                    }
                } catch (const Engine::OperationCanceledException&) {
                    // Cancelled through our own token: the subscriber has left, nothing to say.
                    if (!cancellationToken.IsCancellationRequested()) failure = std::current_exception();
                } catch (...) {
                    failure = std::current_exception();
                }
                if (completionFailure && !self->ForwardCompletionFailure(completionFailure)) {
                    // Detached from inside its completion handler: keep the failure visible.
                    Engine::Debug::LogException(completionFailure);
                }
                if (failure) {
                    if (self->IsDisposed()) {
                        // The subscriber already had its completion; keep the failure visible.
                        if (!cancellationToken.IsCancellationRequested()) Engine::Debug::LogException(failure);
                    } else {
                        self->ForwardOnError(failure);
                    }
                }
                self->Dispose();
            }

            std::shared_ptr<const DeferObservable> _parent;
            Engine::Rx::CancellationDisposable _cancellation;
        };

        TaskFactory _taskFactory;
        TaskFactoryR<TResult> _taskFactoryR;
    };
};

}  // namespace OrvantaGames::Core
