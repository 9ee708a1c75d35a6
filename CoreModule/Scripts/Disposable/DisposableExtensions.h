#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Disposable.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/CompositeDisposable.h"
#include "Engine/Tasks/CancellationToken.h"

namespace OrvantaGames::Core {

// Something AddTo can put in a scope: anything an Engine::Disposable can be made from
// (Engine::Disposable, a shared pointer to an IDisposable, a token registration, an Rx group).
template <class T>
concept ScopeItem = std::is_constructible_v<Engine::Disposable, const T&>;

// Operations that tie disposables to scopes and owners.
class DisposableExtensions {
public:
    DisposableExtensions() = delete;

    // Adds the item to the scope (SimpleDisposable::Add) and gives it back unchanged, so that a
    // subscription can be made, added and kept in one expression.
    template <ScopeItem T>
    static T AddTo(T item, SimpleDisposable& scope) {
        scope.Add(Engine::Disposable(item));
        return item;
    }
    // The same for a shared scope; throws NullReferenceException when there is none.
    template <ScopeItem T>
    static T AddTo(T item, const std::shared_ptr<SimpleDisposable>& scope) {
        if (!scope) throw Engine::NullReferenceException("AddTo needs a disposal scope.");
        return AddTo(std::move(item), *scope);
    }

    // Composite already disposed: nothing. Owner missing or destroyed: the composite is
    // disposed. Otherwise the composite is cleared and tied to the destruction of the owner
    // (a scene object, or a component's scene object); every call adds one more tie.
    static void Setup(const Engine::Rx::CompositeDisposable& composite, const Engine::Ref<Engine::GameObject>& owner);
    static void Setup(const Engine::Rx::CompositeDisposable& composite, const Engine::Ref<Engine::Component>& owner);

    // Adds a new cancellation disposable to the composite and gives its token, which is thus
    // cancelled when the composite is cleared or disposed.
    static Engine::CancellationToken CreateToken(const Engine::Rx::CompositeDisposable& composite);
};

}  // namespace OrvantaGames::Core
