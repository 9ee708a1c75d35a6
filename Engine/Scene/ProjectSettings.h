#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The device the player pretends to run on unless the host is told otherwise.
struct DeviceProfileSettings {
    std::string model = "Phone";
    int32_t width = 1080;
    int32_t height = 1920;
    float dpi = 440.0f;
};

// The project's settings from <content>/ProjectSettings.json:
//     {"layers": {"0": "Default", "5": "UI", ...},
//      "device": {"model": "Phone", "width": 1080, "height": 1920, "dpi": 440},
//      "scenes": ["empty", ...],
//      "links": {"privacyPolicy": "https://...", ...}}
// Layers are indices 0 to 31; a layer without a name has the empty name. Scenes list the
// scenes of the player, the first being the one it starts with. Missing members keep the
// defaults (only layer 0, "Default", is named); a missing file gives the defaults. Links are
// the web addresses the game opens, by name.
class ProjectSettings {
public:
    static constexpr int32_t LayerCount = 32;

    ProjectSettings();

    // The settings of the running engine's content folder, read once per engine.
    // Throws FormatException when the file exists but is malformed.
    static const ProjectSettings& Current();
    // Reads a settings file; a missing file gives the defaults. Throws FormatException.
    static ProjectSettings Load(const std::filesystem::path& file);

    // The name of a layer; empty when unnamed or out of range.
    const std::string& LayerName(int32_t layer) const;
    // The index of a named layer, or -1.
    int32_t LayerIndex(std::string_view name) const;
    const DeviceProfileSettings& DefaultDevice() const noexcept { return _device; }
    const std::vector<std::string>& Scenes() const noexcept { return _scenes; }
    // The address under a link name; empty when the settings have none.
    const std::string& Link(std::string_view name) const;

private:
    std::array<std::string, LayerCount> _layers;
    DeviceProfileSettings _device;
    std::vector<std::string> _scenes;
    std::map<std::string, std::string, std::less<>> _links;
};

}  // namespace Engine
