#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "CoreModule/Scripts/Common/Singleton/SceneRelatedBehaviour.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/Texture.h"
#include "Engine/Tasks/Task.h"

namespace OrvantaGames::Core {

// Opens the platform's share sheet with a short text, an optional subject and an optional
// link, and captures, saves and shares screenshots of the rendered frame.
class SharingSystem final : public SceneRelatedBehaviour<SharingSystem> {
    ENGINE_TYPE_NAME("OrvantaGames.Core.SharingSystem")

public:
    static constexpr const char* DefaultScreenShotFileName = "screenshot";
    // The longest shared text, in UTF-16 units.
    static constexpr int32_t ShareMessageLengthMax = 140;

    // A cancelled task when the token is already cancelled, otherwise a completed one.
    Engine::Task<> SetupAsync(Engine::CancellationToken token);

    // Cuts the message (CutShareMessage), then at the last update point of the frame opens
    // the share sheet with the text, and the subject and link when they are not empty. Ends
    // as soon as the sheet is asked for; the user's choice is ignored. A cancelled token
    // fails the task with OperationCanceledException.
    Engine::Task<> ShareTextAsync(Engine::CancellationToken token, std::string shareMessage,
                                  std::string subjectMessage = "", std::string setUrl = "");

    // The screenshot operations wait for the end of the frame and then capture the frame just
    // drawn: the whole screen, or the rectangle of widthPx x heightPx pixels from startPosition
    // (from the bottom-left corner, clipped to the screen), as opaque RGB.
    //
    // SaveScreenshotAsync writes it as "<saveFileName>.png" in the data folder (replacing an
    // earlier file) and gives the file's path; the empty string when it cannot be written (the
    // failure is reported on the exception channel).
    Engine::Task<std::string> SaveScreenshotAsync(Engine::CancellationToken token,
                                                  std::string saveFileName = DefaultScreenShotFileName);
    Engine::Task<std::string> SaveScreenshotAsync(Engine::CancellationToken token, Engine::Vector2 startPosition,
                                                  float widthPx, float heightPx,
                                                  std::string saveFileName = DefaultScreenShotFileName);
    // A new texture of the picture, owned by the engine.
    Engine::Task<Engine::Ref<Engine::Texture>> CaptureScreenShotAsync(Engine::CancellationToken token);
    Engine::Task<Engine::Ref<Engine::Texture>> CaptureScreenShotAsync(Engine::CancellationToken token,
                                                                      Engine::Vector2 startPosition, float widthPx,
                                                                      float heightPx);
    // Saves the whole screen as SaveScreenshotAsync does, then shares it with ShareImage.
    Engine::Task<> SaveScreenshotAndShareAsync(Engine::CancellationToken token, std::string shareMessage,
                                               std::string saveFileName = DefaultScreenShotFileName);
    // When the file exists, opens the share sheet with the file attached and the cut message
    // as its text (none when empty); otherwise nothing.
    void ShareImage(const std::string& shareFilePath, const std::string& shareMessage);
    void ShareTexture(const Engine::Ref<Engine::Texture>& /*texture*/, const std::string& /*shareMessage*/) {}
    void ShareUrl(const std::string& /*url*/) {}
    // The message as shared: at most ShareMessageLengthMax UTF-16 units of the UTF-8 text,
    // cut only between characters (a character outside the basic plane that would cross the
    // limit is left out whole). A shorter message is unchanged.
    static std::string CutShareMessage(std::string_view message);

private:
    Engine::Task<> ShareAsync(std::string subject, std::string message, std::string url,
                              Engine::CancellationToken token);
    // At the last update point of the frame, writes the whole screen as "shared img.png" in the
    // temporary cache folder and opens the share sheet with it attached, the subject, text and
    // link set when not empty (the text is not cut).
    Engine::Task<> ShareScreenshotAsync(std::string subject, std::string message, std::string url,
                                        Engine::CancellationToken token);
};

}  // namespace OrvantaGames::Core
