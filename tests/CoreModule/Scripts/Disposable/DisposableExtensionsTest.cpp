/*
 * Checks the helpers that put items into a disposable scope, tie a composite to a scene object,
 * and derive a cancellation token from a composite. Items append their name to a shared log when
 * disposed, so the log shows both the order and the number of disposals. Ties to an owner take
 * effect when the host steps and the owner's destruction is carried out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Rx/CompositeDisposable.h"

namespace {

using OrvantaGames::Core::DisposableExtensions;
using OrvantaGames::Core::SimpleDisposable;

class DisposableExtensionsTest : public ::testing::Test {
protected:
    // The name is captured by copy because the item outlives this call.
    Engine::Disposable Item(const std::string& name) {
        return Engine::Disposable::Create([this, name] { log.push_back(name); });
    }

    Engine::Host host;
    std::vector<std::string> log;
};

TEST_F(DisposableExtensionsTest, AddToAddsAndGivesTheItemBack) {
    SimpleDisposable scope;
    Engine::Disposable item = Item("A");
    // AddTo returns the item it was given, so it can wrap an expression whose result is still
    // needed, as the registration below does.
    EXPECT_EQ(DisposableExtensions::AddTo(item, scope), item);
    Engine::CancellationTokenSource source;
    auto registration = DisposableExtensions::AddTo(source.Token().Register([this] { log.push_back("cb"); }), scope);
    auto shared = std::make_shared<SimpleDisposable>();
    DisposableExtensions::AddTo(Item("B"), shared);
    scope.Dispose();
    shared->Dispose();
    source.Cancel();  // the registration was disposed with the scope
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
    // A null shared scope throws instead of silently dropping the item.
    EXPECT_THROW(DisposableExtensions::AddTo(Item("C"), std::shared_ptr<SimpleDisposable>()),
                 Engine::NullReferenceException);
}

TEST_F(DisposableExtensionsTest, SetupClearsTheCompositeAndTiesItOnEveryCall) {
    auto owner = Engine::GameObject::Create("owner");
    Engine::Rx::CompositeDisposable composite;
    composite.Add(Item("before"));
    DisposableExtensions::Setup(composite, owner);
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    DisposableExtensions::Setup(composite, owner);
    // Each call adds another tie, unlike SimpleDisposable::Setup, which ties to the same owner
    // once. Both fire on destruction, yet "during" is logged a single time.
    EXPECT_EQ(owner->Destroyed().Count(), 2u);
    composite.Add(Item("during"));
    Engine::Destroy(owner);
    host.Step();
    EXPECT_TRUE(composite.IsDisposed());
    EXPECT_EQ(log, (std::vector<std::string>{"before", "during"}));
}

TEST_F(DisposableExtensionsTest, SetupWithoutALiveOwnerDisposesAndADisposedCompositeIsLeftAlone) {
    Engine::Rx::CompositeDisposable composite;
    composite.Add(Item("A"));
    // An empty owner could never trigger the disposal later, so it happens at once.
    DisposableExtensions::Setup(composite, Engine::Ref<Engine::GameObject>());
    EXPECT_TRUE(composite.IsDisposed());
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));

    auto owner = Engine::GameObject::Create("owner");
    DisposableExtensions::Setup(composite, owner);
    // The composite is already disposed, so no tie is made even though this owner is alive.
    EXPECT_EQ(owner->Destroyed().Count(), 0u);
}

TEST_F(DisposableExtensionsTest, CreateTokenIsCancelledWithTheComposite) {
    Engine::Rx::CompositeDisposable composite;
    auto first = DisposableExtensions::CreateToken(composite);
    EXPECT_FALSE(first.IsCancellationRequested());
    // Clear cancels the token but leaves the composite usable, so a second token can be created
    // from it and is cancelled in turn by Dispose.
    composite.Clear();
    EXPECT_TRUE(first.IsCancellationRequested());
    auto second = DisposableExtensions::CreateToken(composite);
    composite.Dispose();
    EXPECT_TRUE(second.IsCancellationRequested());
}

}  // namespace
