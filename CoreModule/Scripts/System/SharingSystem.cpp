#include "CoreModule/Scripts/System/SharingSystem.h"

#include <filesystem>

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "Engine/Serialization/Registration.h"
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

Utf8Char NextChar(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC2 && lead < 0xE0) length = 2;
    if (length == 1 || at + length > text.size()) return {1, 1};
    for (std::size_t i = 1; i < length; ++i) {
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
        if (units + c.units > ShareMessageLengthMax) break;
        units += c.units;
        at += c.bytes;
    }
    return std::string(message.substr(0, at));
}

Engine::Task<> SharingSystem::SetupAsync(Engine::CancellationToken token) {
    if (token.IsCancellationRequested()) return Engine::Task<>::FromCanceled(token);
    return Engine::Task<>::CompletedTask();
}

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

Engine::Task<std::string> SharingSystem::SaveScreenshotAsync(Engine::CancellationToken token, std::string /*name*/) {
    token.ThrowIfCancellationRequested();
    co_await Engine::Yield(Engine::FramePoint::EndOfFrame, token);
    co_return std::string();
}

Engine::Task<std::string> SharingSystem::SaveScreenshotAsync(Engine::CancellationToken token, Engine::Vector2,
                                                             float, float, std::string /*name*/) {
    token.ThrowIfCancellationRequested();
    co_await Engine::Yield(Engine::FramePoint::EndOfFrame, token);
    co_return std::string();
}

Engine::Task<Engine::Ref<Engine::Texture>> SharingSystem::CaptureScreenShotAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    co_await Engine::Yield(Engine::FramePoint::EndOfFrame, token);
    co_return Engine::Ref<Engine::Texture>();
}

Engine::Task<Engine::Ref<Engine::Texture>> SharingSystem::CaptureScreenShotAsync(Engine::CancellationToken token,
                                                                                 Engine::Vector2, float, float) {
    token.ThrowIfCancellationRequested();
    co_await Engine::Yield(Engine::FramePoint::EndOfFrame, token);
    co_return Engine::Ref<Engine::Texture>();
}

Engine::Task<> SharingSystem::SaveScreenshotAndShareAsync(Engine::CancellationToken token, std::string /*message*/,
                                                          std::string /*name*/) {
    token.ThrowIfCancellationRequested();
    co_await Engine::Yield(Engine::FramePoint::EndOfFrame, token);
}

void SharingSystem::ShareImage(const std::string& shareFilePath, const std::string& shareMessage) {
    std::error_code ec;
    if (!std::filesystem::exists(shareFilePath, ec)) return;
    [[maybe_unused]] auto cut = CutShareMessage(shareMessage);
}

}  // namespace OrvantaGames::Core
