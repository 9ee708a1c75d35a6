#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"

namespace Testing {

// An engine over the project's content and a data folder that outlives it, so that a test
// can stop and start again on the same save store ("the next launch"). Services are made
// from their templates, as the start-up does.
class PermanentServiceHost {
public:
    PermanentServiceHost() {
        static int counter = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name() : "test";
        for (char& c : name) {
            if (c == '/') c = '-';
        }
        _dataFolder = std::filesystem::temp_directory_path() /
                      ("orvanta-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_dataFolder);
    }
    ~PermanentServiceHost() {
        _host.reset();
        std::filesystem::remove_all(_dataFolder);
    }
    PermanentServiceHost(const PermanentServiceHost&) = delete;
    PermanentServiceHost& operator=(const PermanentServiceHost&) = delete;

    // Ends the running engine, if any, and starts a new one whose wall clock reads
    // wallClockUnixMilliseconds, on the project's content or on the given content folder.
    Engine::Host& Start(int64_t wallClockUnixMilliseconds = 1767225600000, std::filesystem::path content = {}) {
        _host.reset();
        Engine::HostOptions options;
        options.contentFolder = content.empty() ? std::filesystem::path(ORVANTA_SOURCE_DIR "/Assets") : content;
        options.dataFolder = _dataFolder;
        options.wallClockUnixMilliseconds = wallClockUnixMilliseconds;
        _host = std::make_unique<Engine::Host>(options);
        return *_host;
    }

    void Stop() { _host.reset(); }

    // Instantiates the service template at resource path "PermanentFeature/<name>".
    Engine::Ref<Engine::GameObject> Create(std::string_view name) {
        auto prototype = Engine::Resources::Load<Engine::GameObject>("PermanentFeature/" + std::string(name));
        EXPECT_TRUE(prototype) << name;
        if (!prototype) return {};
        return Engine::Instantiate(prototype);
    }

    Engine::Host& HostRef() { return *_host; }
    const std::filesystem::path& DataFolder() const { return _dataFolder; }

private:
    std::filesystem::path _dataFolder;
    std::unique_ptr<Engine::Host> _host;
};

}  // namespace Testing
