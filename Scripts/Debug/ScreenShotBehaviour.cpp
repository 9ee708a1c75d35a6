/*
 * Turns the drawn screen into a PNG on disk when the A key goes down. Update starts a task that
 * waits for the end of the frame, then the static functions read the pixels into a temporary
 * texture, encode it and write the bytes. _isSaving links the two halves: it is set before the
 * wait and cleared on success and failure alike, so one key press cannot start a capture while
 * another is pending.
 */
#include "Scripts/Debug/ScreenShotBehaviour.h"

#include <filesystem>

#include "Engine/Core/DestroyCancellation.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/ScreenCapture.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Storage/File.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Time/Application.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::ScreenShotBehaviour)

namespace OrvantaGames::Brimwald {

void ScreenShotBehaviour::Update() {
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::A) || _isSaving) return;
    SaveScreenshotAsync(Engine::GetCancellationTokenOnDestroy(Engine::Ref<Engine::Component>(this))).Forget();
}

Engine::Task<std::string> ScreenShotBehaviour::SaveScreenshotAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // The component may be destroyed during the wait, so its members are reached after it only
    // through this handle and only when it still tests true.
    Engine::Ref<ScreenShotBehaviour> self(this);
    _isSaving = true;
    std::string path;
    // A failure is parked here instead of leaving the catch block directly, so that the flag below
    // is cleared on every path before the exception goes on.
    std::exception_ptr failure;
    try {
        co_await Engine::Yield(Engine::FramePoint::EndOfFrame, token);
        path = SaveScreenshot(self ? self->_screenShotFileName : std::string("ScreenShot"));
    } catch (const Engine::IOException&) {
        // A failed write is reported as an empty path, not as a failed task.
        path.clear();
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) self->_isSaving = false;
    if (failure) std::rethrow_exception(failure);
    co_return path;
}

std::string ScreenShotBehaviour::SaveScreenshot(const std::string& filename) {
    return SaveScreenshot(0.0f, 0.0f, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()),
                          filename);
}

std::string ScreenShotBehaviour::SaveScreenshot(float startX, float startY, float width, float height,
                                                const std::string& filename) {
    // The extension is appended to the name, so "shot" becomes "shot.png" and "shot.png" would
    // become "shot.png.png".
    const std::string path = (std::filesystem::path(Engine::Application::PersistentDataPath()) / (filename + ".png")).string();
    auto texture = CaptureScreenshot(startX, startY, width, height);
    std::vector<uint8_t> bytes;
    try {
        bytes = Engine::ScreenCapture::EncodeToPng(*texture);
    } catch (...) {
        // The texture is destroyed on this path too, so a failed encoding does not leave it
        // behind.
        Engine::Destroy(texture);
        throw;
    }
    // The encoded bytes no longer need the texture, and destroying it before the write means an
    // IOException there cannot leak it.
    Engine::Destroy(texture);
    WriteAllBytes(path, bytes);
    return path;
}

Engine::Ref<Engine::Texture> ScreenShotBehaviour::CaptureScreenshot(float startX, float startY, float width, float height) {
    // The casts drop fractions: a width of 100.9 makes a texture 100 pixels wide.
    auto texture = Engine::Texture::Create(static_cast<int32_t>(width), static_cast<int32_t>(height), "ScreenShot");
    Engine::ScreenCapture::ReadPixels(*texture, Engine::Rect(startX, startY, width, height), 0, 0);
    return texture;
}

void ScreenShotBehaviour::WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    Engine::File::WriteAllBytes(path, bytes);
}

std::vector<uint8_t> ScreenShotBehaviour::ReadAllBytes(const std::string& path) { return Engine::File::ReadAllBytes(path); }

void ScreenShotBehaviour::WriteAllLines(const std::string& path, const std::vector<std::string>& lines) {
    Engine::File::WriteAllLines(path, lines);
}

}  // namespace OrvantaGames::Brimwald
