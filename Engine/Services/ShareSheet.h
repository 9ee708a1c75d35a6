#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Runtime.h"

namespace Engine::Services {

// What is handed to the share sheet; a part that was never set stays none.
struct ShareRequest {
    std::optional<std::string> subject;
    std::optional<std::string> text;
    std::optional<std::string> url;
    std::vector<std::string> files;  // paths of attached files

    ShareRequest& SetSubject(std::string value) { subject = std::move(value); return *this; }
    ShareRequest& SetText(std::string value) { text = std::move(value); return *this; }
    ShareRequest& SetUrl(std::string value) { url = std::move(value); return *this; }
    ShareRequest& AddFile(std::string path) { files.push_back(std::move(path)); return *this; }
};

enum class ShareResult : int32_t { Unknown = 0, Shared = 1, NotShared = 2 };

// The simulated share sheet of one engine: records every request it is opened with and
// answers the result handler on the main thread, in the EarlyUpdate phase of a later
// frame, with the host's scripted result and target. Nothing leaves the machine.
class ShareSheet : public detail::RuntimeService {
public:
    using ResultHandler = std::function<void(ShareResult, const std::string& target)>;

    struct Script {
        ShareResult result = ShareResult::Shared;
        std::string target = "simulated.target";
        int32_t delayFrames = 1;
    };

    struct Opened {
        ShareRequest request;
        int32_t frame;
    };

    void Open(ShareRequest request, ResultHandler onResult = nullptr);

    Script& Scripted() noexcept { return _script; }
    const std::vector<Opened>& Requests() const noexcept { return _opened; }

private:
    Script _script;
    std::vector<Opened> _opened;
};

// The share sheet of the running engine.
ShareSheet& Share();

}  // namespace Engine::Services
