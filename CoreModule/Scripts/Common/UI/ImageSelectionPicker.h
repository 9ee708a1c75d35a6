#pragma once

#include <cstdint>
#include <vector>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/Unit.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// Steps through a number of choices with its buttons and shows the current one as the one
// active object of its images (an index without an image shows none). Up steps forward, down
// back, the single button forward; stepping wraps around both ways. Missing buttons are
// skipped. Without choices the index stays 0.
class ImageSelectionPicker final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.ImageSelectionPicker")

public:
    enum class ButtonType : int32_t { Double = 0, Single = 1 };

    ImageSelectionPicker() = default;
    static void DescribeFields(Engine::FieldTable<ImageSelectionPicker>& t) {
        t.Field("_images", &ImageSelectionPicker::_images);
        t.Field("_upButton", &ImageSelectionPicker::_upButton);
        t.Field("_downButton", &ImageSelectionPicker::_downButton);
        t.Field("_singleButton", &ImageSelectionPicker::_singleButton);
        t.Field("_buttonType", &ImageSelectionPicker::_buttonType);
    }

    int32_t CurrentIndex() const noexcept { return _currentIndex; }
    int32_t MaxIndex() const noexcept { return _maxIndex; }
    Engine::Rx::Observable<Engine::Rx::Unit> OnTapUpButtonAsObservable() const { return _upButton->OnClickAsObservable(); }
    Engine::Rx::Observable<Engine::Rx::Unit> OnTapDownButtonAsObservable() const {
        return _downButton->OnClickAsObservable();
    }

    // Shows the buttons of the mode, subscribes every existing button and starts at index 0.
    void Setup(int32_t count);

protected:
    void OnDestroy() override { _setupDisposable.Dispose(); }

private:
    void Next();
    void Previous();
    void Show();

    std::vector<Engine::Ref<Engine::GameObject>> _images;
    Engine::Ref<OrvantaButton> _upButton;
    Engine::Ref<OrvantaButton> _downButton;
    Engine::Ref<OrvantaButton> _singleButton;
    ButtonType _buttonType = ButtonType::Double;
    SimpleDisposable _setupDisposable;
    int32_t _currentIndex = 0;
    int32_t _maxIndex = 0;
};

}  // namespace OrvantaGames::Core
