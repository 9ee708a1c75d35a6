#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/Image.h"

namespace OrvantaGames::Core {

// A number of up to four digits drawn with digit sprites. One object group per number length
// (one, two, three or four digits) is shown; the images of the shown group get the digits,
// element 0 the ones digit, then tens, hundreds and thousands. A digit without its sprite
// (no sprites at all, or too few) shows nothing in its image. Numbers above 9999 and negative
// numbers leave the display and CurrentNumber unchanged.
class ImageNumber final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.ImageNumber")

public:
    ImageNumber() = default;
    static void DescribeFields(Engine::FieldTable<ImageNumber>& t) {
        t.Field("_onesPlaceImage", &ImageNumber::_onesPlaceImage);
        t.Field("_tensPlaceImages", &ImageNumber::_tensPlaceImages);
        t.Field("_onehundredsPlaceImages", &ImageNumber::_onehundredsPlaceImages);
        t.Field("_onethousandsPlaceImages", &ImageNumber::_onethousandsPlaceImages);
        t.Field("_onesPlaceObj", &ImageNumber::_onesPlaceObj);
        t.Field("_tensPlaceObj", &ImageNumber::_tensPlaceObj);
        t.Field("_onehundredsPlaceObj", &ImageNumber::_onehundredsPlaceObj);
        t.Field("_onethousandsPlaceObj", &ImageNumber::_onethousandsPlaceObj);
        t.Field("_numberSprites", &ImageNumber::_numberSprites);
    }

    int64_t CurrentNumber() const noexcept { return _currentNumber; }
    // Takes the ten digit sprites (0 to 9) only while the component has none.
    void SetSpriteData(const std::vector<Engine::Ref<Engine::Sprite>>& sprites);
    void SetNumber(int64_t number);

private:
    void Show(const Engine::Ref<Engine::UI::Image>& image, int64_t digit) const;

    Engine::Ref<Engine::UI::Image> _onesPlaceImage;
    std::vector<Engine::Ref<Engine::UI::Image>> _tensPlaceImages;
    std::vector<Engine::Ref<Engine::UI::Image>> _onehundredsPlaceImages;
    std::vector<Engine::Ref<Engine::UI::Image>> _onethousandsPlaceImages;
    Engine::Ref<Engine::GameObject> _onesPlaceObj;
    Engine::Ref<Engine::GameObject> _tensPlaceObj;
    Engine::Ref<Engine::GameObject> _onehundredsPlaceObj;
    Engine::Ref<Engine::GameObject> _onethousandsPlaceObj;
    std::vector<Engine::Ref<Engine::Sprite>> _numberSprites;
    int64_t _currentNumber = 0;
};

}  // namespace OrvantaGames::Core
