#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/Image.h"

namespace OrvantaGames::Core {

// Flips the override sprite of a UI image through a list of frames by a rate (the position
// in the frame list, 0..1), either driven by a tween through CurrentRate or by itself after
// Play, advancing by the engine's unscaled frame delta times TimeScale. A frame rate of 0
// or less, or an empty frame list, never changes the image.
class SpriteAnimation : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.SpriteAnimation")
public:
    SpriteAnimation() = default;

    static void DescribeFields(Engine::FieldTable<SpriteAnimation>& t);

    int32_t FrameRate() const noexcept { return _frameRate; }
    float CurrentRate() const noexcept { return _rate; }
    void SetCurrentRate(float rate) { SetRate(rate); }
    // Frame count divided by frame rate, in seconds (0 for a frame rate of 0 or less).
    float Duration() const;
    float TimeScale() const noexcept { return _timeScale; }
    void SetTimeScale(float scale) noexcept { _timeScale = scale; }
    bool IsPlaying() const noexcept { return _playing; }

    // Playing on (off for Stop), then back to the first frame.
    void Play();
    void Stop();

protected:
    void Awake() override;
    void Update() override;

private:
    void SetRate(float rate);

    Engine::Ref<Engine::UI::Image> _targetImage;
    int32_t _frameRate = 30;
    bool _loop = false;
    bool _applyNativeSize = false;
    std::vector<Engine::Ref<Engine::Sprite>> _sprites;
    bool _playing = false;
    float _rate = 0.0f;
    float _timeScale = 1.0f;
};

}  // namespace OrvantaGames::Core
