/*
 * Loads the project's settings from JSON and answers look-ups of layers and links from them.
 * Current reads the file on first use and keeps the result in a service of the running engine, so
 * later calls see the same object. Load starts from the defaults and lets ReadSettings overwrite
 * what the file mentions. The static LayerMask functions go through Current, so the first of them
 * to be called may read the file and throw.
 */
#include "Engine/Scene/ProjectSettings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "Engine/Core/Exception.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/LayerMask.h"
#include "Engine/Serialization/Json.h"

namespace Engine {

namespace {
struct ProjectSettingsService : detail::RuntimeService {
    // Empty until the first successful load. If Load throws it stays empty, and the next call to
    // Current tries again.
    std::optional<ProjectSettings> settings;
};

// Writes straight into the targets, so a failure can leave them half filled; Load then drops the
// whole object.
void ReadSettings(const JsonValue& document, std::array<std::string, ProjectSettings::LayerCount>& layers,
                  DeviceProfileSettings& device, std::vector<std::string>& scenes,
                  std::map<std::string, std::string, std::less<>>& links) {
    if (!document.is_object()) detail::ThrowWrongJsonType("an object", document);
    if (auto it = document.find("layers"); it != document.end()) {
        if (!it->is_object()) detail::ThrowWrongJsonType("an object of layer names", *it);
        for (auto layer = it->begin(); layer != it->end(); ++layer) {
            int32_t index = -1;
            try {
                std::size_t used = 0;
                index = std::stoi(layer.key(), &used);
                // std::stoi stops at the first character that is not a digit: "5x" gives 5 with
                // used = 1 of 2 characters, and is refused here.
                if (used != layer.key().size()) index = -1;
            } catch (const std::exception&) {
                // Text without a number and numbers too large for int end up as -1 as well, so one
                // message below covers every bad key.
                index = -1;
            }
            if (index < 0 || index >= ProjectSettings::LayerCount) {
                throw FormatException("layers: '" + layer.key() + "' is not a layer index from 0 to 31");
            }
            if (!layer->is_string()) detail::ThrowWrongJsonType("a layer name", *layer);
            layers[index] = layer->get<std::string>();
        }
    }
    if (auto it = document.find("device"); it != document.end()) {
        if (!it->is_object()) detail::ThrowWrongJsonType("a device object", *it);
        FieldReadContext context;
        // Picks the codec from the type of the target and puts the member's full path, such as
        // "device.width", before an error.
        auto member = [&](const char* name, auto& target) {
            if (auto m = it->find(name); m != it->end()) {
                try {
                    FieldCodec<std::remove_reference_t<decltype(target)>>::Read(target, *m, context);
                } catch (const FormatException& e) {
                    throw FormatException(std::string("device.") + name + ": " + e.Message());
                }
            }
        };
        member("model", device.model);
        member("width", device.width);
        member("height", device.height);
        member("dpi", device.dpi);
    }
    if (auto it = document.find("scenes"); it != document.end()) {
        try {
            FieldCodec<std::vector<std::string>>::Read(scenes, *it, FieldReadContext());
        } catch (const FormatException& e) {
            throw FormatException("scenes: " + e.Message());
        }
    }
    if (auto it = document.find("links"); it != document.end()) {
        if (!it->is_object()) detail::ThrowWrongJsonType("an object of link addresses", *it);
        for (auto link = it->begin(); link != it->end(); ++link) {
            if (!link->is_string()) throw FormatException("links." + link.key() + ": not an address string");
            links[link.key()] = link->get<std::string>();
        }
    }
}
}  // namespace

// Only the starting value: a "0" key in the file renames this layer.
ProjectSettings::ProjectSettings() { _layers[0] = "Default"; }

// The reference points into the engine's service, so it must not be kept beyond that engine.
const ProjectSettings& ProjectSettings::Current() {
    auto& runtime = detail::Runtime::Current();
    auto& service = runtime.Service<ProjectSettingsService>();
    if (!service.settings) {
        service.settings = Load(std::filesystem::path(runtime.contentFolder) / "ProjectSettings.json");
    }
    return *service.settings;
}

ProjectSettings ProjectSettings::Load(const std::filesystem::path& file) {
    ProjectSettings settings;
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened counts as missing, whatever the reason.
    if (!in) return settings;
    std::stringstream text;
    text << in.rdbuf();
    try {
        ReadSettings(Json::Parse(text.str()), settings._layers, settings._device, settings._scenes, settings._links);
    } catch (const FormatException& e) {
        throw FormatException(file.string() + ": " + e.Message());
    }
    return settings;
}

const std::string& ProjectSettings::LayerName(int32_t layer) const {
    // Gives the returned reference something lasting to point to when there is no such layer.
    static const std::string none;
    if (layer < 0 || layer >= LayerCount) return none;
    return _layers[layer];
}

const std::string& ProjectSettings::Link(std::string_view name) const {
    static const std::string none;
    // The map's std::less<> comparator allows a search by string_view without building a
    // std::string.
    auto it = _links.find(name);
    return it == _links.end() ? none : it->second;
}

int32_t ProjectSettings::LayerIndex(std::string_view name) const {
    // Unnamed layers hold an empty string, so without this an empty name would match the first of
    // them. If two layers share a name, the lower index wins.
    if (name.empty()) return -1;
    for (int32_t i = 0; i < LayerCount; ++i) {
        if (_layers[i] == name) return i;
    }
    return -1;
}

int32_t LayerMask::NameToLayer(std::string_view name) { return ProjectSettings::Current().LayerIndex(name); }

std::string LayerMask::LayerToName(int32_t layer) { return ProjectSettings::Current().LayerName(layer); }

// With layer 0 named "Default" and layer 5 named "UI", asking for both gives 1 | 32 = 33. No
// names, or only unknown ones, give 0.
int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    const auto& settings = ProjectSettings::Current();
    // Unsigned, so that layer 31 can use the top bit; the cast at the end then makes such a mask
    // negative.
    uint32_t mask = 0;
    for (auto name : names) {
        int32_t layer = settings.LayerIndex(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

}  // namespace Engine
