#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Texture.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Brimwald {

// A debugging aid: on a scene object it saves a PNG picture of the whole screen as
// "<_screenShotFileName>.png" in the persistent data folder each time the A key goes down
// (holding the key saves once; a press during a capture is ignored). Every capture replaces
// the same file. Nothing in the game places or calls it.
class ScreenShotBehaviour final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.ScreenShotBehaviour")

public:
    ScreenShotBehaviour() = default;
    static void DescribeFields(Engine::FieldTable<ScreenShotBehaviour>& t) {
        t.Field("_screenShotFileName", &ScreenShotBehaviour::_screenShotFileName);
    }

    bool IsSaving() const noexcept { return _isSaving; }

    // Waits for the end of the frame (after it is drawn) and saves the picture; gives the
    // file's path, or the empty string when it could not be written (an IOException). Other
    // failures, cancellation included, fail the task. IsSaving holds meanwhile.
    Engine::Task<std::string> SaveScreenshotAsync(Engine::CancellationToken token);

    // The whole screen, saved under the file name (without extension); gives the path.
    static std::string SaveScreenshot(const std::string& filename);
    // The rectangle of the screen, encoded as PNG and written to the persistent data folder
    // as filename + ".png", replacing an earlier file; gives the path. IOException when the
    // file cannot be written.
    static std::string SaveScreenshot(float startX, float startY, float width, float height, const std::string& filename);
    // A new texture of (int) width x (int) height holding the screen's pixels of that
    // rectangle (opaque), its corner at (0, 0) of the texture.
    static Engine::Ref<Engine::Texture> CaptureScreenshot(float startX, float startY, float width, float height);

    static void WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> ReadAllBytes(const std::string& path);
    static void WriteAllLines(const std::string& path, const std::vector<std::string>& lines);

protected:
    void Update() override;

private:
    std::string _screenShotFileName = "ScreenShot";
    bool _isSaving = false;
};

}  // namespace OrvantaGames::Brimwald
