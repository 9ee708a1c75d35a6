/*
 * Builds share requests for the platform's sheet and turns the rendered frame into PNG files or
 * textures. The sharing and screenshot coroutines check the token, wait for a set point in the
 * frame and then do their work in one go. CaptureScreen is the one place that reads the screen,
 * and its copy goes on to SaveInDataFolder, ToTexture or the PNG writer. ShareTextAsync and
 * ShareImage shorten their text with CutShareMessage, and the sheet's result is ignored
 * throughout.
 */
#include "CoreModule/Scripts/System/SharingSystem.h"

#include <algorithm>
#include <filesystem>

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "Engine/Core/Exception.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Device/Screen.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/PngWriter.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Time/Application.h"
#include "Engine/Services/ShareSheet.h"
#include "Engine/Tasks/FrameWaits.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::SharingSystem)

namespace OrvantaGames::Core {

namespace {

// The length in bytes of the UTF-8 sequence that starts with lead, and its UTF-16 units;
// a byte that starts no valid sequence counts as one unit of its own.
struct Utf8Char {
    std::size_t bytes;
    int32_t units;
};

// Sizes the character at the given offset, which must lie inside the text. Two-byte "é" (C3 A9)
// gives {2, 1}; a four-byte emoji such as F0 9F 98 80 gives {4, 2}, as UTF-16 needs a surrogate
// pair for it.
Utf8Char NextChar(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC2 && lead < 0xE0) length = 2;
    // A sequence cut off by the end of the text is counted byte by byte, so the scan does not step
    // past the end.
    if (length == 1 || at + length > text.size()) return {1, 1};
    for (std::size_t i = 1; i < length; ++i) {
        // Continuation bytes have the form 10xxxxxx. With C3 41 the second byte fails, so C3
        // counts alone and 41 is read next as "A".
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return {1, 1};
    }
    return {length, length == 4 ? 2 : 1};
}

}  // namespace

std::string SharingSystem::CutShareMessage(std::string_view message) {
    std::size_t at = 0;
    int32_t units = 0;
    while (at < message.size()) {
        const auto c = NextChar(message, at);
        // Tested before the character is added: at 139 units an emoji of two would make 141, so it
        // is left out, while a one-unit letter still fits and makes 140.
        if (units + c.units > ShareMessageLengthMax) break;
        units += c.units;
        at += c.bytes;
    }
    // The limit is counted in UTF-16 units but the text is cut in bytes, which is why the loop
    // keeps both counts.
    return std::string(message.substr(0, at));
}

Engine::Task<> SharingSystem::SetupAsync(Engine::CancellationToken token) {
    if (token.IsCancellationRequested()) return Engine::Task<>::FromCanceled(token);
    return Engine::Task<>::CompletedTask();
}

// The strings are taken by value because the coroutine goes on after the call has returned, when a
// caller's temporary would be gone.
Engine::Task<> SharingSystem::ShareTextAsync(Engine::CancellationToken token, std::string shareMessage,
                                             std::string subjectMessage, std::string setUrl) {
    token.ThrowIfCancellationRequested();
    co_await ShareAsync(std::move(subjectMessage), CutShareMessage(shareMessage), std::move(setUrl), token);
}

Engine::Task<> SharingSystem::ShareAsync(std::string subject, std::string message, std::string url,
                                         Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    co_await Engine::Yield(Engine::FramePoint::LastPostLateUpdate, token);
    Engine::Services::ShareRequest request;
    if (!Extensions::IsNullOrEmpty(std::string_view(subject))) request.SetSubject(subject);
    if (!Extensions::IsNullOrEmpty(std::string_view(message))) request.SetText(message);
    if (!Extensions::IsNullOrEmpty(std::string_view(url))) request.SetUrl(url);
    Engine::Services::Share().Open(std::move(request), [](Engine::Services::ShareResult, const std::string&) {});
}

namespace {

// The pixels of the screen as last drawn, in [x, x + width) x [y, y + height) from the
// bottom-left corner, clipped to the screen. Draws a frame first when no frame was drawn in
// this one (the pipeline not attached to the loop).
Engine::FrameBuffer CaptureScreen(int32_t x, int32_t y, int32_t width, int32_t height) {
    if (!Engine::RenderPipeline::IsAttached()) Engine::RenderPipeline::Render();
    const Engine::FrameBuffer& screen = Engine::RenderPipeline::Frame();
    // x0 lies between 0 and the screen width and is the lower bound for x1, so the picture's size
    // cannot be negative. On a screen 1000 wide, x = 900 with width 200 gives 900 to 1000, 100
    // columns; x = 1200 gives 1000 to 1000, none.
    const int32_t x0 = std::clamp(x, 0, screen.Width());
    const int32_t y0 = std::clamp(y, 0, screen.Height());
    // A negative width counts as 0. The sum uses the unclipped x, so the part left of the screen
    // is lost and not shifted: x = -50 with width 200 ends at 150.
    const int32_t x1 = std::clamp(x + std::max(width, 0), x0, screen.Width());
    const int32_t y1 = std::clamp(y + std::max(height, 0), y0, screen.Height());
    Engine::FrameBuffer picture(x1 - x0, y1 - y0);
    for (int32_t row = y0; row < y1; ++row) {
        for (int32_t column = x0; column < x1; ++column) {
            Engine::Color c = screen.GetPixel(column, row);
            c.a = 1.0f;  // the picture is RGB
            picture.SetPixel(column - x0, row - y0, c);
        }
    }
    return picture;
}

Engine::FrameBuffer CaptureWholeScreen() {
    return CaptureScreen(0, 0, Engine::Screen::Width(), Engine::Screen::Height());
}

// Position and size are rounded separately, so the far edge is the rounded start plus the rounded
// size: x = 10.4 with width 20.4 covers 10 to 30, not 31.
Engine::FrameBuffer CaptureRect(Engine::Vector2 startPosition, float widthPx, float heightPx) {
    return CaptureScreen(Engine::Mathf::RoundToInt(startPosition.x), Engine::Mathf::RoundToInt(startPosition.y),
                         Engine::Mathf::RoundToInt(widthPx), Engine::Mathf::RoundToInt(heightPx));
}

Engine::Ref<Engine::Texture> ToTexture(const Engine::FrameBuffer& picture) {
    auto texture = Engine::Texture::Create(picture.Width(), picture.Height(), "ScreenShot");
    for (int32_t y = 0; y < picture.Height(); ++y) {
        for (int32_t x = 0; x < picture.Width(); ++x) texture->SetPixel(x, y, picture.GetPixel(x, y));
    }
    return texture;
}

// Writes the picture as "<name>.png" in the data folder; the path, or the empty string when
// the file cannot be written (the failure is reported on the exception channel).
std::string SaveInDataFolder(const Engine::FrameBuffer& picture, const std::string& saveFileName) {
    // The extension is added, not replaced: "shot.png" becomes "shot.png.png".
    const auto path = std::filesystem::path(Engine::Application::PersistentDataPath()) / (saveFileName + ".png");
    try {
        Engine::PngWriter::Write(picture, path);
    } catch (const Engine::IOException&) {
        // Must run inside the handler, while the exception is still the current one. Only
        // IOException becomes the empty path; other exceptions go on to the calling coroutine.
        Engine::Debug::LogCurrentException();
        return std::string();
    }
    return path.string();
}

}  // namespace

Engine::Task<std::string> SharingSystem::SaveScreenshotAsync(Engine::CancellationToken token, std::string saveFileName) {
    token.ThrowIfCancellationRequested();
    // The token can end the wait, but it is not looked at afterwards: once the frame has ended,
    // capture and writing run through.
    co_await Engine::Yield(Engine::FramePoint::EndOfFrame, token);
    co_return SaveInDataFolder(CaptureWholeScreen(), saveFileName);
}

Engine::Task<std::string> SharingSystem::SaveScreenshotAsync(Engine::CancellationToken token, Engine::Vector2 startPosition,
                                                             float widthPx, float heightPx, std::string saveFileName) {
    token.ThrowIfCancellationRequested();
    co_await Engine::Yield(Engine::FramePoint::EndOfFrame, token);
    co_return SaveInDataFolder(CaptureRect(startPosition, widthPx, heightPx), saveFileName);
}

Engine::Task<Engine::Ref<Engine::Texture>> SharingSystem::CaptureScreenShotAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    co_await Engine::Yield(Engine::FramePoint::EndOfFrame, token);
    co_return ToTexture(CaptureWholeScreen());
}

Engine::Task<Engine::Ref<Engine::Texture>> SharingSystem::CaptureScreenShotAsync(Engine::CancellationToken token,
                                                                                 Engine::Vector2 startPosition,
                                                                                 float widthPx, float heightPx) {
    token.ThrowIfCancellationRequested();
    co_await Engine::Yield(Engine::FramePoint::EndOfFrame, token);
    co_return ToTexture(CaptureRect(startPosition, widthPx, heightPx));
}

Engine::Task<> SharingSystem::SaveScreenshotAndShareAsync(Engine::CancellationToken token, std::string shareMessage,
                                                          std::string saveFileName) {
    token.ThrowIfCancellationRequested();
    co_await Engine::Yield(Engine::FramePoint::EndOfFrame, token);
    const std::string path = SaveInDataFolder(CaptureWholeScreen(), saveFileName);
    // An empty path means the write failed and was already reported, so no sheet is opened.
    if (!path.empty()) ShareImage(path, shareMessage);
}

void SharingSystem::ShareImage(const std::string& shareFilePath, const std::string& shareMessage) {
    std::error_code ec;
    // The error_code form does not throw on a file system error; a path that cannot be checked
    // counts as missing.
    if (!std::filesystem::exists(shareFilePath, ec)) return;
    Engine::Services::ShareRequest request;
    const std::string text = CutShareMessage(shareMessage);
    if (!Extensions::IsNullOrEmpty(std::string_view(text))) request.SetText(text);
    request.AddFile(shareFilePath);
    Engine::Services::Share().Open(std::move(request), [](Engine::Services::ShareResult, const std::string&) {});
}

Engine::Task<> SharingSystem::ShareScreenshotAsync(std::string subject, std::string message, std::string url,
                                                   Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    co_await Engine::Yield(Engine::FramePoint::LastPostLateUpdate, token);
    const auto path = std::filesystem::path(Engine::Application::TemporaryCachePath()) / "shared img.png";
    // Not caught here, so a failed write ends the task before a sheet is opened, unlike in
    // SaveInDataFolder.
    Engine::PngWriter::Write(CaptureWholeScreen(), path);
    Engine::Services::ShareRequest request;
    if (!Extensions::IsNullOrEmpty(std::string_view(subject))) request.SetSubject(subject);
    if (!Extensions::IsNullOrEmpty(std::string_view(message))) request.SetText(message);
    if (!Extensions::IsNullOrEmpty(std::string_view(url))) request.SetUrl(url);
    request.AddFile(path.string());
    Engine::Services::Share().Open(std::move(request), [](Engine::Services::ShareResult, const std::string&) {});
}

}  // namespace OrvantaGames::Core
