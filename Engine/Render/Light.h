#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine {

enum class LightType : int32_t { Spot = 0, Directional = 1, Point = 2 };

// A light. The renderer lights meshes with the first enabled directional light of an active
// object (scene order): it shines along its transform's forward axis with colour * intensity.
class Light final : public BuiltinBehaviour {
    ENGINE_TYPE_NAME("Engine.Light")
public:
    Light() = default;

    static void DescribeFields(FieldTable<Light>& t) {
        t.Field("type", &Light::_type);
        t.Field("color", &Light::_color);
        t.Field("intensity", &Light::_intensity);
    }

    LightType Type() const noexcept { return _type; }
    void SetType(LightType type) noexcept { _type = type; }
    Color GetColor() const noexcept { return _color; }
    void SetColor(Color color) noexcept { _color = color; }
    float Intensity() const noexcept { return _intensity; }
    void SetIntensity(float intensity) noexcept { _intensity = intensity; }

private:
    LightType _type = LightType::Directional;
    Color _color = Color::White();
    float _intensity = 1.0f;
};

}  // namespace Engine
