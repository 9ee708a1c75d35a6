#pragma once

#include <cstdint>
#include <vector>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/UI/Image.h"

namespace OrvantaGames::Core {

// Steps through sprites shown in one image. Without a title sprite the up and down buttons
// step forward and back; with one, only the single button steps (forward) and the title image
// shows the title. Stepping wraps around; the start is 0 or a random choice. Missing buttons
// are skipped. Without sprites the index stays 0.
class SelectionPicker final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.SelectionPicker")

public:
    SelectionPicker() = default;
    static void DescribeFields(Engine::FieldTable<SelectionPicker>& t) {
        t.Field("_image", &SelectionPicker::_image);
        t.Field("_titleImage", &SelectionPicker::_titleImage);
        t.Field("_upButton", &SelectionPicker::_upButton);
        t.Field("_downButton", &SelectionPicker::_downButton);
        t.Field("_singleButton", &SelectionPicker::_singleButton);
    }

    int32_t CurrentIndex() const noexcept { return _currentIndex; }
    int32_t MaxIndex() const noexcept { return _maxIndex; }
    Engine::Rx::Observable<Engine::Rx::Unit> OnTapUpButtonAsObservable() const { return _upButton->OnClickAsObservable(); }
    Engine::Rx::Observable<Engine::Rx::Unit> OnTapDownButtonAsObservable() const {
        return _downButton->OnClickAsObservable();
    }

    // titleSprite may be none. With shuffleFirst the start is drawn from the engine's random
    // generator in [0, number of sprites).
    void Setup(std::vector<Engine::Ref<Engine::Sprite>> sprites, bool shuffleFirst, Engine::Ref<Engine::Sprite> titleSprite);

protected:
    void OnDestroy() override { _setupDisposable.Dispose(); }

private:
    void Step(int32_t index);

    Engine::Ref<Engine::UI::Image> _image;
    Engine::Ref<Engine::UI::Image> _titleImage;
    Engine::Ref<OrvantaButton> _upButton;
    Engine::Ref<OrvantaButton> _downButton;
    Engine::Ref<OrvantaButton> _singleButton;
    SimpleDisposable _setupDisposable;
    std::vector<Engine::Ref<Engine::Sprite>> _sprites;
    int32_t _currentIndex = 0;
    int32_t _maxIndex = 0;
};

}  // namespace OrvantaGames::Core
