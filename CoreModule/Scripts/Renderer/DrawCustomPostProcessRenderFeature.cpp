/*
 * Owns one custom post-process pass, built in Create and queued again by each AddRenderPasses
 * call.
 */
#include "CoreModule/Scripts/Renderer/DrawCustomPostProcessRenderFeature.h"

#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Core::Rendering::CustomRenderPipeline::DrawCustomPostProcessRenderFeature)

namespace OrvantaGames::Core::Rendering::CustomRenderPipeline {

void DrawCustomPostProcessRenderFeature::Create() {
    _drawCustomPostProcessPass =
        std::make_unique<DrawCustomPostProcessRenderPass>(Engine::RenderPassEvent::BeforeRenderingPostProcessing);
}

void DrawCustomPostProcessRenderFeature::AddRenderPasses(Engine::ScriptableRenderer& renderer,
                                                         Engine::RenderingData&) {
    // The same pass object serves each call, so its target is set anew before queuing. The
    // renderer gets a bare pointer; ownership stays with this feature.
    _drawCustomPostProcessPass->_currentTarget = renderer.CameraColorTarget();
    renderer.EnqueuePass(_drawCustomPostProcessPass.get());
}

}  // namespace OrvantaGames::Core::Rendering::CustomRenderPipeline
