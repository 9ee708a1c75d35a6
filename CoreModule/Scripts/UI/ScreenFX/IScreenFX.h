#pragma once

#include "CoreModule/Scripts/Common/CanvasOrder.h"
#include "Engine/Core/Component.h"
#include "Engine/Serialization/FieldTable.h"

namespace OrvantaGames::Core {

// A full-screen effect that tells its kind.
class IScreenFX {
public:
    virtual ~IScreenFX() = default;
    virtual Core::ScreenFXType ScreenFXType() const = 0;
};

// The radial screen effect: it carries its kind only; the rate does nothing.
class ScreenFXRadial final : public Engine::Behaviour, public IScreenFX {
    ENGINE_TYPE_NAME("OrvantaGames.Core.ScreenFXRadial")

public:
    ScreenFXRadial() = default;
    static void DescribeFields(Engine::FieldTable<ScreenFXRadial>&) {}

    Core::ScreenFXType ScreenFXType() const override { return Core::ScreenFXType::Radial; }
    void UpdateRate(float /*rate*/) {}
};

}  // namespace OrvantaGames::Core
