/*
 * Checks that a token tied to an object or component is cancelled when that owner is really
 * destroyed. Tests take tokens while the owner lives, destroy it at once, at the end of a frame or
 * with the host, and look at the tokens afterwards. A token stays usable after its owner is gone.
 */
#include <gtest/gtest.h>

#include "Engine/Core/DestroyCancellation.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"

namespace {

using namespace Engine;

class Plain final : public Behaviour {};

TEST(DestroyCancellation, TheTokenIsCancelledWhenTheObjectReallyGoes) {
    Host host;
    auto object = GameObject::Create("Owner");
    auto component = object->AddComponent<Plain>();
    CancellationToken token = GetCancellationTokenOnDestroy(component);
    EXPECT_TRUE(token.CanBeCanceled());
    // Asking twice gives equal tokens, so callers may fetch it anew instead of storing it.
    EXPECT_EQ(GetCancellationTokenOnDestroy(component), token);
    int cancelled = 0;
    token.Register([&] { ++cancelled; });
    Destroy(object);
    EXPECT_FALSE(token.IsCancellationRequested());  // only requested until the frame ends
    host.Step();
    EXPECT_TRUE(token.IsCancellationRequested());
    // The callback runs once, during the step that destroys the object.
    EXPECT_EQ(cancelled, 1);
    // A dead handle gives a cancelled token, so late callers stop too.
    EXPECT_TRUE(GetCancellationTokenOnDestroy(component).IsCancellationRequested());
}

TEST(DestroyCancellation, AComponentDestroyedAloneCancelsOnlyItsOwnToken) {
    Host host;
    auto object = GameObject::Create("Owner");
    auto first = object->AddComponent<Plain>();
    auto second = object->AddComponent<Plain>();
    CancellationToken objectToken = GetCancellationTokenOnDestroy(object);
    CancellationToken firstToken = GetCancellationTokenOnDestroy(first);
    CancellationToken secondToken = GetCancellationTokenOnDestroy(second);
    DestroyImmediate(first);
    EXPECT_TRUE(firstToken.IsCancellationRequested());
    EXPECT_FALSE(secondToken.IsCancellationRequested());
    EXPECT_FALSE(objectToken.IsCancellationRequested());
    // The rest follow when the object goes: its own token and that of the component still on it.
    DestroyImmediate(object);
    EXPECT_TRUE(secondToken.IsCancellationRequested());
    EXPECT_TRUE(objectToken.IsCancellationRequested());
}

TEST(DestroyCancellation, NoneGivesAnAlreadyCancelledToken) {
    Host host;
    EXPECT_TRUE(GetCancellationTokenOnDestroy(Ref<Component>()).IsCancellationRequested());
    EXPECT_TRUE(GetCancellationTokenOnDestroy(Ref<GameObject>()).IsCancellationRequested());
}

TEST(DestroyCancellation, ObjectsLeftWhenTheHostEndsAreCancelledToo) {
    CancellationToken token;
    {
        Host host;
        // The token is declared outside this block so that it can be read after the host's
        // destructor has run.
        token = GetCancellationTokenOnDestroy(GameObject::Create("Left"));
    }
    EXPECT_TRUE(token.IsCancellationRequested());
}

}  // namespace
