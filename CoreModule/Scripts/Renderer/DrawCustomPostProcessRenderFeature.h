#pragma once

#include <memory>

#include "CoreModule/Scripts/Renderer/DrawCustomPostProcessRenderPass.h"
#include "Engine/Render/RenderingData.h"
#include "Engine/Render/ScriptableRenderer.h"
#include "Engine/Render/ScriptableRendererFeature.h"

namespace OrvantaGames::Core::Rendering::CustomRenderPipeline {

// The renderer feature of the custom post-process pass: made with the pass event just
// before the pipeline's own post-processing, it queues the pass for every camera with the
// camera's colour target as the pass's target.
class DrawCustomPostProcessRenderFeature final : public Engine::ScriptableRendererFeature {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Rendering.CustomRenderPipeline.DrawCustomPostProcessRenderFeature")
public:
    DrawCustomPostProcessRenderFeature() = default;

    void Create() override;
    void AddRenderPasses(Engine::ScriptableRenderer& renderer, Engine::RenderingData& renderingData) override;

private:
    std::unique_ptr<DrawCustomPostProcessRenderPass> _drawCustomPostProcessPass;
};

}  // namespace OrvantaGames::Core::Rendering::CustomRenderPipeline
