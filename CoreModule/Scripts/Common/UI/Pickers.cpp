/*
 * Turns button clicks into a wrapping index and shows the choice at that index, either by leaving
 * one object of a list active or by putting one sprite on an image. Each Setup prepares the
 * subscription scope, sets the index range, hooks the buttons up through OnClick and ends by
 * showing the starting choice. After that the click callbacks move the index and refresh the
 * display. The pickers store the last index, not the count, so stepping passes _maxIndex + 1 to
 * the wrap helpers.
 */
#include "CoreModule/Scripts/Common/UI/ImageSelectionPicker.h"
#include "CoreModule/Scripts/Common/UI/PickerIndex.h"
#include "CoreModule/Scripts/Common/UI/SelectionPicker.h"
#include "CoreModule/Scripts/Common/UI/SimpleObjectPicker.h"
#include "CoreModule/Scripts/Disposable/DisposableExtensions.h"
#include "CoreModule/Scripts/Extensions/Extensions.h"
#include "Engine/Random/Random.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::ImageSelectionPicker)
ENGINE_REGISTER_TYPE(OrvantaGames::Core::SelectionPicker)
ENGINE_REGISTER_TYPE(OrvantaGames::Core::SimpleObjectPicker)

namespace OrvantaGames::Core {

namespace {
// The subscription goes into scope, which decides how long step may run; the callers' steps
// capture this.
template <class F>
void OnClick(const Engine::Ref<OrvantaButton>& button, SimpleDisposable& scope, F step) {
    if (!button) return;
    DisposableExtensions::AddTo(button->OnClickAsObservable().Subscribe([step](const Engine::Rx::Unit&) { step(); }), scope);
}

// Makes element i of the objects active exactly for i == index.
void ShowOne(const std::vector<Engine::Ref<Engine::GameObject>>& objects, int32_t index) {
    // With three objects, index 1 gives off, on, off, while index 3 matches none and turns all
    // three off.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Extensions::TryChangeActive(objects[i], static_cast<int32_t>(i) == index);
    }
}
}  // namespace

// ---- ImageSelectionPicker ----

void ImageSelectionPicker::Setup(int32_t count) {
    _setupDisposable.Setup(Engine::Ref<Engine::Component>(this));
    const bool twoButtons = _buttonType == ButtonType::Double;
    Extensions::TryChangeActive(Engine::Ref<Engine::Component>(_upButton), twoButtons);
    Extensions::TryChangeActive(Engine::Ref<Engine::Component>(_downButton), twoButtons);
    Extensions::TryChangeActive(Engine::Ref<Engine::Component>(_singleButton), !twoButtons);
    // All three buttons are subscribed in either mode; the mode changes only which ones are shown.
    OnClick(_upButton, _setupDisposable, [this] { Next(); });
    OnClick(_downButton, _setupDisposable, [this] { Previous(); });
    OnClick(_singleButton, _setupDisposable, [this] { Next(); });
    _currentIndex = 0;
    // A count of 0 gives -1, so the steps pass 0 choices and the index stays 0.
    _maxIndex = count - 1;
    Show();
}

void ImageSelectionPicker::Next() {
    _currentIndex = detail::NextIndex(_currentIndex, _maxIndex + 1);
    Show();
}

void ImageSelectionPicker::Previous() {
    // With 3 choices, index 0 steps back to 2.
    _currentIndex = detail::PreviousIndex(_currentIndex, _maxIndex + 1);
    Show();
}

void ImageSelectionPicker::Show() { ShowOne(_images, _currentIndex); }

// ---- SelectionPicker ----

void SelectionPicker::Setup(std::vector<Engine::Ref<Engine::Sprite>> sprites, bool shuffleFirst,
                            Engine::Ref<Engine::Sprite> titleSprite) {
    _setupDisposable.Setup(Engine::Ref<Engine::Component>(this));
    _sprites = std::move(sprites);
    // Counted from the member, because the parameter has already been moved from.
    const int32_t n = static_cast<int32_t>(_sprites.size());
    _maxIndex = n - 1;
    const bool hasTitle = static_cast<bool>(titleSprite);
    Extensions::TryChangeActive(Engine::Ref<Engine::Component>(_upButton), !hasTitle);
    Extensions::TryChangeActive(Engine::Ref<Engine::Component>(_downButton), !hasTitle);
    Extensions::TryChangeActive(Engine::Ref<Engine::Component>(_singleButton), hasTitle);
    // A title sprite selects the single forward button, and only the buttons of the chosen mode
    // are subscribed.
    if (hasTitle) {
        OnClick(_singleButton, _setupDisposable, [this] { Step(detail::NextIndex(_currentIndex, _maxIndex + 1)); });
    } else {
        OnClick(_upButton, _setupDisposable, [this] { Step(detail::NextIndex(_currentIndex, _maxIndex + 1)); });
        OnClick(_downButton, _setupDisposable, [this] { Step(detail::PreviousIndex(_currentIndex, _maxIndex + 1)); });
    }
    Extensions::TryChangeActive(Engine::Ref<Engine::Component>(_titleImage), hasTitle);
    if (hasTitle && _titleImage) _titleImage->SetSprite(titleSprite);
    // An empty list skips the random draw and uses index 0, for which Step clears the image.
    Step(shuffleFirst && n > 0 ? Engine::Random::Range(0, n) : 0);
}

void SelectionPicker::Step(int32_t index) {
    // Stored before the image check, so the index advances even when there is no image.
    _currentIndex = index;
    if (!_image) return;
    _image->SetSprite(index >= 0 && index < static_cast<int32_t>(_sprites.size()) ? _sprites[static_cast<std::size_t>(index)]
                                                                                 : Engine::Ref<Engine::Sprite>());
}

// ---- SimpleObjectPicker ----

void SimpleObjectPicker::Setup(bool shuffleFirst) {
    _setupDisposable.Setup(Engine::Ref<Engine::Component>(this));
    const int32_t n = static_cast<int32_t>(_gameObjects.size());
    _maxIndex = n - 1;
    OnClick(_singleButton, _setupDisposable, [this] {
        // The callback reads both members at click time, so it steps from the current position.
        _currentIndex = detail::NextIndex(_currentIndex, _maxIndex + 1);
        Show();
    });
    _currentIndex = shuffleFirst && n > 0 ? Engine::Random::Range(0, n) : 0;
    Show();
}

void SimpleObjectPicker::Show() { ShowOne(_gameObjects, _currentIndex); }

}  // namespace OrvantaGames::Core
