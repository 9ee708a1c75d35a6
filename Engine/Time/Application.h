#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// The language the device's user has chosen in the system settings.
enum class SystemLanguage : int32_t {
    Unknown = 0,
    English = 1,
    Japanese = 2,
    French = 3,
    German = 4,
    Spanish = 5,
    Italian = 6,
    Korean = 7,
    ChineseSimplified = 8,
    ChineseTraditional = 9,
};

// Facts and requests about the running application.
class Application {
public:
    // True while an engine runs.
    static bool IsPlaying();
    // Asks the application to end; the host reports it and stops running frames.
    static void Quit();
    static bool IsQuitRequested();
    static int32_t TargetFrameRate();
    static void SetTargetFrameRate(int32_t frameRate);
    // The application's data folder (the save store lives here) and its temporary-cache folder.
    static std::string PersistentDataPath();
    static std::string TemporaryCachePath();
    // The content folder (Assets/) the engine reads scenes, templates and records from.
    static std::string ContentPath();
    // Records the address; nothing is opened on this machine. See OpenedUrls.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
    // The device's system language; Japanese until the host sets another. Needs a running engine.
    static ::Engine::SystemLanguage SystemLanguage();
    static void SetSystemLanguage(::Engine::SystemLanguage language);
};

}  // namespace Engine
