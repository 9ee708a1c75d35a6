#pragma once

#include <cstdint>

namespace Engine {

// When a render pass runs within the drawing of one camera; passes run in ascending event
// order, passes of one event in the order they were queued.
enum class RenderPassEvent : int32_t {
    BeforeRendering = 0,
    BeforeRenderingOpaques = 250,
    AfterRenderingOpaques = 300,
    BeforeRenderingTransparents = 450,
    AfterRenderingTransparents = 500,
    // Just before the pipeline's own post-processing.
    BeforeRenderingPostProcessing = 550,
    AfterRenderingPostProcessing = 600,
    AfterRendering = 1000,
};

}  // namespace Engine
