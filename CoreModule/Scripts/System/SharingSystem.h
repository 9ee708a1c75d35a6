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
// link. The screenshot operations only wait for the end of the frame: nothing is captured.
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

    // Wait for the end of the frame, then give the empty string / none / nothing.
    Engine::Task<std::string> SaveScreenshotAsync(Engine::CancellationToken token,
                                                  std::string saveFileName = DefaultScreenShotFileName);
    Engine::Task<std::string> SaveScreenshotAsync(Engine::CancellationToken token, Engine::Vector2 startPosition,
                                                  float widthPx, float heightPx,
                                                  std::string saveFileName = DefaultScreenShotFileName);
    Engine::Task<Engine::Ref<Engine::Texture>> CaptureScreenShotAsync(Engine::CancellationToken token);
    Engine::Task<Engine::Ref<Engine::Texture>> CaptureScreenShotAsync(Engine::CancellationToken token,
                                                                      Engine::Vector2 startPosition, float widthPx,
                                                                      float heightPx);
    Engine::Task<> SaveScreenshotAndShareAsync(Engine::CancellationToken token, std::string shareMessage,
                                               std::string saveFileName = DefaultScreenShotFileName);

    // When the file exists the message is cut; nothing is shared.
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
};

}  // namespace OrvantaGames::Core
