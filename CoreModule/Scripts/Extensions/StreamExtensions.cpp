/*
 * Holds the stream helpers for Unit and bool that need no template. The waits turn a stream into a
 * task and drop its Unit, while the bool filters hand one of two shared predicates to the stream's
 * own Where, First or Last.
 */
#include "CoreModule/Scripts/Extensions/StreamExtensions.h"

namespace OrvantaGames::Core {

namespace {
// Awaiting rather than forgetting the inner task carries its failure or cancellation on to the
// caller's task.
Engine::Task<> Discard(Engine::Task<Engine::Rx::Unit> task) { co_await task; }

bool IsTrue(const bool& value) { return value; }
bool IsFalse(const bool& value) { return !value; }
}  // namespace

Engine::Task<> StreamExtensions::WaitOnNext(const Engine::Rx::Observable<Engine::Rx::Unit>& source,
                                            Engine::CancellationToken token) {
    return Discard(source.FirstAsync(std::move(token)));
}

Engine::Task<> StreamExtensions::WaitOnCompleted(const Engine::Rx::Observable<Engine::Rx::Unit>& source,
                                                 Engine::CancellationToken token) {
    return Discard(source.ToTask(std::move(token)));
}

Engine::Rx::Observable<bool> StreamExtensions::WhereTrue(const Engine::Rx::Observable<bool>& source) {
    return source.Where(&IsTrue);
}
Engine::Rx::Observable<bool> StreamExtensions::FirstTrue(const Engine::Rx::Observable<bool>& source) {
    return source.First(&IsTrue);
}
Engine::Rx::Observable<bool> StreamExtensions::LastTrue(const Engine::Rx::Observable<bool>& source) {
    return source.Last(&IsTrue);
}
Engine::Rx::Observable<bool> StreamExtensions::WhereFalse(const Engine::Rx::Observable<bool>& source) {
    return source.Where(&IsFalse);
}
Engine::Rx::Observable<bool> StreamExtensions::FirstFalse(const Engine::Rx::Observable<bool>& source) {
    return source.First(&IsFalse);
}
// The result need not be the source's final value: true, false, true gives false, delivered only
// when the source completes.
Engine::Rx::Observable<bool> StreamExtensions::LastFalse(const Engine::Rx::Observable<bool>& source) {
    return source.Last(&IsFalse);
}

}  // namespace OrvantaGames::Core
