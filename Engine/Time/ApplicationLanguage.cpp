/*
 * Keeps the system language in a service of the current runtime, apart from the other application
 * state, so the getter and setter share one value per running engine.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Time/Application.h"

namespace Engine {

namespace {
// The system language of one running engine.
struct SystemLanguageState : detail::RuntimeService {
    SystemLanguage language = SystemLanguage::Japanese;
};
SystemLanguageState& LanguageState() { return detail::Runtime::Current().Service<SystemLanguageState>(); }
}  // namespace

SystemLanguage Application::SystemLanguage() { return LanguageState().language; }
void Application::SetSystemLanguage(::Engine::SystemLanguage language) { LanguageState().language = language; }

}  // namespace Engine
