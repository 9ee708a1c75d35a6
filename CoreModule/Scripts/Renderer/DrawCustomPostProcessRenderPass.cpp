/*
 * Draws up to six full-screen effects over the camera's colour target, each with its own material
 * and volume component. Execute records the work through Render, which first asks the CheckInvoke
 * tests which effects are on, then chains those between the camera target and a temporary one. The
 * tests also fetch the components that the draw steps read, so a draw step may run only after its
 * test has returned true in the same Render call.
 */
#include "CoreModule/Scripts/Renderer/DrawCustomPostProcessRenderPass.h"

#include <string>
#include <utility>

#include "Engine/Render/CommandBufferPool.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/VolumeManager.h"

namespace OrvantaGames::Core::Rendering::CustomRenderPipeline {

using Engine::Shader;

namespace {
// Pi / 180: an angle of 90 becomes about 1.5708.
constexpr float Deg2Rad = 0.017453292f;

// An unknown shader gives an empty reference, which makes that effect's test return false, so the
// effect is skipped and the others still draw.
Engine::Ref<Engine::Material> MakeMaterial(std::string_view shaderName) {
    auto shader = Shader::Find(shaderName);
    if (!shader) return {};
    return Engine::Material::Create(shader, "Hidden " + std::string(shaderName));
}
}  // namespace

// Looks up the property ids once, so that no names are resolved while drawing. Some members share
// a name and so an id, such as _BlurWidth for radial and Gaussian blur or _ScaleRate for vanish
// and melt; they do not clash because each effect sets them on its own material.
DrawCustomPostProcessRenderPass::DrawCustomPostProcessRenderPass(Engine::RenderPassEvent passEvent)
    : _tempTargetId(Shader::PropertyToID("_TempTarget")),
      _gazePositionX(Shader::PropertyToID("_GazePositionX")),
      _gazePositionY(Shader::PropertyToID("_GazePositionY")),
      _radialBlurStrength(Shader::PropertyToID("_BlurStrength")),
      _radialBlurWidth(Shader::PropertyToID("_BlurWidth")),
      _radialBlurOffset(Shader::PropertyToID("_BlurOffset")),
      _vanishScaleRate(Shader::PropertyToID("_ScaleRate")),
      _vanishFadeColor(Shader::PropertyToID("_FadeColor")),
      _gaussianWidth(Shader::PropertyToID("_BlurWidth")),
      _meltRadian(Shader::PropertyToID("_Radian")),
      _meltScaleRate(Shader::PropertyToID("_ScaleRate")),
      _meltIntensity(Shader::PropertyToID("_Intensity")),
      _meltSampleCount(Shader::PropertyToID("_SampleCount")),
      _sepiaStrength(Shader::PropertyToID("_Strength")),
      _swirlRotation(Shader::PropertyToID("_BaseRotation")),
      _swirlScale(Shader::PropertyToID("_BaseScale")),
      _swirlDistortionPower(Shader::PropertyToID("_DistortionPower")),
      _swirlBlendRate(Shader::PropertyToID("_BlendRate")),
      _swirlSplitCount(Shader::PropertyToID("_SplitCount")) {
    SetRenderPassEvent(passEvent);
    LoadShader();
}

void DrawCustomPostProcessRenderPass::LoadShader() {
    _radialBlurMaterial = MakeMaterial("Hidden/Custom/PostProcessing/RadialBlur");
    _vanishMaterial = MakeMaterial("Hidden/Custom/PostProcessing/Vanish");
    _gaussianBlurMaterial = MakeMaterial("Hidden/Custom/PostProcessing/GaussianBlur");
    _meltMaterial = MakeMaterial("Hidden/Custom/PostProcessing/Melt");
    _sepiaMaterial = MakeMaterial("Hidden/Custom/PostProcessing/Sepia");
    _swirlDistortionMaterial = MakeMaterial("Hidden/Custom/PostProcessing/Swirl Distortion");
}

bool DrawCustomPostProcessRenderPass::CheckInvoke(const Engine::RenderingData& renderingData) const {
    return renderingData.cameraData.postProcessEnabled;
}

void DrawCustomPostProcessRenderPass::Execute(Engine::ScriptableRenderContext& context,
                                              Engine::RenderingData& renderingData) {
    if (!renderingData.cameraData.postProcessEnabled) return;
    auto cmd = Engine::CommandBufferPool::Get(std::string(k_RenderTag));
    Render(*cmd, renderingData);
    context.ExecuteCommandBuffer(*cmd);
    // Emptied before it goes back to the pool, so that its next user does not replay these
    // commands.
    cmd->Clear();
    Engine::CommandBufferPool::Release(cmd);
}

void DrawCustomPostProcessRenderPass::Render(Engine::CommandBuffer& cmd, Engine::RenderingData& renderingData) {
    // The order here is the order of drawing and must match the switch cases below. All six tests
    // run, because each one also stores the component its draw step will use.
    const bool invoke[6] = {CheckInvokeRadialBlur(), CheckInvokeVanish(), CheckInvokeGaussian(),
                            CheckInvokeMelt(),       CheckInvokeSepia(),  CheckInvokeSwirlDistortion()};
    bool any = false;
    for (bool b : invoke) any = any || b;
    // Leaves before the temporary target is requested, so a frame without effects records no
    // commands.
    if (!any) return;

    const auto& descriptor = renderingData.cameraData.cameraTargetDescriptor;
    cmd.GetTemporaryRT(_tempTargetId, descriptor.width, descriptor.height, descriptor.depthBufferBits,
                       Engine::FilterMode::Bilinear, descriptor.graphicsFormat);
    // The first effect writes to the camera target, so its picture has to be copied out first to
    // serve as the source.
    cmd.Blit(_currentTarget, _tempTargetId);

    // Source holds the latest picture and destination is where the next effect draws. With one
    // effect the result goes from temporary to camera and is in place. With two it goes on from
    // camera to temporary, and the blit after the loop brings it back.
    Target source = _tempTargetId;
    Target destination = _currentTarget;
    for (int i = 0; i < 6; ++i) {
        // A skipped effect must not swap the targets, or the next one would read a stale picture.
        if (!invoke[i]) continue;
        // Binds the destination as the active target. The draw steps blit to CurrentActive and
        // ignore their target parameter, so this has to come right before them.
        BlitDstDiscardContent(cmd, destination);
        switch (i) {
            case 0: RenderRadialBlur(cmd, source, destination); break;
            case 1: RenderVanish(cmd, source, destination); break;
            case 2: RenderGaussianBlur(cmd, source, destination); break;
            case 3: RenderMelt(cmd, source, destination); break;
            case 4: RenderSepia(cmd, source, destination); break;
            default: RenderSwirlDistortion(cmd, source, destination); break;
        }
        std::swap(source, destination);
    }
    // An even number of effects ends in the temporary target.
    if (!(source == _currentTarget)) cmd.Blit(source, _currentTarget);
    // Released last, since the blit above may still read from it.
    cmd.ReleaseTemporaryRT(_tempTargetId);
}

// ---------------------------------------------------------------- effect tests

bool DrawCustomPostProcessRenderPass::CheckInvokeRadialBlur() {
    if (!_radialBlurMaterial) return false;
    _radialBlurComponent = Engine::VolumeManager::Stack().GetComponent<PostProcessing::RadialBlurComponent>();
    return _radialBlurComponent && _radialBlurComponent->blurWidth.Value() > 0.0f;
}

// The neutral scale rate is 1, not 0: a value of 1 draws nothing, 1.2 does.
bool DrawCustomPostProcessRenderPass::CheckInvokeVanish() {
    if (!_vanishMaterial) return false;
    _vanishComponent = Engine::VolumeManager::Stack().GetComponent<PostProcessing::VanishComponent>();
    return _vanishComponent && _vanishComponent->scaleRate.Value() > 1.0f;
}

bool DrawCustomPostProcessRenderPass::CheckInvokeGaussian() {
    if (!_gaussianBlurMaterial) return false;
    _gaussianBlurComponent = Engine::VolumeManager::Stack().GetComponent<PostProcessing::GaussianBlurComponent>();
    return _gaussianBlurComponent && _gaussianBlurComponent->blurWidth.Value() > 0.0f;
}

bool DrawCustomPostProcessRenderPass::CheckInvokeMelt() {
    if (!_meltMaterial) return false;
    _meltComponent = Engine::VolumeManager::Stack().GetComponent<PostProcessing::MeltComponent>();
    return _meltComponent && _meltComponent->intensity.Value() > 0.0f;
}

bool DrawCustomPostProcessRenderPass::CheckInvokeSepia() {
    if (!_sepiaMaterial) return false;
    _sepiaComponent = Engine::VolumeManager::Stack().GetComponent<PostProcessing::SepiaComponent>();
    return _sepiaComponent && _sepiaComponent->strength.Value() > 0.0f;
}

// Unlike the other five tests, leaves the decision to the component's own IsActive instead of
// comparing a value here.
bool DrawCustomPostProcessRenderPass::CheckInvokeSwirlDistortion() {
    if (!_swirlDistortionMaterial) return false;
    _swirlDistortionComponent =
        Engine::VolumeManager::Stack().GetComponent<PostProcessing::SwirlDistortionComponent>();
    return _swirlDistortionComponent && _swirlDistortionComponent->IsActive();
}

// ---------------------------------------------------------------- draw steps

void DrawCustomPostProcessRenderPass::RenderRadialBlur(Engine::CommandBuffer& cmd, Target source, Target) {
    auto& m = *_radialBlurMaterial;
    const auto& c = *_radialBlurComponent;
    m.SetFloat(_gazePositionX, c.gazePositionX.Value());
    m.SetFloat(_gazePositionY, c.gazePositionY.Value());
    m.SetFloat(_radialBlurStrength, c.blurStrength.Value());
    m.SetFloat(_radialBlurWidth, c.blurWidth.Value());
    m.SetFloat(_radialBlurOffset, c.blurOffset.Value());
    cmd.Blit(source, Engine::BuiltinRenderTextureType::CurrentActive, _radialBlurMaterial, -1);
}

void DrawCustomPostProcessRenderPass::RenderVanish(Engine::CommandBuffer& cmd, Target source, Target) {
    auto& m = *_vanishMaterial;
    const auto& c = *_vanishComponent;
    m.SetFloat(_vanishScaleRate, c.scaleRate.Value());
    m.SetColor(_vanishFadeColor, c.fadeColor.Value());
    cmd.Blit(source, Engine::BuiltinRenderTextureType::CurrentActive, _vanishMaterial, -1);
}

void DrawCustomPostProcessRenderPass::RenderGaussianBlur(Engine::CommandBuffer& cmd, Target source, Target) {
    _gaussianBlurMaterial->SetFloat(_gaussianWidth, _gaussianBlurComponent->blurWidth.Value());
    // Passes 0 as the last argument where the other five effects pass -1, so a shared helper would
    // have to keep that difference.
    cmd.Blit(source, Engine::BuiltinRenderTextureType::CurrentActive, _gaussianBlurMaterial, 0);
}

void DrawCustomPostProcessRenderPass::RenderMelt(Engine::CommandBuffer& cmd, Target source, Target) {
    auto& m = *_meltMaterial;
    const auto& c = *_meltComponent;
    // The component holds the angle in degrees, the shader gets radians: 180 becomes about 3.1416.
    m.SetFloat(_meltRadian, c.angles.Value() * Deg2Rad);
    m.SetFloat(_meltScaleRate, c.scaleRate.Value());
    m.SetFloat(_meltIntensity, c.intensity.Value());
    // The count is an integer in the component but is handed over as a float, while the swirl's
    // split count below goes through SetInt.
    m.SetFloat(_meltSampleCount, static_cast<float>(c.sampleCount.Value()));
    cmd.Blit(source, Engine::BuiltinRenderTextureType::CurrentActive, _meltMaterial, -1);
}

void DrawCustomPostProcessRenderPass::RenderSepia(Engine::CommandBuffer& cmd, Target source, Target) {
    _sepiaMaterial->SetFloat(_sepiaStrength, _sepiaComponent->strength.Value());
    cmd.Blit(source, Engine::BuiltinRenderTextureType::CurrentActive, _sepiaMaterial, -1);
}

void DrawCustomPostProcessRenderPass::RenderSwirlDistortion(Engine::CommandBuffer& cmd, Target source, Target) {
    auto& m = *_swirlDistortionMaterial;
    const auto& c = *_swirlDistortionComponent;
    m.SetFloat(_swirlRotation, c.baseRotation.Value() * Deg2Rad);
    // The shader gets the reciprocal: a base scale of 2 is sent as 0.5.
    m.SetFloat(_swirlScale, 1.0f / c.baseScale.Value());
    m.SetFloat(_swirlDistortionPower, c.distortionPower.Value());
    m.SetFloat(_swirlBlendRate, c.blendRate.Value());
    m.SetInt(_swirlSplitCount, c.splitCount.Value());
    cmd.Blit(source, Engine::BuiltinRenderTextureType::CurrentActive, _swirlDistortionMaterial, -1);
}

// Binds the target without loading its old colour or depth, which are therefore undefined
// afterwards: the draw that follows has to cover every pixel. Colour is stored because the next
// effect or the final blit reads it; depth is not kept. The result is true in every case.
bool DrawCustomPostProcessRenderPass::BlitDstDiscardContent(Engine::CommandBuffer& cmd, Target target) {
    cmd.SetRenderTarget(target, 0, Engine::CubemapFace::Unknown, -1, Engine::RenderBufferLoadAction::DontCare,
                        Engine::RenderBufferStoreAction::Store, Engine::RenderBufferLoadAction::DontCare,
                        Engine::RenderBufferStoreAction::DontCare);
    return true;
}

}  // namespace OrvantaGames::Core::Rendering::CustomRenderPipeline
