/*
 * Renders small frames and checks single pixels, and for renderer features also the order in which
 * passes ran. The fixture sets an 8 x 4 screen, so viewports and anchors given as fractions fall
 * on whole pixels that can be worked out by hand. Tests build cameras and canvases with its
 * helpers, call RenderPipeline::Render or step the host, and read the result through At. Passes
 * write to the fixture's list through a global pointer that is set only while a test runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CommandBufferPool.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/RenderingData.h"
#include "Engine/Render/ScriptableRenderContext.h"
#include "Engine/Render/ScriptableRenderPass.h"
#include "Engine/Render/ScriptableRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using Engine::Camera;
using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::RenderPipeline;
using Engine::RenderPassEvent;
using Engine::UI::RectTransform;
using Engine::Vector2;

// The feature is created by type without arguments, so its passes find the log here. SetUp points
// it at the fixture's list and TearDown sets it back to null, in which case passes write nothing.
std::vector<std::string>* g_passLog = nullptr;

// Writes what it saw; with a colour, paints the camera's target through a command buffer.
class LoggingPass final : public Engine::ScriptableRenderPass {
public:
    LoggingPass(std::string label, RenderPassEvent event, std::optional<Color> paint = std::nullopt)
        : _label(std::move(label)), _paint(paint) {
        SetRenderPassEvent(event);
    }
    // Logs label, camera name, post-processing state and target size, as in "early:a:post:4x4".
    // The size is that of the camera's target, not of the screen: half of an 8 pixel wide screen
    // gives 4.
    void Execute(Engine::ScriptableRenderContext& context, Engine::RenderingData& data) override {
        const auto& d = data.cameraData.cameraTargetDescriptor;
        if (g_passLog) {
            g_passLog->push_back(_label + ":" + data.cameraData.camera->Name() + ":" +
                                 (data.cameraData.postProcessEnabled ? "post" : "plain") + ":" +
                                 std::to_string(d.width) + "x" + std::to_string(d.height));
        }
        if (_paint) {
            auto cmd = Engine::CommandBufferPool::Get("paint");
            cmd->SetRenderTarget(Engine::BuiltinRenderTextureType::CameraTarget);
            cmd->ClearRenderTarget(true, true, *_paint);
            // The buffer is executed before it is released, since after that the pool may hand it
            // out again.
            context.ExecuteCommandBuffer(*cmd);
            Engine::CommandBufferPool::Release(cmd);
        }
        // Comes last, so a failing pass has already logged and painted.
        if (_throws) throw Engine::InvalidOperationException("pass failed");
    }
    bool _throws = false;

private:
    std::string _label;
    std::optional<Color> _paint;
};

class LoggingFeature final : public Engine::ScriptableRendererFeature {
public:
    // Both passes belong to the feature, and AddRenderPasses hands out raw pointers to them, so
    // they must stay alive while a frame that queued them is drawn.
    void Create() override {
        late = std::make_unique<LoggingPass>("late", RenderPassEvent::AfterRendering);
        early = std::make_unique<LoggingPass>("early", RenderPassEvent::BeforeRenderingPostProcessing,
                                              Color(1, 1, 0, 1));
    }
    void AddRenderPasses(Engine::ScriptableRenderer& renderer, Engine::RenderingData& data) override {
        // The late pass is queued first, so a log that shows early before late proves that the
        // event decides the order, not the queueing.
        renderer.EnqueuePass(late.get());
        if (data.cameraData.postProcessEnabled) renderer.EnqueuePass(early.get());
    }
    std::unique_ptr<LoggingPass> late;
    std::unique_ptr<LoggingPass> early;
};

class Pipeline : public ::testing::Test {
protected:
    void SetUp() override {
        g_passLog = &passes;
        Engine::Screen::SetResolution(8, 4, true);
    }
    void TearDown() override { g_passLog = nullptr; }

    // The viewport is a fraction of the screen: {0.5, 0, 0.5, 1} covers columns 4 to 7 of 8. Left
    // out, it is the whole screen.
    Ref<Camera> MakeCamera(const char* name, float depth, Color background, Engine::Rect viewport = {0, 0, 1, 1}) {
        auto camera = GameObject::Create(name)->AddComponent<Camera>();
        camera->SetDepth(depth);
        camera->SetBackgroundColor(background);
        camera->SetRect(viewport);
        return camera;
    }

    static Ref<RectTransform> Element(const char* name, const Ref<RectTransform>& parent, Vector2 min = {0, 0},
                                      Vector2 max = {1, 1}) {
        auto rect = GameObject::Create(name)->AddComponent<RectTransform>();
        if (parent) rect->SetParent(parent, false);
        rect->SetAnchorMin(min);
        rect->SetAnchorMax(max);
        // With no extra size and no offset the rectangle is exactly the part of the parent between
        // min and max. Without a parent there is nothing to stretch over, so root canvases set
        // their own size afterwards.
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        return rect;
    }

    static Ref<Engine::UI::Image> Quad(const Ref<RectTransform>& parent, Color color, Vector2 min = {0, 0},
                                       Vector2 max = {1, 1}) {
        auto image = Element("image", parent, min, max)->Owner().AddComponent<Engine::UI::Image>();
        image->SetColor(color);
        return image;
    }

    static Ref<Engine::UI::Canvas> RootCanvas(int32_t order) {
        auto rect = Element("canvas", nullptr);
        // Matches the screen set in SetUp, so anchor fractions of the canvas are also fractions of
        // the screen.
        rect->SetSizeDelta({8, 4});
        auto canvas = rect->Owner().AddComponent<Engine::UI::Canvas>();
        canvas->SetSortingOrder(order);
        return canvas;
    }

    static Ref<RectTransform> RectOf(const Ref<Engine::UI::Canvas>& canvas) {
        return canvas->transform().As<RectTransform>();
    }

    static Color At(int x, int y) { return RenderPipeline::Frame().GetPixel(x, y); }

    // Declared before host and therefore destroyed after it.
    std::vector<std::string> passes;
    Engine::Host host;
};

TEST_F(Pipeline, DrawsOnlyWhileAttachedAndOncePerFrame) {
    host.Step();
    EXPECT_EQ(RenderPipeline::RenderedFrameCount(), 0);
    RenderPipeline::Attach();
    // Attaching twice must not draw twice: two frames have to give a count of 2, not 4.
    RenderPipeline::Attach();
    host.RunFrames(2);
    EXPECT_EQ(RenderPipeline::RenderedFrameCount(), 2);
    EXPECT_EQ(RenderPipeline::Frame().Width(), 8);
    EXPECT_EQ(At(0, 0), Color::Black());  // no camera: black
    RenderPipeline::Detach();
    host.Step();
    // An explicit call draws even while detached. It alone raises the count from 2 to 3; the step
    // before it adds nothing.
    RenderPipeline::Render();
    EXPECT_EQ(RenderPipeline::RenderedFrameCount(), 3);
}

TEST_F(Pipeline, CamerasDrawInDepthOrderIntoTheirViewports) {
    MakeCamera("right", 1, Color::Red(), {0.5f, 0, 0.5f, 1});
    // Made after "right" but with a lower depth, so it is drawn first and "right" covers its
    // columns 4 to 7.
    MakeCamera("all", 0, Color::Blue());
    auto keep = MakeCamera("keep", 2, Color::Green());
    // Clearing only depth keeps the colours already drawn, so this camera's target shows red at
    // column 7 rather than its own green background.
    keep->SetClearFlags(Engine::CameraClearFlags::Depth);
    RenderPipeline::Render();
    EXPECT_EQ(At(0, 0), Color::Blue());
    EXPECT_EQ(At(7, 3), Color::Red());
    EXPECT_EQ(keep->ColorTarget().GetPixel(7, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(At(3, 2).a, 1.0f);  // the screen is opaque
}

TEST_F(Pipeline, FeaturesQueuePassesForEveryCameraInEventOrder) {
    RenderPipeline::AddRendererFeature<LoggingFeature>();
    auto a = MakeCamera("a", 0, Color::Blue(), {0, 0, 0.5f, 1});
    a->SetRenderPostProcessing(true);
    MakeCamera("b", 1, Color::Blue(), {0.5f, 0, 0.5f, 1});
    RenderPipeline::Render();
    // Camera b has post-processing off, so the early pass is not queued for it. That is also why
    // its half stays blue while the early pass paints the half of a yellow.
    EXPECT_EQ(passes, (std::vector<std::string>{"early:a:post:4x4", "late:a:post:4x4", "late:b:plain:4x4"}));
    EXPECT_EQ(At(0, 0), Color(1, 1, 0, 1));
    EXPECT_EQ(At(7, 0), Color::Blue());
}

TEST_F(Pipeline, AFailingPassIsReportedAndTheFrameGoesOn) {
    Testing::RecordingExceptionSink sink;
    auto& feature = RenderPipeline::AddRendererFeature<LoggingFeature>();
    // Must be set after the feature was added, because the pass exists only once Create has run.
    feature.late->_throws = true;
    MakeCamera("a", 0, Color::Blue());
    auto canvas = RootCanvas(0);
    Quad(RectOf(canvas), Color::White(), {0, 0}, {0.5f, 1});
    RenderPipeline::Render();
    // The exception ends up in the sink instead of leaving Render, and both the camera's blue and
    // the canvas drawn over it still reach the frame.
    EXPECT_EQ(sink.Messages(), (std::vector<std::string>{"pass failed"}));
    EXPECT_EQ(At(0, 0), Color::White());
    EXPECT_EQ(At(7, 0), Color::Blue());
}

TEST_F(Pipeline, CanvasesDrawInSortingOrderWithTheirAlpha) {
    // Created before the bottom canvas but sorted above it, so creation order cannot produce the
    // expected picture.
    auto top = RootCanvas(5);
    auto bottom = RootCanvas(-10);
    Quad(RectOf(bottom), Color::Red());
    auto half = Quad(RectOf(top), Color(0, 1, 0, 1), {0.5f, 0}, {1, 1});
    // Half-transparent green over opaque red gives 0.5 * (0, 1, 0) + 0.5 * (1, 0, 0) = (0.5, 0.5,
    // 0), checked at column 6.
    half->Owner().AddComponent<Engine::UI::CanvasGroup>()->SetAlpha(0.5f);
    // A nested canvas overriding sorting below the red one is hidden by it.
    auto nested = Element("nested", RectOf(top));
    auto nestedCanvas = nested->Owner().AddComponent<Engine::UI::Canvas>();
    nestedCanvas->SetOverrideSorting(true);
    nestedCanvas->SetSortingOrder(-20);
    Quad(nested, Color::Blue(), {0, 0}, {0.25f, 1});
    // Covers the same columns 0 and 1 as the nested blue image, so red at (0, 0) shows that
    // neither of the two is visible.
    auto hidden = Quad(RectOf(top), Color::White(), {0, 0}, {0.25f, 1});
    hidden->SetEnabled(false);

    RenderPipeline::Render();
    EXPECT_EQ(At(0, 0), Color::Red());
    EXPECT_EQ(At(6, 1), Color(0.5f, 0.5f, 0, 1));
}

TEST_F(Pipeline, ImagesTintTheirSpriteAndFillFromTheLeft) {
    auto texture = Engine::Texture::Create(2, 1);
    texture->SetPixel(0, 0, Color(1, 1, 1, 1));
    texture->SetPixel(1, 0, Color(0.5f, 0.5f, 0.5f, 1));
    auto canvas = RootCanvas(0);
    auto image = Quad(RectOf(canvas), Color(1, 0, 0, 1));
    image->SetSprite(Engine::Sprite::Create(texture, {0, 0, 2, 1}));
    // Three quarters of 8 columns fills columns 0 to 5. Column 1 takes the white texel times the
    // red tint, column 5 the grey one, giving (0.5, 0, 0), and column 7 stays black.
    image->SetFillAmount(0.75f);
    RenderPipeline::Render();
    EXPECT_EQ(At(1, 2), Color::Red());
    EXPECT_EQ(At(5, 2), Color(0.5f, 0, 0, 1));
    EXPECT_EQ(At(7, 2), Color::Black());  // beyond the fill
}

TEST_F(Pipeline, LabelsDrawTheirTextInsideTheirRectangle) {
    Engine::Screen::SetResolution(40, 20, true);
    auto rect = Element("canvas", nullptr);
    rect->SetSizeDelta({40, 20});
    rect->Owner().AddComponent<Engine::UI::Canvas>();
    // The label fills the left half of the canvas, columns 0 to 19. Its colour is not set, so the
    // count below relies on text being white by default.
    auto label = Element("label", rect, {0, 0}, {0.5f, 1})->Owner().AddComponent<Engine::UI::Text>();
    label->SetText("HI");
    RenderPipeline::Render();
    int inside = 0, outside = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            // The conditional picks the counter itself, which is then incremented. Only fully
            // white pixels count, not those blended with the black behind.
            if (At(x, y) == Color::White()) ++(x < 20 ? inside : outside);
        }
    }
    EXPECT_GT(inside, 10);
    EXPECT_EQ(outside, 0);
}

}  // namespace
