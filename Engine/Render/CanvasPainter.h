#pragma once

#include "Engine/Render/FrameBuffer.h"

namespace Engine::detail {

// Draws the canvases of the loaded scenes over the screen, as RenderPipeline describes.
void PaintCanvases(FrameBuffer& screen);

}  // namespace Engine::detail
