/*
 * Checks turning a resource load request into an awaitable task. Each test starts a host on the
 * test content folder and begins a load, then steps the host once to finish it.
 */
#include <gtest/gtest.h>

#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/TextAsset.h"
#include "Engine/Tasks/AsyncOperationTask.h"

namespace {

Engine::HostOptions ResourcesContent() {
    Engine::HostOptions options;
    options.contentFolder = ORVANTA_SOURCE_DIR "/tests/Engine/Resources/Content";
    return options;
}

TEST(AsyncOperationTask, CompletesAtTheFramePointWhereTheRequestFinishes) {
    Engine::Host host(ResourcesContent());
    auto request = Engine::Resources::LoadAsync<Engine::Object>("Test/Items/notes");
    auto task = Engine::ToTask(request);
    EXPECT_FALSE(task.IsCompleted());
    host.Step();
    // One step ends both the load and its task, with no extra frame between them.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), request.Asset());
    // An operation already done completes the task at once.
    EXPECT_TRUE(Engine::ToTask(request).IsCompleted());
}

TEST(AsyncOperationTask, CancellationFailsTheWaitButNotTheOperation) {
    Engine::Host host(ResourcesContent());
    auto request = Engine::Resources::LoadAsync<Engine::Object>("Test/Items/notes");
    Engine::CancellationTokenSource source;
    auto task = Engine::ToTask(request, source.Token());
    source.Cancel();
    // The task ends inside Cancel, before a frame has run, while the load carries on.
    EXPECT_TRUE(task.IsCanceled());
    host.Step();
    EXPECT_TRUE(request.IsDone());
    // A cancelled token wins even over a request that is done.
    EXPECT_TRUE(Engine::ToTask(request, Engine::CancellationToken::Canceled()).IsCanceled());
}

}  // namespace
