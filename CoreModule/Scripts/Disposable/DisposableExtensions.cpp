/*
 * Ties a composite's lifetime to a scene object and makes tokens that follow the composite. Both
 * Setup overloads resolve their owner to a scene object and then share SetupWith.
 */
#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"

#include "CoreModule/Scripts/Disposable/OwnerTie.h"
#include "Engine/Rx/CancellationDisposable.h"

namespace OrvantaGames::Core {

namespace {
void SetupWith(const Engine::Rx::CompositeDisposable& composite, const Engine::Ref<Engine::GameObject>& owner) {
    // Checked before the owner, so a composite that is already disposed never gains a tie.
    if (composite.IsDisposed()) return;
    // A component without a living object also ends up here, because OwnerObject gives an empty
    // reference for it.
    if (!owner) {
        composite.Dispose();
        return;
    }
    composite.Clear();
    // The tie keeps only its own subscription; it lasts as long as the owner.
    detail::TieToDestroy(owner, [composite] { composite.Dispose(); });
}
}  // namespace

void DisposableExtensions::Setup(const Engine::Rx::CompositeDisposable& composite,
                                 const Engine::Ref<Engine::GameObject>& owner) {
    SetupWith(composite, detail::OwnerObject(owner));
}

void DisposableExtensions::Setup(const Engine::Rx::CompositeDisposable& composite,
                                 const Engine::Ref<Engine::Component>& owner) {
    SetupWith(composite, detail::OwnerObject(owner));
}

Engine::CancellationToken DisposableExtensions::CreateToken(const Engine::Rx::CompositeDisposable& composite) {
    Engine::Rx::CancellationDisposable cancellation;
    // Added before the token is handed out, so no caller holds a token the composite does not yet
    // control.
    composite.Add(cancellation);
    return cancellation.Token();
}

}  // namespace OrvantaGames::Core
