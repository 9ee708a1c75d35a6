#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/System/StoreParameter.h"
#include "Engine/Core/Exception.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Tasks/Task.h"

namespace Engine {
class KeyValueStore;
}

namespace OrvantaGames::Core {

// The one gateway to the device's save store: typed values and JSON records under
// case-sensitive string keys, all in one default store file in the application's data
// folder. Every write is durable when the call returns; nothing is buffered or cached and
// nothing is saved on pause or quit.
//
// The component has no state of its own; it rides on the user service's template. No
// content of the store can make a read fail: a key whose value is of another type than the
// one read, or damaged, is set aside as an unreadable record is (LoadSaveParameter) and read
// as absent. A damaged store file is moved aside, reported on the exception channel, and a new
// store is started (Engine/Storage/SaveStoreRecovery.h); one that cannot be opened otherwise
// throws.
// Main thread only.
class SaveManager final : public SceneRelatedBehaviour<SaveManager> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.SaveManager")

public:
    static constexpr const char* SaveDir = "Save";
    // A record whose text cannot be read is kept under its key followed by this suffix.
    static constexpr const char* UnreadableSuffix = "_unreadable";

    SaveManager() = default;

    // Already complete; the token is not looked at.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

    void SetIntValue(std::string_view key, int32_t saveValue);
    void SetLongValue(std::string_view key, int64_t saveValue);
    void SetFloatValue(std::string_view key, float saveValue);
    void SetStringValue(std::string_view key, std::string_view saveValue);

    int32_t GetIntValue(std::string_view key, int32_t defaultValue);
    int64_t GetLongValue(std::string_view key, int64_t defaultValue);
    // -1 when the key is absent.
    float GetFloatValue(std::string_view key);
    // The empty string when the key is absent.
    std::string GetStringValue(std::string_view key);

    // Writes the record's JSON text under the key as a string value.
    template <class T>
    void SaveStoreParameter(std::string_view saveKey, const T& storeParameter) {
        static_assert(std::is_base_of_v<StoreParameter, T>, "records derive from StoreParameter");
        SetStringValue(saveKey, Engine::Json::ToJson(storeParameter));
    }

    // A new record read from the text under the key; none when the key is absent or its text
    // is empty. A text that cannot be read as the record counts as absent too: it is moved to
    // the key followed by "_unreadable" (replacing what was kept there before), the key is
    // removed, and the failure is reported on the engine's exception channel. The text cannot
    // be read when it does not parse, is not an object, has a member that names no field or a
    // member of the wrong type, at any depth; a missing member keeps the field's default.
    template <class T>
    std::shared_ptr<T> LoadSaveParameter(std::string_view saveKey) {
        static_assert(std::is_base_of_v<StoreParameter, T>, "records derive from StoreParameter");
        std::string text = GetStringValue(saveKey);
        if (Extensions::IsNullOrEmpty(text)) return nullptr;
        auto record = std::make_shared<T>();
        try {
            Engine::Json::FromJsonStrict(text, *record);
        } catch (const Engine::FormatException& failure) {
            SetAsideUnreadable(saveKey, failure);
            return nullptr;
        }
        return record;
    }

    // Writes every value set by writes (through this service) in one transaction: all of them
    // are saved, or, when writes throws, none.
    void SetValuesTogether(const std::function<void()>& writes);

    // Deletes the key and its value; nothing when absent.
    void RemoveParameter(std::string_view saveKey);

private:
    // Moves the key's value, as stored, to the key followed by UnreadableSuffix and reports why.
    void SetAsideUnreadable(std::string_view saveKey, const Engine::Exception& failure);
    // The user service's data root joined with SaveDir.
    std::string GetDirectoryPath() const;
};

namespace detail {
// The default save store of the running engine, opened on first use.
Engine::KeyValueStore& DefaultSaveStore();
}  // namespace detail

}  // namespace OrvantaGames::Core
