#include "CoreModule/Scripts/System/SaveManager.h"

#include <filesystem>

#include "CoreModule/Scripts/System/UserSystem.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Time/Application.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::SaveManager)

namespace OrvantaGames::Core {

namespace detail {

namespace {
// The store of one running engine; closed when the engine shuts down.
struct SaveStoreService : Engine::detail::RuntimeService {
    Engine::KeyValueStore store;
};
}  // namespace

Engine::KeyValueStore& DefaultSaveStore() {
    auto& service = Engine::detail::Runtime::Current().Service<SaveStoreService>();
    if (!service.store.IsOpen()) {
        service.store.Open(std::filesystem::path(Engine::Application::PersistentDataPath()) / "SaveStore.db");
    }
    return service.store;
}

}  // namespace detail

Engine::Task<> SaveManager::SetupAsync(Engine::CancellationToken) { return Engine::Task<>::CompletedTask(); }

void SaveManager::SetIntValue(std::string_view key, int32_t saveValue) { detail::DefaultSaveStore().SetInt(key, saveValue); }
void SaveManager::SetLongValue(std::string_view key, int64_t saveValue) {
    detail::DefaultSaveStore().SetLong(key, saveValue);
}
void SaveManager::SetFloatValue(std::string_view key, float saveValue) {
    detail::DefaultSaveStore().SetFloat(key, saveValue);
}
void SaveManager::SetStringValue(std::string_view key, std::string_view saveValue) {
    detail::DefaultSaveStore().SetString(key, saveValue);
}

int32_t SaveManager::GetIntValue(std::string_view key, int32_t defaultValue) {
    return detail::DefaultSaveStore().GetInt(key, defaultValue);
}
int64_t SaveManager::GetLongValue(std::string_view key, int64_t defaultValue) {
    return detail::DefaultSaveStore().GetLong(key, defaultValue);
}
float SaveManager::GetFloatValue(std::string_view key) { return detail::DefaultSaveStore().GetFloat(key, -1.0f); }
std::string SaveManager::GetStringValue(std::string_view key) { return detail::DefaultSaveStore().GetString(key, ""); }

void SaveManager::RemoveParameter(std::string_view saveKey) { detail::DefaultSaveStore().DeleteKey(saveKey); }

void SaveManager::SetAsideUnreadable(std::string_view saveKey, const std::string& text,
                                     const Engine::FormatException& failure) {
    const std::string keptKey = std::string(saveKey) + UnreadableSuffix;
    auto& store = detail::DefaultSaveStore();
    store.SetString(keptKey, text);
    store.DeleteKey(saveKey);
    Engine::Debug::LogException(std::make_exception_ptr(Engine::FormatException(
        "The saved record under \"" + std::string(saveKey) + "\" cannot be read; its text is kept under \"" +
        keptKey + "\": " + failure.Message())));
}

std::string SaveManager::GetDirectoryPath() const {
    return (std::filesystem::path(UserSystem::SystemRootPath()) / SaveDir).string();
}

}  // namespace OrvantaGames::Core
