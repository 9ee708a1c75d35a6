/*
 * Picks the sprite an image shows, bounds its fill and sizes the element to that sprite.
 */
#include "Engine/UI/Image.h"

#include "Engine/Math/Mathf.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

Ref<Engine::Sprite> Image::ActiveSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

void Image::SetFillAmount(float value) { _fillAmount = Mathf::Clamp01(value); }

void Image::SetNativeSize() {
    Engine::Sprite* sprite = ActiveSprite().Get();
    auto rect = GetRectTransform();
    if (!sprite || !rect) return;
    // Under stretched anchors this is added to the anchored area's size.
    rect->SetSizeDelta(sprite->GetRect().Size());
}

}  // namespace Engine::UI
