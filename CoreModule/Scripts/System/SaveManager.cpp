/*
 * Passes typed reads and writes to one key-value store file, opened by the first call that needs
 * it and kept as a service of the running engine. Writes go straight to the store. Reads go
 * through ReadOrSetAside, which turns an unreadable value into a moved key, a report and the
 * caller's default, so a bad value costs one key and not the read. The manager holds no state; the
 * store is fetched anew through DefaultSaveStore on each access.
 */
#include "CoreModule/Scripts/System/SaveManager.h"

#include <filesystem>
#include <optional>

#include "CoreModule/Scripts/DateTime/OrvantaTime.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Storage/SaveStoreRecovery.h"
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
    // The service keeps the store between calls, so later calls skip this branch while it stays
    // open.
    if (!service.store.IsOpen()) {
        // A damaged file is moved aside and play goes on with a new store: what the player
        // loses is what could not be read anyway.
        const auto path = std::filesystem::path(Engine::Application::PersistentDataPath()) / "SaveStore.db";
        if (auto setAside = Engine::OpenOrSetAside(service.store, path, OrvantaTime::NowUnixTime())) {
            // Built and logged rather than thrown: the store is already usable here, so the caller
            // that happened to come first goes on with the new one.
            Engine::Debug::LogException(std::make_exception_ptr(Engine::IOException(
                "The save store '" + path.string() + "' cannot be read; it was moved to '" + setAside->file.string() +
                "' and a new store was started: " + setAside->reason)));
        }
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

namespace {
// A read of the store, or none when the key's value is of another type or damaged (then set aside).
template <class Read>
auto ReadOrSetAside(Read&& read, const std::function<void(const Engine::Exception&)>& setAside)
    -> std::optional<decltype(read(detail::DefaultSaveStore()))> {
    // Fetched outside the try, so a failure to open the store reaches the caller and is not taken
    // for a damaged value.
    auto& store = detail::DefaultSaveStore();
    try {
        return read(store);
    } catch (const Engine::ObjectDisposedException&) {
        // A closed store says nothing about the value, so no key is moved; this handler stands
        // first so that no broader one below can take the exception.
        throw;
    } catch (const Engine::InvalidOperationException& mismatch) {
        setAside(mismatch);
    } catch (const Engine::FormatException& damaged) {
        setAside(damaged);
    }
    return std::nullopt;
}
}  // namespace

// The default serves twice: the store returns it for an absent key, and value_or returns it after
// a set-aside. The second lambda is written here because SetAsideUnreadable is private and the
// free helper could not call it.
int32_t SaveManager::GetIntValue(std::string_view key, int32_t defaultValue) {
    auto value = ReadOrSetAside(
        [&](Engine::KeyValueStore& store) { return store.GetInt(key, defaultValue); },
        [&](const Engine::Exception& e) { SetAsideUnreadable(key, e); });
    return value.value_or(defaultValue);
}
int64_t SaveManager::GetLongValue(std::string_view key, int64_t defaultValue) {
    auto value = ReadOrSetAside(
        [&](Engine::KeyValueStore& store) { return store.GetLong(key, defaultValue); },
        [&](const Engine::Exception& e) { SetAsideUnreadable(key, e); });
    return value.value_or(defaultValue);
}
float SaveManager::GetFloatValue(std::string_view key) {
    // -1 is the result for both an absent and a set-aside key, so a stored -1 looks the same to
    // the caller.
    auto value = ReadOrSetAside(
        [&](Engine::KeyValueStore& store) { return store.GetFloat(key, -1.0f); },
        [&](const Engine::Exception& e) { SetAsideUnreadable(key, e); });
    return value.value_or(-1.0f);
}
std::string SaveManager::GetStringValue(std::string_view key) {
    auto value = ReadOrSetAside(
        [&](Engine::KeyValueStore& store) { return store.GetString(key, ""); },
        [&](const Engine::Exception& e) { SetAsideUnreadable(key, e); });
    return value.value_or(std::string());
}

void SaveManager::SetValuesTogether(const std::function<void()>& writes) {
    detail::DefaultSaveStore().WriteTogether(writes);
}

void SaveManager::RemoveParameter(std::string_view saveKey) { detail::DefaultSaveStore().DeleteKey(saveKey); }

void SaveManager::SetAsideUnreadable(std::string_view saveKey, const Engine::Exception& failure) {
    const std::string keptKey = std::string(saveKey) + UnreadableSuffix;
    // Moving frees the original key, so the next read finds it absent and does not report again:
    // "Score" ends up under "Score_unreadable".
    detail::DefaultSaveStore().MoveKey(saveKey, keptKey);
    Engine::Debug::LogException(std::make_exception_ptr(Engine::FormatException(
        "The saved value under \"" + std::string(saveKey) + "\" cannot be read; it is kept under \"" + keptKey +
        "\": " + failure.Message())));
}

std::string SaveManager::GetDirectoryPath() const {
    return (std::filesystem::path(UserSystem::SystemRootPath()) / SaveDir).string();
}

}  // namespace OrvantaGames::Core
