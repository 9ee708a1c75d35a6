#include "Engine/Host/Host.h"

#include <atomic>
#include <chrono>
#include <system_error>
#include <unistd.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Device/DeviceProfile.h"
#include "Engine/Input/Input.h"
#include "Engine/Random/Random.h"
#include "Engine/Time/SystemClock.h"
#include "Engine/UI/EventSystem.h"

namespace Engine {

namespace {
Host* g_host = nullptr;

int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::filesystem::path MakeTemporaryFolder() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        auto path = base / ("brimwald-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code ec;
        if (std::filesystem::create_directories(path, ec)) return path;
    }
    throw std::runtime_error("cannot create a temporary data folder");
}
}  // namespace

Host::Host(HostOptions options) : _options(std::move(options)) {
    if (_options.dataFolder.empty()) {
        _options.dataFolder = MakeTemporaryFolder();
        _ownsDataFolder = true;
    } else {
        std::filesystem::create_directories(_options.dataFolder);
    }
    auto cache = _options.dataFolder / "cache";
    std::filesystem::create_directories(cache);

    _runtime = std::make_unique<detail::Runtime>();
    _runtime->contentFolder = _options.contentFolder.string();
    _runtime->dataFolder = _options.dataFolder.string();
    _runtime->cacheFolder = cache.string();
    Random::InitState(_options.seed);
    if (_options.device) Device::SetProfile(*_options.device);
    UI::EventSystem::AttachToInput();

    _startWallClock = _options.realClock
                          ? std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count()
                          : _options.wallClockUnixMilliseconds;
    _startSteadyNanoseconds = _lastSteadyNanoseconds = SteadyNanoseconds();
    g_host = this;
}

Host::~Host() {
    _runtime.reset();
    if (g_host == this) g_host = nullptr;
    if (_ownsDataFolder) {
        std::error_code ec;
        std::filesystem::remove_all(_options.dataFolder, ec);
    }
}

Host* Host::Current() noexcept { return g_host; }

void Host::SendApplicationPause(bool paused) { _runtime->SendApplicationPause(paused); }

void Host::SendApplicationFocus(bool focused) { _runtime->SendApplicationFocus(focused); }

void Host::Step() {
    if (!_options.realClock) {
        Step(_options.fixedDeltaTime);
        return;
    }
    int64_t now = SteadyNanoseconds();
    float delta = static_cast<float>(static_cast<double>(now - _lastSteadyNanoseconds) * 1e-9);
    _lastSteadyNanoseconds = now;
    Step(delta);
}

void Host::Step(float unscaledDelta) {
    if (unscaledDelta < 0.0f) unscaledDelta = 0.0f;
    if (_options.realClock) {
        _realtime = static_cast<double>(SteadyNanoseconds() - _startSteadyNanoseconds) * 1e-9;
    } else {
        _realtime += unscaledDelta;
    }
    _runtime->RunFrame(unscaledDelta, _realtime);
}

void Host::RunFrames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) Step();
}

bool Host::RunUntil(const std::function<bool()>& predicate, int32_t maxFrames) {
    for (int32_t i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        Step();
    }
    return predicate();
}

void Host::Tap(Vector2 screenPosition, int32_t fingerId) { Input::InjectTap(screenPosition, fingerId); }

void Host::Touch(int32_t fingerId, Vector2 screenPosition, TouchPhase phase) {
    Input::InjectTouch(fingerId, screenPosition, phase);
}

void Host::PressBack() { Input::InjectBackPress(); }

void Host::PressKey(KeyCode key) { Input::InjectKeyPress(key); }

void Host::SetKey(KeyCode key, bool down) { Input::InjectKey(key, down); }

int64_t Host::WallClockUnixMilliseconds() const {
    return _startWallClock + static_cast<int64_t>(_realtime * 1000.0);
}

int64_t SystemClock::UnixMilliseconds() {
    if (g_host) return g_host->WallClockUnixMilliseconds();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace Engine
