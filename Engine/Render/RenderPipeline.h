#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Render/CommandBuffer.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/ScriptableRendererFeature.h"

namespace Engine {

// One command as the pipeline ran it, for tests and diagnostics.
struct RenderTraceEntry {
    std::string cameraName;
    std::string bufferName;
    RenderCommand command;
    // The target the command drew into or bound, CurrentActive resolved.
    RenderTargetIdentifier target;
    // The shader of a Blit's material ("" without one).
    std::string shaderName;
};

// The software render pipeline of the running engine.
//
// While attached, it draws one frame in every engine frame, between the PostLateUpdate and
// LastPostLateUpdate points, at the screen's size (Screen::Width by Screen::Height):
//  1. the screen starts black;
//  2. every enabled camera of an active object, in ascending depth (Camera::AllCameras):
//     its colour target (its pixel rectangle's size) is filled with its background colour
//     (clear flags SolidColor) or takes the screen's pixels below it (Depth, Nothing); the
//     world's mesh and sprite renderers are drawn into it (Engine/Render/WorldRenderer.h); the
//     volume stack is updated; every active renderer feature adds its passes; the passes run
//     in event order (a pass that throws is reported on the exception channel and the
//     camera's drawing goes on); the target goes onto the screen at the camera's pixel
//     rectangle; then the cameras of its overlay stack are drawn the same way, each over the
//     screen with its background colour blended over it (Camera::OverlayCameras);
//  3. every canvas that sorts on its own (a root canvas, or a nested one overriding sorting)
//     draws its elements over the screen, canvases in ascending sorting order (equal orders
//     in scene order), elements in hierarchy order: images as quads of their colour times
//     their sprite, labels as text in a built-in block font; each element's alpha is its
//     Graphic::EffectiveAlpha, blended source-over. A root canvas's rectangle is mapped
//     onto the whole screen;
//  4. the screen is made opaque (alpha 1).
// The screen of the last drawn frame is Frame(). Render() draws one at once, attached or not.
class RenderPipeline {
public:
    static void Attach();
    static void Detach();
    static bool IsAttached();

    // Draws a frame now.
    static void Render();
    static const FrameBuffer& Frame();
    // Frames drawn so far.
    static int32_t RenderedFrameCount();

    // Adds a renderer feature, as the renderer asset lists them, and runs its Create.
    static ScriptableRendererFeature& AddRendererFeature(std::unique_ptr<ScriptableRendererFeature> feature);
    template <class T>
    static T& AddRendererFeature() {
        return static_cast<T&>(AddRendererFeature(std::make_unique<T>()));
    }
    // Adds a feature by its registered type name; nullptr when the name is not a feature.
    static ScriptableRendererFeature* AddRendererFeature(std::string_view typeName);
    static std::vector<ScriptableRendererFeature*> RendererFeatures();
    static void RemoveRendererFeatures();

    // While enabled, every command run in a frame is recorded; the record starts anew with
    // each frame. Off by default.
    static void SetTraceEnabled(bool enabled);
    static const std::vector<RenderTraceEntry>& Trace();
};

namespace detail {
// Temporary pictures reused across frames.
std::unique_ptr<FrameBuffer> TakeRenderTarget(int32_t width, int32_t height);
void ReturnRenderTarget(std::unique_ptr<FrameBuffer> target);
void TraceCommand(const std::string& bufferName, const RenderCommand& command, const RenderTargetIdentifier& target);
}  // namespace detail

}  // namespace Engine
