/*
 * Logs each request with its frame and, when a handler is given, queues the scripted answer for
 * it.
 */
#include "Engine/Services/ShareSheet.h"

#include "Engine/Services/ServiceScheduler.h"

namespace Engine::Services {

ShareSheet& Share() { return detail::Runtime::Current().Service<ShareSheet>(); }

void ShareSheet::Open(ShareRequest request, ResultHandler onResult) {
    _opened.push_back({std::move(request), detail::Runtime::Current().frameCount});
    if (!onResult) return;
    // Result and target are copied now, so later script changes leave this answer alone.
    detail::ServiceScheduler::Current().Schedule(
        _script.delayFrames,
        [onResult = std::move(onResult), result = _script.result, target = _script.target] { onResult(result, target); });
}

}  // namespace Engine::Services
