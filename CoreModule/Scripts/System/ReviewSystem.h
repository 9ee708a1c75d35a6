#pragma once

#include <cstdint>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// Asks the store's in-app review service for its rating prompt, at most once per run, and
// records in the save store that a prompt went through.
class ReviewSystem final : public SceneRelatedBehaviour<ReviewSystem> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.ReviewSystem")

public:
    static constexpr int32_t OfferReviewClearCount = 20;
    static constexpr const char* ReviewKey = "Review";

    // Always false.
    bool IsFinished() const noexcept { return _isFinished; }

    // A cancelled task when the token is already cancelled, otherwise a completed one.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

    // The first call of the run requests a review flow and launches it, one frame after each
    // answer; when both went through, writes 1 under ReviewKey. An error of the review
    // service ends it silently (the task succeeds). Later calls end at once, whatever
    // became of the first. Cancellation fails the task with OperationCanceledException.
    Engine::Task<> ShowReviewAsync(Engine::CancellationToken token);

private:
    bool _isOffered = false;
    bool _isFinished = false;
};

}  // namespace OrvantaGames::Core
