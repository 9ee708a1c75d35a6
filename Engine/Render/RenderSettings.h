#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Render/Material.h"

namespace Engine {

enum class AmbientMode : int32_t { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class FogMode : int32_t { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The look of the running engine's scene: sky, ambient light and fog. Each engine starts
// with the defaults below. The software renderer shades lit meshes with the ambient light
// and fogs them: Linear by (end - d) / (end - start), Exponential by exp(-density d) and
// ExponentialSquared by exp(-(density d)^2) of the colour kept, d the depth along the
// camera's forward axis; the sky is not drawn.
class RenderSettings {
public:
    // None by default.
    static Ref<Material> Skybox();
    static void SetSkybox(Ref<Material> material);

    // Skybox by default.
    static AmbientMode GetAmbientMode();
    static void SetAmbientMode(AmbientMode mode);
    // The sky colour is also the flat ambient light (AmbientLight).
    static Color AmbientSkyColor();
    static void SetAmbientSkyColor(Color color);
    static Color AmbientEquatorColor();
    static void SetAmbientEquatorColor(Color color);
    static Color AmbientGroundColor();
    static void SetAmbientGroundColor(Color color);
    static Color AmbientLight() { return AmbientSkyColor(); }
    static void SetAmbientLight(Color color) { SetAmbientSkyColor(color); }

    // Off by default; Exponential, grey (0.5, 0.5, 0.5), start 0, end 300.
    static bool Fog();
    static void SetFog(bool on);
    static FogMode GetFogMode();
    static void SetFogMode(FogMode mode);
    static Color FogColor();
    static void SetFogColor(Color color);
    static float FogStartDistance();
    static void SetFogStartDistance(float distance);
    static float FogEndDistance();
    static void SetFogEndDistance(float distance);
    // The exponential modes' density: 0.01 by default.
    static float FogDensity();
    static void SetFogDensity(float density);
};

}  // namespace Engine
