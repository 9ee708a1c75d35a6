/*
 * Draws a frame: every camera in turn, then the canvases, into one screen-sized buffer that ends
 * up opaque. Each camera renders into its own target, where the active renderer features' passes
 * run in event order, and the target is then copied into the frame at the camera's rectangle. All
 * state lives in one PipelineState service of the current runtime, shared by the public calls and
 * by the helpers that pool render targets and record traced commands. Attach hooks Render into the
 * runtime's Render phase, but it can also be called directly.
 */
#include "Engine/Render/RenderPipeline.h"

#include <algorithm>
#include <unordered_set>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Device/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CanvasPainter.h"
#include "Engine/Render/RenderWorkers.h"
#include "Engine/Render/RenderingData.h"
#include "Engine/Render/ScriptableRenderContext.h"
#include "Engine/Render/ScriptableRenderPass.h"
#include "Engine/Render/ScriptableRenderer.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/VolumeManager.h"
#include "Engine/Render/WorldRenderer.h"

namespace Engine {

namespace {

// The pipeline's state for one runtime, so another runtime starts with its own features, frame and
// counters.
class PipelineState final : public detail::RuntimeService {
public:
    // Unhooks the render callback, which would otherwise look this service up after it is gone.
    ~PipelineState() override { attachment.Dispose(); }

    Disposable attachment;
    std::vector<std::unique_ptr<ScriptableRendererFeature>> features;
    FrameBuffer frame;
    // False while the frame still holds the last frame's pixels: the black it starts each
    // frame with is laid down only when something reads it or draws part of it, since a
    // camera over the whole screen replaces every pixel anyway.
    bool frameCleared = false;
    // Targets handed back by ReturnRenderTarget, oldest first, waiting for a request of the same
    // size.
    std::vector<std::unique_ptr<FrameBuffer>> freeTargets;
    bool tracing = false;
    std::vector<RenderTraceEntry> trace;
    // The camera whose passes ran last or are running; TraceCommand copies it into its entries.
    std::string currentCamera;
    int32_t renderedFrames = 0;
};

PipelineState& State() { return detail::Runtime::Current().Service<PipelineState>(); }

void ClearFrame(PipelineState& state) {
    if (state.frameCleared) return;
    state.frame.Fill(Color::Black());
    state.frameCleared = true;
}

// Lays the colour over every pixel of the picture, source-over (a clear colour changes nothing).
void BlendOver(FrameBuffer& picture, Color color) {
    if (color.a <= 0.0f) return;
    // For instance, red at alpha 0.5 over opaque black gives (0.5, 0, 0) with alpha 0.5 + 1 * 0.5
    // = 1, so an opaque picture stays opaque.
    const float keep = 1.0f - color.a;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        Color* row = picture.Row(y);
        for (int32_t x = 0; x < picture.Width(); ++x) {
            Color& p = row[x];
            p = Color(color.r * color.a + p.r * keep, color.g * color.a + p.g * keep, color.b * color.a + p.b * keep,
                      color.a + p.a * keep);
        }
    }
}

// overlay: the camera is drawn over the camera whose stack holds it: its target starts with
// the picture below with its background colour laid over it, whatever its clear flags.
void RenderCamera(PipelineState& state, Camera& camera, bool overlay = false) {
    const Rect rect = camera.PixelRect();
    const int32_t width = static_cast<int32_t>(rect.width);
    const int32_t height = static_cast<int32_t>(rect.height);
    // Sizes are cut to whole pixels first, so a rectangle narrower than one pixel draws nothing.
    if (width <= 0 || height <= 0) return;
    const int32_t x = static_cast<int32_t>(rect.x);
    const int32_t y = static_cast<int32_t>(rect.y);

    // A camera that clears its own picture and covers the whole frame neither reads the frame
    // nor leaves any of it showing; any other one needs the frame's black first.
    const bool replacesFrame = !overlay && camera.ClearFlags() == CameraClearFlags::SolidColor && x == 0 && y == 0 &&
                               width == state.frame.Width() && height == state.frame.Height();
    if (!replacesFrame) ClearFrame(state);

    // The target belongs to the camera and is kept between frames; it is resized only when the
    // camera's pixel size changes.
    FrameBuffer& target = camera.MutableColorTarget();
    if (target.Width() != width || target.Height() != height) target.Resize(width, height);
    if (overlay) {
        target.CopyFromRegion(state.frame, x, y);
        BlendOver(target, camera.BackgroundColor());
        detail::DrawWorld(camera, target);
    } else if (camera.ClearFlags() == CameraClearFlags::SolidColor) {
        // The background goes down with the world, band by band.
        const Color background = camera.BackgroundColor();
        detail::DrawWorld(camera, target, &background);
    } else {
        // Without a solid background the camera draws over what earlier cameras left in its part
        // of the frame.
        target.CopyFromRegion(state.frame, x, y);
        detail::DrawWorld(camera, target);
    }

    VolumeManager::Update();
    RenderingData data;
    data.cameraData.camera = Ref<Camera>(&camera);
    data.cameraData.postProcessEnabled = camera.RenderPostProcessing();
    data.cameraData.cameraTargetDescriptor.width = width;
    data.cameraData.cameraTargetDescriptor.height = height;
    data.cameraData.cameraTargetDescriptor.depthBufferBits = 24;
    data.cameraData.cameraTargetDescriptor.graphicsFormat = GraphicsFormat::R8G8B8A8_UNorm;

    // A new renderer for each camera starts with an empty queue, so passes queued for one camera
    // do not run again for the next.
    ScriptableRenderer renderer;
    for (auto& feature : state.features) {
        if (feature->IsActive()) feature->AddRenderPasses(renderer, data);
    }
    auto passes = renderer.Queue();
    // The sort must be stable to keep queue order within an event: passes queued at 550, 300, 550
    // run as 300, first 550, second 550.
    std::stable_sort(passes.begin(), passes.end(), [](const ScriptableRenderPass* a, const ScriptableRenderPass* b) {
        return static_cast<int32_t>(a->GetRenderPassEvent()) < static_cast<int32_t>(b->GetRenderPassEvent());
    });
    state.currentCamera = camera.Name();
    {
        ScriptableRenderContext context(target);
        for (auto* pass : passes) detail::Runtime::Guard([&] { pass->Execute(context, data); });
    }
    // Puts the finished target into the frame, passes included, so the next camera or overlay sees
    // it.
    state.frame.CopyInto(target, x, y);
    // The frame now holds only this picture. Marking it cleared keeps a later ClearFrame from
    // painting black over it.
    if (replacesFrame) state.frameCleared = true;
}

}  // namespace

// Attaching twice has no further effect; a second system would draw each frame twice.
void RenderPipeline::Attach() {
    auto& state = State();
    if (state.attachment) return;
    state.attachment = detail::Runtime::Current().AddSystem(detail::SystemPhase::Render, [] { Render(); });
}

// Ends the per-frame call only. Features, the last frame and the pooled targets remain, and Attach
// can be called again.
void RenderPipeline::Detach() {
    auto& state = State();
    state.attachment.Dispose();
    state.attachment = Disposable();
}

bool RenderPipeline::IsAttached() { return static_cast<bool>(State().attachment); }

void RenderPipeline::Render() {
    auto& state = State();
    // At least one pixel each way, so the frame is never empty even when the screen reports a size
    // of 0.
    const int32_t width = std::max(Screen::Width(), 1);
    const int32_t height = std::max(Screen::Height(), 1);
    if (state.frame.Width() != width || state.frame.Height() != height) state.frame.Resize(width, height);
    state.frameCleared = false;
    // The trace covers one frame at a time; entries of the previous one are dropped here.
    state.trace.clear();

    // A drawn camera's overlay stack is drawn right after it; those cameras are not drawn again
    // in their own depth order.
    const auto cameras = Camera::AllCameras();
    std::unordered_set<const Camera*> drawn;
    for (const auto& camera : cameras) drawn.insert(camera.Get());
    std::unordered_set<const Camera*> overlays;
    for (const auto& camera : cameras) {
        for (const auto& overlay : camera->OverlayCameras()) {
            // An overlay counts only if it is among the cameras of this frame. A camera that lists
            // itself is passed over, since it would otherwise be taken for an overlay and left out
            // of the main loop.
            if (overlay.Get() != camera.Get() && drawn.count(overlay.Get())) overlays.insert(overlay.Get());
        }
    }
    // With cameras A, B, C and C in A's stack, the order is A, C, B. A camera held by two drawn
    // stacks is drawn after each of their owners.
    for (auto& camera : cameras) {
        auto* c = camera.Get();
        if (!c || overlays.count(c)) continue;
        detail::Runtime::Guard([&] { RenderCamera(state, *c); });
        for (const auto& overlay : c->OverlayCameras()) {
            auto* o = overlay.Get();
            if (o && o != c && drawn.count(o)) detail::Runtime::Guard([&] { RenderCamera(state, *o, true); });
        }
    }
    // Needed when no camera has touched the frame, which would still show the last one; otherwise
    // it does nothing.
    ClearFrame(state);
    detail::PaintCanvases(state.frame);

    // Most pixels are opaque already: only the others are written.
    RenderWorkers::For(height, RenderWorkers::RowGrain(width), [&](int32_t first, int32_t last) {
        Color* pixels = state.frame.Row(first);
        // Treats rows first to last - 1 as one run of pixels, which relies on the buffer storing
        // its rows back to back: rows 10 to 20 at width 100 are 1000 pixels from Row(10).
        const std::size_t count = static_cast<std::size_t>(last - first) * width;
        for (std::size_t i = 0; i < count; ++i) {
            if (pixels[i].a != 1.0f) pixels[i].a = 1.0f;
        }
    });
    ++state.renderedFrames;
}

// Refers to the live buffer, so the next Render overwrites what the caller sees.
const FrameBuffer& RenderPipeline::Frame() { return State().frame; }

int32_t RenderPipeline::RenderedFrameCount() { return State().renderedFrames; }

// Create runs before the feature is stored, so one whose Create throws is not added. The returned
// reference survives later additions, because the list holds pointers, and ends with
// RemoveRendererFeatures.
ScriptableRendererFeature& RenderPipeline::AddRendererFeature(std::unique_ptr<ScriptableRendererFeature> feature) {
    if (!feature) throw ArgumentNullException("feature");
    auto& state = State();
    feature->Create();
    state.features.push_back(std::move(feature));
    return *state.features.back();
}

// Gives nullptr for an unknown name, for a type that cannot be created and for a type that is no
// renderer feature.
ScriptableRendererFeature* RenderPipeline::AddRendererFeature(std::string_view typeName) {
    const TypeEntry* entry = TypeRegistry::Find(typeName);
    if (!entry || !entry->create) return nullptr;
    std::unique_ptr<Object> made = entry->create();
    auto* feature = dynamic_cast<ScriptableRendererFeature*>(made.get());
    if (!feature) return nullptr;
    // Ownership passes from the Object pointer to a feature pointer. Releasing only after the cast
    // has succeeded lets made free an object of the wrong type.
    made.release();
    return &AddRendererFeature(std::unique_ptr<ScriptableRendererFeature>(feature));
}

std::vector<ScriptableRendererFeature*> RenderPipeline::RendererFeatures() {
    std::vector<ScriptableRendererFeature*> out;
    for (auto& f : State().features) out.push_back(f.get());
    return out;
}

// Destroys the features, so pointers from RendererFeatures or AddRendererFeature are dangling
// afterwards.
void RenderPipeline::RemoveRendererFeatures() { State().features.clear(); }

void RenderPipeline::SetTraceEnabled(bool enabled) {
    auto& state = State();
    state.tracing = enabled;
    if (!enabled) state.trace.clear();
}

const std::vector<RenderTraceEntry>& RenderPipeline::Trace() { return State().trace; }

namespace detail {

// Reuses a pooled target only on an exact size match. Its pixels are not cleared here, so the
// taker must not count on a blank picture.
std::unique_ptr<FrameBuffer> TakeRenderTarget(int32_t width, int32_t height) {
    auto& pool = State().freeTargets;
    auto it = std::find_if(pool.begin(), pool.end(), [&](const std::unique_ptr<FrameBuffer>& b) {
        return b->Width() == width && b->Height() == height;
    });
    if (it != pool.end()) {
        auto target = std::move(*it);
        pool.erase(it);
        return target;
    }
    return std::make_unique<FrameBuffer>(width, height);
}

void ReturnRenderTarget(std::unique_ptr<FrameBuffer> target) {
    if (!target) return;
    auto& pool = State().freeTargets;
    // A few targets are kept for reuse; the rest are freed.
    if (pool.size() >= 4) pool.erase(pool.begin());
    // Added at the back, while a full pool drops its front: sizes no longer asked for are pushed
    // out by newer ones.
    pool.push_back(std::move(target));
}

// Records a copy of the command while tracing is on. The shader name stays empty when the command
// has no material or the material no shader.
void TraceCommand(const std::string& bufferName, const RenderCommand& command, const RenderTargetIdentifier& target) {
    auto& state = State();
    if (!state.tracing) return;
    RenderTraceEntry entry;
    entry.cameraName = state.currentCamera;
    entry.bufferName = bufferName;
    entry.command = command;
    entry.target = target;
    if (auto* material = command.material.Get()) {
        if (auto* shader = material->GetShader().Get()) entry.shaderName = shader->Name();
    }
    state.trace.push_back(std::move(entry));
}

}  // namespace detail

}  // namespace Engine
