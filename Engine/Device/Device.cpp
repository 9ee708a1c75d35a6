#include <filesystem>
#include <fstream>
#include <sstream>

#include "Engine/Core/Exception.h"
#include "Engine/Device/DeviceState.h"
#include "Engine/Scene/ProjectSettings.h"
#include "Engine/Serialization/FieldCodec.h"
#include "Engine/Serialization/Json.h"

namespace Engine {
namespace detail {

namespace {

template <class E>
void ReadOrientation(const JsonValue& device, const char* name, E& target) {
    auto it = device.find(name);
    if (it == device.end()) return;
    if (it->is_string()) {
        if (auto parsed = EnumParse<E>(it->get<std::string>())) {
            target = *parsed;
            return;
        }
    }
    throw FormatException(std::string("device.") + name + ": not an orientation name");
}

template <class M>
void ReadMember(const JsonValue& device, const char* name, M& target) {
    auto it = device.find(name);
    if (it == device.end()) return;
    try {
        FieldCodec<M>::Read(target, *it, FieldReadContext());
    } catch (const FormatException& e) {
        throw FormatException(std::string("device.") + name + ": " + e.Message());
    }
}

}  // namespace

DeviceProfile ParseDeviceProfile(const std::string& settingsJson, const DeviceProfileSettings& base) {
    DeviceProfile profile;
    profile.deviceModel = base.model;
    profile.width = base.width;
    profile.height = base.height;
    profile.dpi = base.dpi;
    const JsonValue root = Json::Parse(settingsJson);
    auto it = root.is_object() ? root.find("device") : root.end();
    const bool hasDevice = root.is_object() && it != root.end();
    if (hasDevice && !it->is_object()) throw FormatException("device: not an object");
    if (hasDevice) {
        ReadMember(*it, "refreshRate", profile.refreshRate);
        ReadMember(*it, "systemMemorySize", profile.systemMemorySize);
        ReadMember(*it, "safeArea", profile.safeArea);
    }
    const bool landscape = profile.width > profile.height;
    profile.orientation = landscape ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    profile.deviceOrientation = landscape ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
    if (hasDevice) {
        ReadOrientation(*it, "orientation", profile.orientation);
        ReadOrientation(*it, "deviceOrientation", profile.deviceOrientation);
    }
    return profile;
}

DeviceState::DeviceState() {
    // The project settings read the model, the size and the dpi (and check the file).
    const auto& settings = ProjectSettings::Current();
    std::string text = "{}";
    auto path = std::filesystem::path(Runtime::Current().contentFolder) / "ProjectSettings.json";
    if (std::ifstream in(path, std::ios::binary); in) {
        std::ostringstream content;
        content << in.rdbuf();
        text = content.str();
    }
    profile = ParseDeviceProfile(text, settings.DefaultDevice());
}

}  // namespace detail

namespace Device {

const DeviceProfile& Profile() { return detail::DeviceState::Current().profile; }

void SetProfile(const DeviceProfile& profile) {
    auto& state = detail::DeviceState::Current();
    state.profile = profile;
    state.renderSize.reset();
    state.fullScreen = true;
}

void SetOrientation(ScreenOrientation screen, DeviceOrientation device) {
    auto& state = detail::DeviceState::Current();
    state.profile.orientation = screen;
    state.profile.deviceOrientation = device;
}

}  // namespace Device
}  // namespace Engine
