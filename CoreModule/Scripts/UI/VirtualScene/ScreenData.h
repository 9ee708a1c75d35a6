#pragma once

#include <cstdint>

#include "Engine/Math/Color.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// The settings record of one screen template: its id within its window and how its visible
// transitions fade the scene fader. A game derives its own record that gives the id.
class ScreenData : public Engine::DataRecord {
public:
    static void DescribeFields(Engine::FieldTable<ScreenData>& t) {
        t.Field("useFade", &ScreenData::useFade);
        t.Field("fadeDuration", &ScreenData::fadeDuration);
        t.Field("fadeColor", &ScreenData::fadeColor);
    }

    // The screen id, unique within its window.
    virtual int32_t GetScreenState() const = 0;

    bool useFade = false;
    float fadeDuration = 0.2f;
    Engine::Color fadeColor{242.0f / 255.0f, 191.0f / 255.0f, 148.0f / 255.0f, 1.0f};

protected:
    ScreenData() = default;
};

}  // namespace OrvantaGames::Core
