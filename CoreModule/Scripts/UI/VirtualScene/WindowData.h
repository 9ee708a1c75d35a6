#pragma once

#include <cstdint>
#include <vector>

#include "CoreModule/Scripts/UI/VirtualScene/ScreenBase.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// The settings record of one window template: its id and the templates of its screens. A
// game derives its own record that gives the id. The frame reads only the id and the screens.
class WindowData : public Engine::DataRecord {
public:
    static void DescribeFields(Engine::FieldTable<WindowData>& t) {
        t.Field("useFade", &WindowData::useFade);
        t.Field("fadeDuration", &WindowData::fadeDuration);
        t.Field("fadeColor", &WindowData::fadeColor);
        t.Field("registerScreens", &WindowData::registerScreens);
    }

    // The window id; a window meant as the target of change requests needs one above 0.
    virtual int32_t GetWindowState() const = 0;

    bool useFade = false;
    float fadeDuration = 0.2f;
    Engine::Color fadeColor{242.0f / 255.0f, 191.0f / 255.0f, 148.0f / 255.0f, 1.0f};
    std::vector<Engine::Ref<ScreenBase>> registerScreens;

protected:
    WindowData() = default;
};

}  // namespace OrvantaGames::Core
