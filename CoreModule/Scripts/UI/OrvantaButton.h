#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Disposable.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RichTextLabel.h"

namespace OrvantaGames::Core {

namespace Tween {
class TweenAnimator;
}

// The button of every screen and dialog. It sits beside the toolkit's button on a UI object
// and turns the pointer events into three streams (click, press-down, long press) with
// sounds and tap animations, under two rules that hold for the whole application:
//   - only one button can be pressed at a time (one pressed pointer id shared by all buttons);
//   - a press also needs the UI pointer slot (UISystem::ReservePointer), so a button press
//     and a tap on the 3D world exclude each other. Without a UI service no press is taken.
//
// A press held for LONG_PRESS_TIME_THRESHOLD seconds of unscaled frame time becomes a long
// press and never ends in a click. Releasing, leaving the button, starting a drag or
// disabling the button cancels the press; the release already frees the shared press and the
// pointer slot, and the button follows the pointer only until the click that comes after.
// The toolkit button's enabled flag gates the click and the long press, not the press (a
// missing toolkit button counts as enabled). Main thread only.
class OrvantaButton : public Engine::Behaviour,
                      public Engine::UI::IPointerClickHandler,
                      public Engine::UI::IPointerDownHandler,
                      public Engine::UI::IPointerUpHandler,
                      public Engine::UI::IPointerExitHandler,
                      public Engine::UI::IBeginDragHandler {
    ENGINE_TYPE_NAME("OrvantaGames.Core.OrvantaButton")

public:
    // Two optional actions: Call runs Every, then Once, each when set (neither is cleared).
    class Callback {
    public:
        std::function<void()> Every;
        std::function<void()> Once;
        void Call() const;
        bool Any() const { return static_cast<bool>(Every) || static_cast<bool>(Once); }
        void Dispose();
    };

    static constexpr float LONG_PRESS_TIME_THRESHOLD = 0.666666f;
    // The pointer id of a simulated click: the smallest 32-bit value, which no real pointer uses.
    static constexpr int32_t SimulatedPointerId = INT32_MIN;

    OrvantaButton();

    static void DescribeFields(Engine::FieldTable<OrvantaButton>& t);

    // The pointer id of the press in progress on any button; none while no button is pressed.
    static std::optional<int32_t> CurrentPointerId();

    // A unit value per click.
    Engine::Rx::Observable<Engine::Rx::Unit> OnClickAsObservable() const { return _onClickSubject; }
    // One value per accepted press.
    Engine::Rx::Observable<Engine::UI::PointerEventData> OnPressDownAsObservable() const { return _onPressDownSubject; }
    // One value per long press (the press's event).
    Engine::Rx::Observable<Engine::UI::PointerEventData> OnLongPressDownAsObservable() const {
        return _onLongPressDownSubject;
    }
    // Fed when the pressing pointer leaves the button; nothing is emitted on pointer up.
    Engine::Rx::Observable<Engine::UI::PointerEventData> OnPointerUpAsObservable() const {
        return _onPointerExitDownSubject;
    }

    void SetText(std::string text);
    void SetOverrideObjectActive(bool active);
    void SetDefaultSprite(Engine::Ref<Engine::Sprite> sprite);
    void SetDefaultOverwriteSprite(Engine::Ref<Engine::Sprite> sprite);
    // The toolkit button's enabled flag (which gates click and long press).
    void SetEnableButton(bool enable);
    // The toolkit button's interactable flag.
    void SetInteractive(bool interactive);
    // Replaces the press condition by one that holds when every callback returns true; a
    // missing callback counts as false, an empty list passes.
    void SetConditions(std::vector<std::function<bool()>> conditions);

    // When the button is active and enabled and follows no pointer: a press, release and
    // click of SimulatedPointerId, under the same rules as a real press.
    void SimulateClick();
    void PlayBeginTapAppealAnimation();
    void PlayTappedAppealAnimation();
    // Plays a running begin-tap animation back to its start, or puts an idle one at its start.
    void ResetAppealAnimation();

    void OnPointerClick(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerExit(const Engine::UI::PointerEventData& eventData) override;
    void OnBeginDrag(const Engine::UI::PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Condition() const { return _conditionFunc && _conditionFunc(); }
    bool ButtonEnabled() const { return !_button || _button->Enabled(); }
    bool Follows(int32_t pointerId) const { return _pointerId.has_value() && *_pointerId == pointerId; }
    void OnLongPress();
    bool CancelClick();
    void CancelLongPress();
    static void PlaySe(int32_t index);

    int32_t _beginTapSeIndex = -1;
    int32_t _tapSeIndex = -1;
    int32_t _longTapSeIndex = -1;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Image> _defaultImage;
    Engine::Ref<Tween::TweenAnimator> _beginTapAnimation;
    Engine::Ref<Tween::TweenAnimator> _tappedAnimation;
    Engine::Ref<Engine::UI::RichTextLabel> _text;
    Engine::Ref<Engine::GameObject> _overrideObject;
    Engine::Disposable _longPressTimerDisposable;
    std::optional<int32_t> _pointerId;
    std::function<bool()> _conditionFunc;
    Engine::Rx::Subject<Engine::Rx::Unit> _onClickSubject;
    Engine::Rx::Subject<Engine::UI::PointerEventData> _onPressDownSubject;
    Engine::Rx::Subject<Engine::UI::PointerEventData> _onLongPressDownSubject;
    Engine::Rx::Subject<Engine::UI::PointerEventData> _onPointerExitDownSubject;
    Engine::UI::PointerEventData _pressEvent;  // the accepted press, for the long-press stream
};

}  // namespace OrvantaGames::Core
