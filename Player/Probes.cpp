/*
 * Keeps a table from probe name to function and evaluates a script's words against it: the first
 * word picks the probe, the rest are its arguments. The constructor fills in the probes for
 * objects, scenes and saved values, and Add takes further ones. Malformed questions throw, while
 * an unmet expectation is an ordinary result.
 */
#include "Player/Probes.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/Find.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Time/Application.h"
#include "Player/SceneQueries.h"

namespace OrvantaGames::Brimwald::Player {

namespace {

void Expect(const std::vector<std::string>& args, std::size_t count, std::string_view usage) {
    if (args.size() != count) throw std::invalid_argument(fmt::format("usage: {}", usage));
}

ProbeResult Activity(const std::vector<std::string>& args, bool wanted) {
    Expect(args, 1, wanted ? "active NAME" : "inactive NAME");
    auto object = FindSceneObject(args[0], true);
    // A missing object satisfies "inactive" and fails "active"; the text tells it apart from an
    // object that exists but is off.
    if (!object) return {!wanted, "no such object"};
    const bool active = object->ActiveInHierarchy();
    return {active == wanted, active ? "active" : "inactive"};
}

}  // namespace

Probes::Probes() {
    Add("active", [](const auto& args) { return Activity(args, true); });
    Add("inactive", [](const auto& args) { return Activity(args, false); });
    Add("scene", [](const std::vector<std::string>& args) {
        Expect(args, 1, "scene NAME");
        auto scene = Engine::SceneManager::GetSceneByName(args[0]);
        // This list serves only the result's text, so a failed probe shows which scenes were
        // loaded; the answer comes from the named scene alone.
        std::string loaded;
        for (int32_t i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
            auto s = Engine::SceneManager::GetSceneAt(i);
            if (!s.IsLoaded()) continue;
            if (!loaded.empty()) loaded += ",";
            loaded += s.Name();
        }
        return ProbeResult{scene.IsValid() && scene.IsLoaded(), "loaded " + (loaded.empty() ? "none" : loaded)};
    });
    Add("save", [](const std::vector<std::string>& args) {
        Expect(args, 2, "save KEY VALUE");
        // Compared as text, and "none" stands for a missing key, so "save KEY none" checks that
        // nothing is stored.
        auto seen = SavedValueText(args[0]);
        return ProbeResult{seen == args[1], seen};
    });
}

// Adding a name again replaces the earlier probe, built-in ones included.
void Probes::Add(std::string name, Probe probe) { _probes[std::move(name)] = std::move(probe); }

ProbeResult Probes::Evaluate(const std::vector<std::string>& words) const {
    if (words.empty()) throw std::invalid_argument("a probe name is missing");
    auto it = _probes.find(words[0]);
    if (it == _probes.end()) throw std::invalid_argument(fmt::format("unknown probe '{}'", words[0]));
    return it->second(std::vector<std::string>(words.begin() + 1, words.end()));
}

std::string SavedValueText(std::string_view key) {
    const auto path = std::filesystem::path(Engine::Application::PersistentDataPath()) / "SaveStore.db";
    // Without a store file the answer is "none", and the store is not opened.
    if (!std::filesystem::exists(path)) return "none";
    Engine::KeyValueStore store(path);
    auto type = store.TypeOf(key);
    if (!type) return "none";
    switch (*type) {
        case Engine::ValueType::Int: return std::to_string(store.GetInt(key));
        case Engine::ValueType::Long: return std::to_string(store.GetLong(key));
        // fmt writes the short form, 0.5 rather than the 0.500000 of std::to_string, and scripts
        // must spell the value that way.
        case Engine::ValueType::Float: return fmt::format("{}", store.GetFloat(key));
        case Engine::ValueType::String: return store.GetString(key);
    }
    return "none";
}

}  // namespace OrvantaGames::Brimwald::Player
