/*
 * Turns pointer events into clicks, long presses and press notices while keeping one press at a
 * time across buttons. OnPointerDown takes the shared press and the UI pointer slot and starts the
 * long-press timer. From there the press ends through release and click, through the timer, or
 * through exit, drag or disable. Two pieces of state must stay in step: the shared pressed id, and
 * this button's _pointerId, which outlives the shared one between release and click.
 */
#include "CoreModule/Scripts/UI/OrvantaButton.h"

#include <memory>
#include <utility>

#include "CoreModule/Scripts/Common/Singleton/PerEngineSlot.h"
#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "CoreModule/Scripts/System/SoundSystem.h"
#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "CoreModule/Scripts/UI/UISystem.h"
#include "Engine/Rx/Factories/Timer.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/UI/EventSystem.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::OrvantaButton)

namespace OrvantaGames::Core {

namespace {
// One optional id that the buttons read and write through this reference; empty means no press is
// held.
std::optional<int32_t>& PressedPointer() {
    static detail::PerEngineSlot<std::optional<int32_t>> slot;
    return slot.Get();
}

bool AlwaysTrue() { return true; }
}  // namespace

void OrvantaButton::Callback::Call() const {
    if (Every) Every();
    if (Once) Once();
}

void OrvantaButton::Callback::Dispose() {
    Every = nullptr;
    Once = nullptr;
}

// An empty condition function counts as false, so a new button needs one that passes.
OrvantaButton::OrvantaButton() : _conditionFunc(&AlwaysTrue) {}

void OrvantaButton::DescribeFields(Engine::FieldTable<OrvantaButton>& t) {
    t.Field("_beginTapSeIndex", &OrvantaButton::_beginTapSeIndex);
    t.Field("_tapSeIndex", &OrvantaButton::_tapSeIndex);
    t.Field("_longTapSeIndex", &OrvantaButton::_longTapSeIndex);
    t.Field("_button", &OrvantaButton::_button);
    t.Field("_defaultImage", &OrvantaButton::_defaultImage);
    t.Field("_beginTapAnimation", &OrvantaButton::_beginTapAnimation);
    t.Field("_tappedAnimation", &OrvantaButton::_tappedAnimation);
    t.Field("_text", &OrvantaButton::_text);
    t.Field("_overrideObject", &OrvantaButton::_overrideObject);
}

std::optional<int32_t> OrvantaButton::CurrentPointerId() { return PressedPointer(); }

// ---- setters

void OrvantaButton::SetText(std::string text) {
    if (_text) _text->SetText(std::move(text));
}

void OrvantaButton::SetOverrideObjectActive(bool active) { Extensions::TryChangeActive(_overrideObject, active); }

void OrvantaButton::SetDefaultSprite(Engine::Ref<Engine::Sprite> sprite) {
    if (_defaultImage) _defaultImage->SetSprite(std::move(sprite));
}

void OrvantaButton::SetDefaultOverwriteSprite(Engine::Ref<Engine::Sprite> sprite) {
    if (_defaultImage) _defaultImage->SetOverrideSprite(std::move(sprite));
}

void OrvantaButton::SetEnableButton(bool enable) {
    if (_button) _button->SetEnabled(enable);
}

void OrvantaButton::SetInteractive(bool interactive) {
    if (_button) _button->SetInteractable(interactive);
}

void OrvantaButton::SetConditions(std::vector<std::function<bool()>> conditions) {
    // The callbacks run anew at each check (press, long press and click), in list order up to the
    // first that fails.
    _conditionFunc = [conditions = std::move(conditions)] {
        for (const auto& condition : conditions) {
            if (!condition || !condition()) return false;
        }
        return true;
    };
}

// ---- actions

void OrvantaButton::SimulateClick() {
    // If another button holds the press, the down call is refused, and the up and click calls then
    // do nothing because this button follows no pointer.
    if (!IsActiveAndEnabled() || _pointerId.has_value()) return;
    const Engine::UI::PointerEventData eventData = Engine::UI::EventSystem::NewPointerEvent(SimulatedPointerId);
    OnPointerDown(eventData);
    OnPointerUp(eventData);
    OnPointerClick(eventData);
}

void OrvantaButton::PlayBeginTapAppealAnimation() {
    if (_beginTapAnimation) _beginTapAnimation->Play(false, false, 0.0f);
}

void OrvantaButton::PlayTappedAppealAnimation() {
    if (_tappedAnimation) _tappedAnimation->Play(false, false, 0.0f);
}

void OrvantaButton::ResetAppealAnimation() {
    if (!_beginTapAnimation) return;
    if (_beginTapAnimation->IsPlaying()) _beginTapAnimation->Play(true, false, 0.0f);
    else _beginTapAnimation->ResetAll(false);
}

void OrvantaButton::PlaySe(int32_t index) {
    // A negative index, the default of the sound fields, means no sound.
    if (index < 0) return;
    if (auto sound = SoundSystem::Instance()) (void)sound->PlaySe(index);
}

// ---- pointer events

void OrvantaButton::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    if (!Condition()) return;
    if (PressedPointer().has_value()) return;
    auto ui = UISystem::Instance();
    // The slot is reserved last, so a press refused by the earlier checks never occupies it.
    if (!ui || !ui->ReservePointer(eventData.pointerId)) return;
    PressedPointer() = eventData.pointerId;
    _pointerId = eventData.pointerId;
    // Kept because the timer callback brings no pointer event of its own.
    _pressEvent = eventData;
    CancelLongPress();
    Engine::Ref<OrvantaButton> self(this);
    _longPressTimerDisposable = Engine::Rx::TimerUnscaled(LONG_PRESS_TIME_THRESHOLD).Subscribe([self](int64_t) {
        if (self) self->OnLongPress();
    });
    _onPressDownSubject.OnNext(eventData);
    PlayBeginTapAppealAnimation();
    PlaySe(_beginTapSeIndex);
}

void OrvantaButton::OnLongPress() {
    const auto& pressed = PressedPointer();
    // The condition and enabled flag are checked again since they may have changed while the
    // button was held.
    if (ButtonEnabled() && pressed.has_value() && _pointerId.has_value() && *pressed == *_pointerId && Condition()) {
        _onLongPressDownSubject.OnNext(_pressEvent);
        PlaySe(_longTapSeIndex);
    }
    // Runs even when nothing was emitted. It clears _pointerId, so the later release and click no
    // longer match and no click follows.
    CancelClick();
    CancelLongPress();
}

// Stops following the pointer and frees the shared press and UI slot if they are still held under
// that id. Returns true only when it freed them, which OnPointerUp relies on; a repeated call does
// nothing.
bool OrvantaButton::CancelClick() {
    if (!_pointerId.has_value()) return false;
    const int32_t followed = *_pointerId;
    _pointerId.reset();
    auto& pressed = PressedPointer();
    if (!pressed.has_value() || *pressed != followed) return false;
    if (auto ui = UISystem::Instance()) ui->CancelPointer(followed);
    pressed.reset();
    return true;
}

void OrvantaButton::CancelLongPress() {
    if (!_longPressTimerDisposable) return;
    // The field is emptied before disposal, so a nested call finds no timer. OnLongPress gets here
    // from inside the timer's own callback.
    Engine::Disposable timer = std::move(_longPressTimerDisposable);
    _longPressTimerDisposable = Engine::Disposable();
    timer.Dispose();
}

void OrvantaButton::OnPointerUp(const Engine::UI::PointerEventData& eventData) {
    if (!Follows(eventData.pointerId)) return;
    // CancelClick clears _pointerId, so it is put back for the click to match. With pointer 0,
    // release frees the shared press, _pointerId becomes 0 again, and the click with id 0 is
    // accepted.
    if (CancelClick()) _pointerId = eventData.pointerId;
    CancelLongPress();
}

void OrvantaButton::OnPointerClick(const Engine::UI::PointerEventData& eventData) {
    if (!Follows(eventData.pointerId)) return;
    // Reset before emitting, so one release yields at most one click and a subscriber may call
    // SimulateClick without being turned away for a followed pointer.
    _pointerId.reset();
    if (ButtonEnabled() && Condition()) {
        _onClickSubject.OnNext(Engine::Rx::Unit{});
        PlayTappedAppealAnimation();
        PlaySe(_tapSeIndex);
    }
}

void OrvantaButton::OnPointerExit(const Engine::UI::PointerEventData& eventData) {
    if (!Follows(eventData.pointerId)) return;
    // While the press is still held, subscribers run before it is freed and can read its id from
    // CurrentPointerId.
    _onPointerExitDownSubject.OnNext(eventData);
    CancelClick();
    CancelLongPress();
}

void OrvantaButton::OnBeginDrag(const Engine::UI::PointerEventData& eventData) {
    if (!Follows(eventData.pointerId)) return;
    CancelClick();
    CancelLongPress();
}

void OrvantaButton::OnDisable() {
    // Without this, a button disabled in mid-press would keep the shared press and block the
    // others.
    CancelClick();
    CancelLongPress();
}

void OrvantaButton::OnDestroy() {
    CancelLongPress();
    _onPressDownSubject.Dispose();
    _onClickSubject.Dispose();
    _onLongPressDownSubject.Dispose();
    // With no function set, Condition is false and further presses are refused.
    _conditionFunc = nullptr;
}

}  // namespace OrvantaGames::Core
