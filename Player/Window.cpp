#include "Player/Window.h"

#include <cstdio>

#if BRIMWALD_HAS_SDL
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/RenderPipeline.h"
#endif

namespace OrvantaGames::Brimwald::Player {

#if BRIMWALD_HAS_SDL

namespace {

constexpr int InitialWidth = 540;
constexpr int InitialHeight = 960;
constexpr uint32_t FrameMilliseconds = 1000 / 60;

// Plays what the engine's mixer mixed on SDL's audio device: after each frame the frame's
// samples are queued (32-bit floats, the device's rate and channel count, which the mixer is
// set to). When the device lags so far that more than MaxQueuedSeconds wait, a frame's samples
// are dropped rather than let the delay grow. Without an audio device the game runs silent
// and the mixer keeps mixing in memory.
class SdlAudioOutput {
public:
    static constexpr float MaxQueuedSeconds = 0.15f;

    ~SdlAudioOutput() { Close(); }

    void Close() {
        if (_device != 0) SDL_CloseAudioDevice(_device);
        if (_initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _device = 0;
        _initialised = false;
    }

    void Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "brimwald: no sound (SDL audio: %s)\n", SDL_GetError());
            return;
        }
        _initialised = true;
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        _device = SDL_OpenAudioDevice(nullptr, 0, &want, &_have,
                                      SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        if (_device == 0) {
            std::fprintf(stderr, "brimwald: no sound (no audio device: %s)\n", SDL_GetError());
            return;
        }
        SDL_PauseAudioDevice(_device, 0);
    }

    void Feed() {
        if (_device == 0) return;
        auto& mixer = Engine::detail::AudioMixer::Current();
        if (mixer.SampleRate() != _have.freq || mixer.Channels() != _have.channels) {
            mixer.SetFormat(_have.freq, _have.channels);
            return;
        }
        const std::vector<float> samples = mixer.TakeMixed();
        if (samples.empty()) return;
        const double bytesPerSecond = static_cast<double>(_have.freq) * _have.channels * sizeof(float);
        if (SDL_GetQueuedAudioSize(_device) > static_cast<Uint32>(bytesPerSecond * MaxQueuedSeconds)) return;
        SDL_QueueAudio(_device, samples.data(), static_cast<Uint32>(samples.size() * sizeof(float)));
    }

private:
    bool _initialised = false;
    SDL_AudioDeviceID _device = 0;
    SDL_AudioSpec _have{};
};

// The SDL window: input in, frames and sound out.
class SdlWindow final : public FrameDriver {
public:
    ~SdlWindow() override {
        _audio.Close();
        if (_texture) SDL_DestroyTexture(_texture);
        if (_renderer) SDL_DestroyRenderer(_renderer);
        if (_window) SDL_DestroyWindow(_window);
        if (_initialised) SDL_Quit();
    }

    bool Open() {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail("SDL_Init");
        _initialised = true;
        _window = SDL_CreateWindow("Brimwald", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, InitialWidth,
                                   InitialHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window) return Fail("SDL_CreateWindow");
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        if (!_renderer) return Fail("SDL_CreateRenderer");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        _audio.Open();
        _nextFrame = SDL_GetTicks();
        return true;
    }

    bool BeforeFrame() override {
        // Pace frames at 60 Hz; the host's real clock measures what really passed.
        const uint32_t now = SDL_GetTicks();
        if (static_cast<int32_t>(_nextFrame - now) > 0) SDL_Delay(_nextFrame - now);
        _nextFrame = std::max(_nextFrame + FrameMilliseconds, SDL_GetTicks());

        auto* host = Engine::Host::Current();
        // A press and its release (or a move) that reach the same frame would leave the finger
        // only ended or moved, and the press would be lost: one phase of the finger a frame,
        // the rest in the frames after.
        _touchedThisFrame = false;
        if (!_pendingTouches.empty()) {
            const auto [position, phase] = _pendingTouches.front();
            _pendingTouches.erase(_pendingTouches.begin());
            host->Touch(0, position, phase);
            _touchedThisFrame = true;
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
                case SDL_QUIT: return false;
                case SDL_MOUSEBUTTONDOWN:
                    if (event.button.button == SDL_BUTTON_LEFT) {
                        _pressed = true;
                        Touch(ToScreen(event.button.x, event.button.y), Engine::TouchPhase::Began);
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (_pressed) Touch(ToScreen(event.motion.x, event.motion.y), Engine::TouchPhase::Moved);
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (event.button.button == SDL_BUTTON_LEFT && _pressed) {
                        _pressed = false;
                        Touch(ToScreen(event.button.x, event.button.y), Engine::TouchPhase::Ended);
                    }
                    break;
                case SDL_KEYDOWN:
                    if (!event.key.repeat &&
                        (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE)) {
                        host->PressBack();
                    } else if (!event.key.repeat && event.key.keysym.sym == SDLK_a) {
                        host->SetKey(Engine::KeyCode::A, true);  // the debug key of the screenshot tool
                    }
                    break;
                case SDL_KEYUP:
                    if (event.key.keysym.sym == SDLK_a) host->SetKey(Engine::KeyCode::A, false);
                    break;
                case SDL_WINDOWEVENT:
                    switch (event.window.event) {
                        case SDL_WINDOWEVENT_FOCUS_GAINED: host->SendApplicationFocus(true); break;
                        case SDL_WINDOWEVENT_FOCUS_LOST: host->SendApplicationFocus(false); break;
                        case SDL_WINDOWEVENT_MINIMIZED: host->SendApplicationPause(true); break;
                        case SDL_WINDOWEVENT_RESTORED: host->SendApplicationPause(false); break;
                        default: break;
                    }
                    break;
                default: break;
            }
        }
        return true;
    }

    void AfterFrame() override {
        _audio.Feed();
        const auto& frame = Engine::RenderPipeline::Frame();
        const int width = frame.Width();
        const int height = frame.Height();
        if (width <= 0 || height <= 0) return;
        if (!_texture || width != _textureWidth || height != _textureHeight) {
            if (_texture) SDL_DestroyTexture(_texture);
            _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, width, height);
            _textureWidth = width;
            _textureHeight = height;
            _pixels.resize(static_cast<std::size_t>(width) * height);
        }
        // The frame's first row is the bottom of the picture.
        for (int y = 0; y < height; ++y) {
            const auto* row = frame.Row(height - 1 - y);
            uint32_t* out = _pixels.data() + static_cast<std::size_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                auto channel = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
                out[x] = channel(row[x].r) | channel(row[x].g) << 8 | channel(row[x].b) << 16 | 0xff000000u;
            }
        }
        SDL_UpdateTexture(_texture, nullptr, _pixels.data(), width * 4);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        const SDL_Rect target = Fit();
        SDL_RenderCopy(_renderer, _texture, nullptr, &target);
        SDL_RenderPresent(_renderer);
    }

private:
    bool Fail(const char* what) {
        std::fprintf(stderr, "brimwald: %s failed: %s\n", what, SDL_GetError());
        return false;
    }

    // Where the frame goes in the window's drawable area, scaled to fit with its aspect kept.
    SDL_Rect Fit() const {
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(_renderer, &outW, &outH);
        const float scale = std::min(static_cast<float>(outW) / Engine::Screen::Width(),
                                     static_cast<float>(outH) / Engine::Screen::Height());
        const int w = static_cast<int>(Engine::Screen::Width() * scale);
        const int h = static_cast<int>(Engine::Screen::Height() * scale);
        return SDL_Rect{(outW - w) / 2, (outH - h) / 2, w, h};
    }

    // A window point (logical pixels from the top-left) as a screen point of the game
    // (pixels from the bottom-left).
    // Feeds touch 0 now, or after what waits when the finger already had a phase this frame;
    // moves that wait in a row are taken as the last of them.
    void Touch(Engine::Vector2 position, Engine::TouchPhase phase) {
        if (!_touchedThisFrame && _pendingTouches.empty()) {
            Engine::Host::Current()->Touch(0, position, phase);
            _touchedThisFrame = true;
            return;
        }
        if (phase == Engine::TouchPhase::Moved && !_pendingTouches.empty() &&
            _pendingTouches.back().second == Engine::TouchPhase::Moved) {
            _pendingTouches.back().first = position;
            return;
        }
        _pendingTouches.emplace_back(position, phase);
    }

    Engine::Vector2 ToScreen(int x, int y) const {
        int winW = 0, winH = 0, outW = 0, outH = 0;
        SDL_GetWindowSize(_window, &winW, &winH);
        SDL_GetRendererOutputSize(_renderer, &outW, &outH);
        const float px = winW > 0 ? static_cast<float>(x) * outW / winW : 0.0f;
        const float py = winH > 0 ? static_cast<float>(y) * outH / winH : 0.0f;
        const SDL_Rect fit = Fit();
        const float scale = fit.w > 0 ? static_cast<float>(Engine::Screen::Width()) / fit.w : 1.0f;
        const float sx = (px - fit.x) * scale;
        const float sy = Engine::Screen::Height() - (py - fit.y) * scale;
        return Engine::Vector2(sx, sy);
    }

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _textureWidth = 0;
    int _textureHeight = 0;
    std::vector<uint32_t> _pixels;
    SdlAudioOutput _audio;
    bool _initialised = false;
    bool _pressed = false;
    bool _touchedThisFrame = false;
    std::vector<std::pair<Engine::Vector2, Engine::TouchPhase>> _pendingTouches;
    uint32_t _nextFrame = 0;
};

}  // namespace

bool WindowAvailable() { return true; }

int RunWindow(ScriptRunner& runner) {
    SdlWindow window;
    if (!window.Open()) return 1;
    auto result = runner.Drive(window);
    if (!result.succeeded) {
        std::fprintf(stderr, "brimwald: %s\n", result.failure.c_str());
        return 1;
    }
    return 0;
}

#else

bool WindowAvailable() { return false; }

int RunWindow(ScriptRunner&) {
    std::fprintf(stderr, "brimwald: this build has no window (SDL2 was not found when it was built)\n");
    return 1;
}

#endif

}  // namespace OrvantaGames::Brimwald::Player
