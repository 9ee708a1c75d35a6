/*
 * Drives the look of one tile: a foreground image, an override image that takes its place, a
 * background and several effects. SetOverrideSprite and ResetButton switch between the two images,
 * and the Play methods start the effects. Image and effect references are tested before use, so a
 * tile that lacks one skips that step.
 */
#include "Scripts/MatrixGame/TileButton.h"

#include <vector>

#include "CoreModule/Scripts/Extensions/ObservableExtension.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"
#include "Engine/Tasks/FrameWaits.h"
#include "Engine/Tasks/WhenAll.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::TileButton)

namespace OrvantaGames::Core {

void TileButton::Awake() {
    _debugText = GetComponentInChildren<Engine::UI::Text>(true);
    // The tile rests in the end state of its hide animation until Setup picks a state.
    if (_hideAnimator) _hideAnimator->ResetAll(true);
}

void TileButton::Setup(Engine::Ref<Engine::Sprite> sprite, bool hide) {
    // The enabled flag of the foreground image is left alone here; after an override, ResetButton
    // is what turns it back on.
    if (_image) _image->SetSprite(std::move(sprite));
    if (_overrideImage) _overrideImage->SetEnabled(false);
    if (_hideAnimator) _hideAnimator->ResetAll(hide);
}

void TileButton::SetOverrideSprite(Engine::Ref<Engine::Sprite> sprite, Engine::Vector3 localOffset, float scale,
                                   Engine::Quaternion offsetRotation) {
    // Read before the move below, which can leave sprite empty.
    const bool has = static_cast<bool>(sprite);
    if (_overrideImage) {
        _overrideImage->SetOverrideSprite(std::move(sprite));
        auto t = _overrideImage->transform();
        t->SetLocalPosition(localOffset);
        t->SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f) * scale);
        t->SetLocalRotation(offsetRotation);
        _overrideImage->SetEnabled(has);
    }
    if (_image) _image->SetEnabled(!has);
}

void TileButton::ResetButton() {
    SetOverrideSprite({}, Engine::Vector3(0.0f, 0.0f, 0.0f), 1.0f, Engine::Quaternion::Identity());
}

void TileButton::SetBackgroundSpriteColor(Engine::Color color) {
    if (_backgroundImage) _backgroundImage->SetColor(color);
}

void TileButton::SetForegroundImageColor(Engine::Color color) {
    if (_image) _image->SetColor(color);
}

void TileButton::SetUseForegroundImage(bool use) {
    if (!_image) return;
    // Switches the object, not the enabled flag that SetOverrideSprite uses, so both have to be on
    // for the image to show.
    _image->gameObject()->SetActive(use);
    if (!use) return;
    auto color = _image->GetColor();
    // Alpha goes to 1 whatever SetForegroundImageColor gave it; the other channels are kept.
    color.a = 1.0f;
    _image->SetColor(color);
}

void TileButton::PlayConfirmAnimation() {
    if (_confirmEffect) _confirmEffect->Play(false, false, 0.0f);
}

void TileButton::PlayReservedTileAnimation() {
    // A call during playback lets the running effect go on instead of starting it over;
    // PlayConfirmAnimation has no such test.
    if (_reservedTileEffect && !_reservedTileEffect->IsPlaying()) _reservedTileEffect->Play(false, false, 0.0f);
}

void TileButton::PlayReservedFootStampAnimation() {
    if (_reservedFootStampEffect && !_reservedFootStampEffect->IsPlaying()) _reservedFootStampEffect->Play(false, false, 0.0f);
}

Engine::Task<> TileButton::PlayClearedAnimation(Engine::CancellationToken token, float delay) {
    token.ThrowIfCancellationRequested();
    // Taken before the wait: the tile may be gone by its end.
    auto cleared = _clearedEffect;
    auto smoke = _smokeEffect;
    // A token cancelled during the wait ends the task here, before the effect is shown.
    if (delay > 0.0f) co_await Engine::Delay(delay, token);
    // Needed before the play, since ResetClearedAnimation leaves this object inactive.
    if (cleared) cleared->gameObject()->SetActive(true);
    std::vector<Engine::Task<>> plays;
    if (cleared) plays.push_back(ObservableExtension::PlayAsync(cleared, token, false, false, 0.0f));
    if (smoke) plays.push_back(ObservableExtension::PlayAsync(smoke, token, false, false, 0.0f));
    co_await Engine::WhenAll(plays);
}

void TileButton::ResetClearedAnimation() {
    if (_clearedEffect) {
        _clearedEffect->ResetAll(false);
        _clearedEffect->gameObject()->SetActive(false);
    }
    // The smoke object stays active, as PlayClearedAnimation does not switch it on.
    if (_smokeEffect) _smokeEffect->ResetAll(false);
}

}  // namespace OrvantaGames::Core
