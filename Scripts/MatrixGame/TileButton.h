#pragma once

#include <cstdint>
#include <utility>

#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"

namespace OrvantaGames::Core {

// One tile of a tile board: its cell, its images and effects, and the pointer events of its
// object (down, up and enter) as streams.
class TileButton final : public Engine::Behaviour,
                         public Engine::UI::IPointerDownHandler,
                         public Engine::UI::IPointerUpHandler,
                         public Engine::UI::IPointerEnterHandler {
    ENGINE_TYPE_NAME("OrvantaGames.Core.TileButton")

public:
    TileButton() = default;
    static void DescribeFields(Engine::FieldTable<TileButton>& t) {
        t.Field("_x", &TileButton::_x);
        t.Field("_y", &TileButton::_y);
        t.Field("_button", &TileButton::_button);
        t.Field("_image", &TileButton::_image);
        t.Field("_overrideImage", &TileButton::_overrideImage);
        t.Field("_backgroundImage", &TileButton::_backgroundImage);
        t.Field("_confirmEffect", &TileButton::_confirmEffect);
        t.Field("_reservedTileEffect", &TileButton::_reservedTileEffect);
        t.Field("_reservedFootStampEffect", &TileButton::_reservedFootStampEffect);
        t.Field("_clearedEffect", &TileButton::_clearedEffect);
        t.Field("_smokeEffect", &TileButton::_smokeEffect);
        t.Field("_hideAnimator", &TileButton::_hideAnimator);
    }

    void SetIndex(int32_t x, int32_t y) noexcept {
        _x = x;
        _y = y;
    }
    std::pair<int32_t, int32_t> GetIndex() const noexcept { return {_x, _y}; }

    Engine::Rx::Observable<Engine::UI::PointerEventData> OnPointerDownAsObservable() const { return _pointerDown; }
    Engine::Rx::Observable<Engine::UI::PointerEventData> OnPointerUpAsObservable() const { return _pointerUp; }
    Engine::Rx::Observable<Engine::UI::PointerEventData> OnPointerEnterAsObservable() const { return _pointerEnter; }

    // Shows the sprite on the foreground image (the override image off) and puts the hide
    // animation in its end state when hide, in its start state otherwise.
    void Setup(Engine::Ref<Engine::Sprite> sprite, bool hide);
    // The override image takes the sprite and the placement; it is on, and the foreground
    // image off, exactly when a sprite is given.
    void SetOverrideSprite(Engine::Ref<Engine::Sprite> sprite, Engine::Vector3 localOffset, float scale,
                           Engine::Quaternion offsetRotation);
    // No override sprite, no offset, scale 1, no rotation.
    void ResetButton();
    void SetBackgroundSpriteColor(Engine::Color color);
    void SetForegroundImageColor(Engine::Color color);
    // Shows or hides the foreground image's object; a shown one is made fully opaque.
    void SetUseForegroundImage(bool use);
    void PlayConfirmAnimation();
    // Each plays unless it is already playing.
    void PlayReservedTileAnimation();
    void PlayReservedFootStampAnimation();
    // After delay seconds of scaled time (when above 0), shows the cleared effect and plays it
    // together with the smoke effect until both have ended.
    Engine::Task<> PlayClearedAnimation(Engine::CancellationToken token, float delay);
    void ResetClearedAnimation();

    const Engine::Ref<Engine::UI::Text>& DebugText() const noexcept { return _debugText; }

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override { _pointerDown.OnNext(eventData); }
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override { _pointerUp.OnNext(eventData); }
    void OnPointerEnter(const Engine::UI::PointerEventData& eventData) override { _pointerEnter.OnNext(eventData); }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Text> _debugText;
    int32_t _x = 0;
    int32_t _y = 0;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Image> _image;
    Engine::Ref<Engine::UI::Image> _overrideImage;
    Engine::Ref<Engine::UI::Image> _backgroundImage;
    Engine::Ref<Tween::TweenAnimator> _confirmEffect;
    Engine::Ref<Tween::TweenAnimator> _reservedTileEffect;
    Engine::Ref<Tween::TweenAnimator> _reservedFootStampEffect;
    Engine::Ref<Tween::TweenAnimator> _clearedEffect;
    Engine::Ref<Tween::TweenAnimator> _smokeEffect;
    Engine::Ref<Tween::TweenAnimator> _hideAnimator;

    Engine::Rx::Subject<Engine::UI::PointerEventData> _pointerDown;
    Engine::Rx::Subject<Engine::UI::PointerEventData> _pointerUp;
    Engine::Rx::Subject<Engine::UI::PointerEventData> _pointerEnter;
};

}  // namespace OrvantaGames::Core
