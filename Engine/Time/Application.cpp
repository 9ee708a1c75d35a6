/*
 * Keeps the quit request, target frame rate and opened addresses in a service of the current
 * runtime, and reads the folder paths from the runtime itself. IsPlaying and IsQuitRequested go
 * through TryCurrent, so they answer false when no runtime exists; the other calls need a running
 * engine.
 */
#include "Engine/Time/Application.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {
struct ApplicationState : detail::RuntimeService {
    bool quitRequested = false;
    int32_t targetFrameRate = -1;
    std::vector<std::string> openedUrls;
};
ApplicationState& State() { return detail::Runtime::Current().Service<ApplicationState>(); }
}  // namespace

bool Application::IsPlaying() { return detail::Runtime::TryCurrent() != nullptr; }
void Application::Quit() { State().quitRequested = true; }
// TryCurrent is tested first so that State() is not reached without a runtime.
bool Application::IsQuitRequested() { return detail::Runtime::TryCurrent() && State().quitRequested; }
int32_t Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int32_t frameRate) { State().targetFrameRate = frameRate; }
std::string Application::PersistentDataPath() { return detail::Runtime::Current().dataFolder; }
std::string Application::TemporaryCachePath() { return detail::Runtime::Current().cacheFolder; }
std::string Application::ContentPath() { return detail::Runtime::Current().contentFolder; }
void Application::OpenURL(const std::string& url) { State().openedUrls.push_back(url); }
// The reference points into the service, so it must not be kept beyond the runtime's life.
const std::vector<std::string>& Application::OpenedUrls() { return State().openedUrls; }

}  // namespace Engine
