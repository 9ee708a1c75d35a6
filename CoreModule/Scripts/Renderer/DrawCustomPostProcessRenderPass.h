#pragma once

#include <cstdint>
#include <string_view>

#include "CoreModule/Scripts/Renderer/GaussianBlur/Resources/GaussianBlurComponent.h"
#include "CoreModule/Scripts/Renderer/Melt/Resources/MeltComponent.h"
#include "CoreModule/Scripts/Renderer/RadialBlur/Resources/RadialBlurComponent.h"
#include "CoreModule/Scripts/Renderer/Sepia/Resources/SepiaComponent.h"
#include "CoreModule/Scripts/Renderer/SwirlDistortion/Resources/SwirlDistortionComponent.h"
#include "CoreModule/Scripts/Renderer/Vanish/Resources/VanishComponent.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/CommandBuffer.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderTargetIdentifier.h"
#include "Engine/Render/RenderingData.h"
#include "Engine/Render/ScriptableRenderContext.h"
#include "Engine/Render/ScriptableRenderPass.h"

namespace OrvantaGames::Core::Rendering::CustomRenderPipeline {

class DrawCustomPostProcessRenderFeature;

// Applies the six custom effects, in the order radial blur, vanish, Gaussian blur, melt,
// sepia and swirl distortion, to the camera's colour target, each one that is active on the
// blended volume stack drawing once from the previous result (the first from a copy of the
// target in the temporary target "_TempTarget"), the results alternating between the two
// targets and the last copied back when it ended in the temporary one. Nothing is taken or
// drawn when no effect is active or the camera has post-processing off. An effect whose
// shader was not found when the pass was made never runs.
class DrawCustomPostProcessRenderPass final : public Engine::ScriptableRenderPass {
public:
    static constexpr std::string_view k_RenderTag = "Render Custom Post Process";

    explicit DrawCustomPostProcessRenderPass(Engine::RenderPassEvent passEvent);

    // Stores the target the pass draws on (the feature sets it itself each frame).
    void Setup(Engine::RenderTargetIdentifier target) { _currentTarget = target; }
    void Execute(Engine::ScriptableRenderContext& context, Engine::RenderingData& renderingData) override;
    // Whether the camera has post-processing on.
    bool CheckInvoke(const Engine::RenderingData& renderingData) const;

private:
    friend class DrawCustomPostProcessRenderFeature;
    using Target = Engine::RenderTargetIdentifier;

    void LoadShader();
    void Render(Engine::CommandBuffer& cmd, Engine::RenderingData& renderingData);

    bool CheckInvokeRadialBlur();
    bool CheckInvokeVanish();
    bool CheckInvokeGaussian();
    bool CheckInvokeMelt();
    bool CheckInvokeSepia();
    bool CheckInvokeSwirlDistortion();

    void RenderRadialBlur(Engine::CommandBuffer& cmd, Target source, Target destination);
    void RenderVanish(Engine::CommandBuffer& cmd, Target source, Target destination);
    void RenderGaussianBlur(Engine::CommandBuffer& cmd, Target source, Target destination);
    void RenderMelt(Engine::CommandBuffer& cmd, Target source, Target destination);
    void RenderSepia(Engine::CommandBuffer& cmd, Target source, Target destination);
    void RenderSwirlDistortion(Engine::CommandBuffer& cmd, Target source, Target destination);

    bool BlitDstDiscardContent(Engine::CommandBuffer& cmd, Target target);

    int32_t _tempTargetId;
    int32_t _gazePositionX;
    int32_t _gazePositionY;
    int32_t _radialBlurStrength;
    int32_t _radialBlurWidth;
    int32_t _radialBlurOffset;
    int32_t _vanishScaleRate;
    int32_t _vanishFadeColor;
    int32_t _gaussianWidth;
    int32_t _meltRadian;
    int32_t _meltScaleRate;
    int32_t _meltIntensity;
    int32_t _meltSampleCount;
    int32_t _sepiaStrength;
    int32_t _swirlRotation;
    int32_t _swirlScale;
    int32_t _swirlDistortionPower;
    int32_t _swirlBlendRate;
    int32_t _swirlSplitCount;

    // The components last fetched from the running engine's volume stack.
    PostProcessing::RadialBlurComponent* _radialBlurComponent = nullptr;
    PostProcessing::VanishComponent* _vanishComponent = nullptr;
    PostProcessing::GaussianBlurComponent* _gaussianBlurComponent = nullptr;
    PostProcessing::MeltComponent* _meltComponent = nullptr;
    PostProcessing::SepiaComponent* _sepiaComponent = nullptr;
    PostProcessing::SwirlDistortionComponent* _swirlDistortionComponent = nullptr;

    Engine::Ref<Engine::Material> _radialBlurMaterial;
    Engine::Ref<Engine::Material> _vanishMaterial;
    Engine::Ref<Engine::Material> _gaussianBlurMaterial;
    Engine::Ref<Engine::Material> _meltMaterial;
    Engine::Ref<Engine::Material> _sepiaMaterial;
    Engine::Ref<Engine::Material> _swirlDistortionMaterial;

    Target _currentTarget;
};

}  // namespace OrvantaGames::Core::Rendering::CustomRenderPipeline
