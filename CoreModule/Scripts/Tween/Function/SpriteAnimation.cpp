/*
 * Maps a rate to a frame and shows it as the image's override sprite. Update, while playing, turns
 * the stored rate back into seconds, adds the frame's time and hands the new rate to SetRate,
 * which a tween reaches through SetCurrentRate as well. _rate is thus the only record of progress,
 * and whoever sets it last decides where playback goes on.
 */
#include "CoreModule/Scripts/Tween/Function/SpriteAnimation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Time/Application.h"
#include "Engine/Time/Time.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::SpriteAnimation)

namespace OrvantaGames::Core {

namespace {
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
}

void SpriteAnimation::DescribeFields(Engine::FieldTable<SpriteAnimation>& t) {
    t.Field("_targetImage", &SpriteAnimation::_targetImage);
    t.Field("_frameRate", &SpriteAnimation::_frameRate);
    t.Field("_loop", &SpriteAnimation::_loop);
    t.Field("_applyNativeSize", &SpriteAnimation::_applyNativeSize);
    t.Field("_sprites", &SpriteAnimation::_sprites);
}

float SpriteAnimation::Duration() const {
    if (_frameRate <= 0) return 0.0f;
    return static_cast<float>(_sprites.size()) / static_cast<float>(_frameRate);
}

void SpriteAnimation::Awake() {
    if (!_targetImage) _targetImage = GetComponent<Engine::UI::Image>();
}

void SpriteAnimation::Play() {
    _playing = true;
    SetRate(0.0f);
}

void SpriteAnimation::Stop() {
    _playing = false;
    SetRate(0.0f);
}

void SpriteAnimation::Update() {
    if (!Engine::Application::IsPlaying() || !_playing) return;
    float duration = Duration();
    if (duration <= kEpsilon) return;
    // Example: 8 frames at 4 per second last 2 s; from rate 0.5, a delta of 0.25 gives t = 1.25
    // and rate 0.625, frame 5. When looping, t may pass the duration, as SetRate wraps it.
    float t = Engine::Time::UnscaledDeltaTime() * _timeScale + _rate * duration;
    if (_loop || t < duration) {
        SetRate(t / duration);
    } else {
        _playing = false;
        SetRate(1.0f);
    }
}

void SpriteAnimation::SetRate(float rate) {
    // Without a positive frame rate there is no timing to follow: nothing animates.
    if (_frameRate <= 0) return;
    const auto n = static_cast<int32_t>(_sprites.size());
    if (static_cast<float>(n) / static_cast<float>(_frameRate) < kEpsilon) return;
    // Looping wraps a rate of 1 to 0, the first frame; otherwise it stays 1.
    float position = _loop ? std::fmod(rate, 1.0f) : Engine::Mathf::Clamp01(rate);
    _rate = position;
    // Rate 1 would give index n, one past the end, hence the cap at n - 1.
    int32_t index = std::min(n - 1, static_cast<int32_t>(std::trunc(position * static_cast<float>(n))));
    if (index < 0) return;
    // An empty slot shows the nearest earlier sprite; with none before it, the image stays as it
    // is.
    while (!_sprites[static_cast<std::size_t>(index)]) {
        if (--index < 0) return;
    }
    if (auto* image = _targetImage.Get()) {
        image->SetOverrideSprite(_sprites[static_cast<std::size_t>(index)]);
        if (_applyNativeSize) image->SetNativeSize();
    }
}

}  // namespace OrvantaGames::Core
