/*
 * Keeps the sky, ambient light and fog values in one service object of the current runtime, which
 * every static accessor reads or writes directly. Setters store what they are given, with no range
 * check or notification, so a change shows when a reader next asks.
 */
#include "Engine/Render/RenderSettings.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {
// These initial values are the defaults a runtime begins with; the header quotes some of them, so
// change both together.
class RenderSettingsState final : public detail::RuntimeService {
public:
    Ref<Material> skybox;
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientSky{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientEquator{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGround{0.047f, 0.043f, 0.035f, 1.0f};
    bool fog = false;
    FogMode fogMode = FogMode::Exponential;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    // At depth 100 the exponential mode keeps exp(-0.01 * 100), about 0.37 of the colour; the
    // squared mode's exponent is also -1 there, so the two agree at that depth.
    float fogDensity = 0.01f;
};

// Looks the service up on every call instead of caching the reference, so the accessors follow
// whichever runtime is current.
RenderSettingsState& S() { return detail::Runtime::Current().Service<RenderSettingsState>(); }
}  // namespace

Ref<Material> RenderSettings::Skybox() { return S().skybox; }
void RenderSettings::SetSkybox(Ref<Material> material) { S().skybox = std::move(material); }
AmbientMode RenderSettings::GetAmbientMode() { return S().ambientMode; }
void RenderSettings::SetAmbientMode(AmbientMode mode) { S().ambientMode = mode; }
Color RenderSettings::AmbientSkyColor() { return S().ambientSky; }
void RenderSettings::SetAmbientSkyColor(Color color) { S().ambientSky = color; }
Color RenderSettings::AmbientEquatorColor() { return S().ambientEquator; }
void RenderSettings::SetAmbientEquatorColor(Color color) { S().ambientEquator = color; }
Color RenderSettings::AmbientGroundColor() { return S().ambientGround; }
void RenderSettings::SetAmbientGroundColor(Color color) { S().ambientGround = color; }
bool RenderSettings::Fog() { return S().fog; }
void RenderSettings::SetFog(bool on) { S().fog = on; }
FogMode RenderSettings::GetFogMode() { return S().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { S().fogMode = mode; }
Color RenderSettings::FogColor() { return S().fogColor; }
void RenderSettings::SetFogColor(Color color) { S().fogColor = color; }
float RenderSettings::FogStartDistance() { return S().fogStart; }
void RenderSettings::SetFogStartDistance(float distance) { S().fogStart = distance; }
float RenderSettings::FogEndDistance() { return S().fogEnd; }
void RenderSettings::SetFogEndDistance(float distance) { S().fogEnd = distance; }
float RenderSettings::FogDensity() { return S().fogDensity; }
void RenderSettings::SetFogDensity(float density) { S().fogDensity = density; }

}  // namespace Engine
