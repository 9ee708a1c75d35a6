/*
 * Splits a number into decimal digits and puts a sprite for each into the images of the one group
 * that fits its length. SetSpriteData supplies the sprites, and SetNumber picks the group and
 * feeds Show digit by digit. Sprites must be present before SetNumber runs, because setting them
 * later does not redraw.
 */
#include "CoreModule/Scripts/UI/ImageNumber.h"

#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::ImageNumber)

namespace OrvantaGames::Core {

void ImageNumber::SetSpriteData(const std::vector<Engine::Ref<Engine::Sprite>>& sprites) {
    if (!_numberSprites.empty()) return;
    _numberSprites = sprites;
}

void ImageNumber::Show(const Engine::Ref<Engine::UI::Image>& image, int64_t digit) const {
    if (!image) return;
    Engine::Ref<Engine::Sprite> sprite;
    // The range check keeps a short sprite list from being read past its end.
    if (digit >= 0 && digit < static_cast<int64_t>(_numberSprites.size())) sprite = _numberSprites[static_cast<std::size_t>(digit)];
    image->SetSprite(sprite);
    image->SetEnabled(static_cast<bool>(sprite));
}

void ImageNumber::SetNumber(int64_t number) {
    if (number > 9999 || number < 0) return;
    _currentNumber = number;
    // One digit has a single image instead of a list, so it is handled apart.
    if (number < 10) {
        Extensions::TryChangeActive(_onesPlaceObj, true);
        Extensions::TryChangeActive(_tensPlaceObj, false);
        Extensions::TryChangeActive(_onehundredsPlaceObj, false);
        Extensions::TryChangeActive(_onethousandsPlaceObj, false);
        Show(_onesPlaceImage, number);
        return;
    }
    Extensions::TryChangeActive(_onethousandsPlaceObj, number > 999);
    Extensions::TryChangeActive(_onehundredsPlaceObj, number >= 100 && number <= 999);
    // Number is at least 10 here, so below 100 means two digits.
    Extensions::TryChangeActive(_tensPlaceObj, number < 100);
    Extensions::TryChangeActive(_onesPlaceObj, false);
    const auto& images = number >= 1000 ? _onethousandsPlaceImages : number < 100 ? _tensPlaceImages : _onehundredsPlaceImages;
    const std::size_t digits = number >= 1000 ? 4 : number >= 100 ? 3 : 2;
    int64_t rest = number;
    // For 507 the passes give 7, 0 and 5 to images 0, 1 and 2.
    for (std::size_t i = 0; i < digits; ++i, rest /= 10) {
        if (i < images.size()) Show(images[i], rest % 10);
    }
}

}  // namespace OrvantaGames::Core
