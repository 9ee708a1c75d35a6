#pragma once

#include <cstdint>
#include <vector>

#include "CoreModule/Scripts/Disposable/SimpleDisposable.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// Shows one of its objects at a time; its single button steps forward with wrap-around. The
// start is 0 or a random choice. Without objects the index stays 0.
class SimpleObjectPicker final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Core.SimpleObjectPicker")

public:
    SimpleObjectPicker() = default;
    static void DescribeFields(Engine::FieldTable<SimpleObjectPicker>& t) {
        t.Field("_gameObjects", &SimpleObjectPicker::_gameObjects);
        t.Field("_singleButton", &SimpleObjectPicker::_singleButton);
    }

    int32_t CurrentIndex() const noexcept { return _currentIndex; }
    int32_t MaxIndex() const noexcept { return _maxIndex; }

    void Setup(bool shuffleFirst);

protected:
    void OnDestroy() override { _setupDisposable.Dispose(); }

private:
    void Show();

    std::vector<Engine::Ref<Engine::GameObject>> _gameObjects;
    Engine::Ref<OrvantaButton> _singleButton;
    SimpleDisposable _setupDisposable;
    int32_t _currentIndex = 0;
    int32_t _maxIndex = 0;
};

}  // namespace OrvantaGames::Core
