// Texts read into the field tables of records and into the game's save records.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CoreModule/Scripts/System/GameScoreSystem.h"
#include "CoreModule/Scripts/System/InventorySystem.h"
#include "CoreModule/Scripts/System/RewardSystem.h"
#include "CoreModule/Scripts/System/TrophySystem.h"
#include "CoreModule/Scripts/System/UserSystem.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Host/Host.h"
#include "Engine/Serialization/Json.h"
#include "Scripts/System/BrimwaldGameSystem.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"

namespace Fuzz {

namespace {

std::string_view Text(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A record whose text was read must write a text that reads back to the same record.
template <class T>
void ReadStrictAndRoundTrip(std::string_view text) {
    T record;
    try {
        Engine::Json::FromJsonStrict(text, record);
    } catch (const Engine::FormatException&) {
        return;
    }
    const std::string written = Engine::Json::ToJson(record);
    T again;
    try {
        Engine::Json::FromJsonStrict(written, again);
    } catch (const Engine::FormatException&) {
        __builtin_trap();  // the record's own text does not read back
    }
    if (Engine::Json::ToJson(again) != written) __builtin_trap();
}

// The registered types that are not components: the records and other plain engine objects.
const std::vector<const Engine::TypeEntry*>& RecordTypes() {
    static const std::vector<const Engine::TypeEntry*> types = [] {
        std::vector<const Engine::TypeEntry*> found;
        Engine::HostOptions options;
        options.contentFolder = Content();
        Engine::Host host(options);  // some constructors need a running engine
        for (const auto& name : Engine::TypeRegistry::Names()) {
            const auto* entry = Engine::TypeRegistry::Find(name);
            if (!entry || !entry->create || !entry->fields) continue;
            auto probe = entry->create();
            if (dynamic_cast<Engine::Component*>(probe.get()) == nullptr) found.push_back(entry);
        }
        return found;
    }();
    return types;
}

}  // namespace

int SaveRecords(const uint8_t* data, std::size_t size) {
    using namespace OrvantaGames;
    const std::string_view text = Text(data, size);
    ReadStrictAndRoundTrip<Core::GameScoreSystem::GameScoreSaveParameter>(text);
    ReadStrictAndRoundTrip<Core::InventorySystem::InventorySaveParameter>(text);
    ReadStrictAndRoundTrip<Core::RewardSystem::RewardSaveParameter>(text);
    ReadStrictAndRoundTrip<Core::TrophySystem::TrophySaveParameter>(text);
    ReadStrictAndRoundTrip<Core::UserSystem::GameScoreSaveParameter>(text);
    ReadStrictAndRoundTrip<Brimwald::BrimwaldGameSystem::CameraSaveInfo>(text);
    return 0;
}

// A typed record file: {"type": NAME, "fields": {...}} for any registered record type.
int FieldTables(const uint8_t* data, std::size_t size) {
    const std::string_view text = Text(data, size);
    const auto& types = RecordTypes();
    WithEngine([&](Engine::Host&) {
        Engine::JsonValue document;
        try {
            document = Engine::Json::Parse(text);
        } catch (const Engine::FormatException&) {
            return;
        }
        if (!document.is_object() || !document.contains("type") || !document["type"].is_string()) return;
        const auto* found = Engine::TypeRegistry::Find(document["type"].get<std::string>());
        if (!found || std::find(types.begin(), types.end(), found) == types.end()) return;
        const Engine::TypeEntry& type = *found;
        const Engine::JsonValue fields = document.contains("fields") ? document["fields"] : Engine::JsonValue::object();
        auto record = type.create();
        Engine::FieldReadContext reading;
        try {
            type.fields->ReadObject(*record, fields, reading);
        } catch (const Engine::FormatException&) {
            return;
        }
        // What was read writes out and reads back the same.
        Engine::FieldWriteContext writing;
        const Engine::JsonValue written = type.fields->WriteObject(*record, writing);
        auto again = type.create();
        try {
            type.fields->ReadObject(*again, written, reading);
        } catch (const Engine::FormatException&) {
            __builtin_trap();  // the record's own fields do not read back
        }
        if (type.fields->WriteObject(*again, writing) != written) __builtin_trap();
    });
    return 0;
}

}  // namespace Fuzz
