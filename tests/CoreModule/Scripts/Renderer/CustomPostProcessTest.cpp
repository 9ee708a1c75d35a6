/*
 * Renders small known pictures through the custom post-process feature and compares the result
 * with reference formulas computed on the CPU. One feature paints the picture into the camera
 * target, the feature under test then applies the effects found in the volume's profile, and the
 * tests read back pixels or the pipeline's command trace. The effect table ties together a profile
 * setup, the blended values expected at a volume weight and the formula that turns those values
 * into a pixel. Screen size and painted picture have to agree, because the formulas take their
 * coordinates from the picture's own width and height.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Renderer/DrawCustomPostProcessRenderFeature.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/Screen.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CommandBufferPool.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/RenderWorkers.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Volume.h"

namespace {

using Engine::Color;
using Engine::FrameBuffer;
using Engine::Ref;
using Engine::RenderPipeline;
namespace PP = OrvantaGames::Core::PostProcessing;
using OrvantaGames::Core::Rendering::CustomRenderPipeline::DrawCustomPostProcessRenderFeature;

constexpr int W = 8;
constexpr int H = 6;

// The known picture: red across, green up, a blue pattern and an alpha ramp.
FrameBuffer Picture(int w = W, int h = H) {
    FrameBuffer p(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Neighbouring pixels differ in several channels, so a sample taken one pixel off
            // shows up. Pixel (0, 0) of the 8 by 6 picture is (0.0625, 0.0833, 0, 0.6); alpha
            // climbs to 0.95 over eight columns and then starts again.
            p.SetPixel(x, y, Color((x + 0.5f) / w, (y + 0.5f) / h, ((x * 3 + y * 5) % 7) / 6.0f, 0.6f + 0.05f * (x % 8)));
        }
    }
    return p;
}

// Paints the known picture into the camera target before anything else runs.
class PicturePass final : public Engine::ScriptableRenderPass {
public:
    // The early event puts the picture in the target before the effects read it.
    PicturePass() { SetRenderPassEvent(Engine::RenderPassEvent::BeforeRenderingOpaques); }
    void Execute(Engine::ScriptableRenderContext& context, Engine::RenderingData&) override {
        auto cmd = Engine::CommandBufferPool::Get("picture");
        cmd->Blit(Engine::RenderTargetIdentifier(&picture), Engine::BuiltinRenderTextureType::CameraTarget);
        context.ExecuteCommandBuffer(*cmd);
        Engine::CommandBufferPool::Release(cmd);
    }
    // Public so that tests with another resolution can swap in a picture of that size. The blit
    // takes its address, so assigning a new picture here is enough for the next frame.
    FrameBuffer picture = Picture();
};

class PictureFeature final : public Engine::ScriptableRendererFeature {
public:
    void Create() override {}
    void AddRenderPasses(Engine::ScriptableRenderer& renderer, Engine::RenderingData&) override {
        renderer.EnqueuePass(&pass);
    }
    PicturePass pass;
};

// The factor is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate.
Color Mix(Color a, Color b, float t) { return a + (b - a) * t; }

// The blended values an effect draws with, as the formulas of the shaders take them.
struct Blended {
    // The defaults are the neutral values: with them the formulas give back the source pixel, so
    // an effect's function needs to fill in only its own fields.
    float gazeX = 0.5f, gazeY = 0.5f, strength = 0, width = 0, offset = 0;  // radial blur
    float scaleRate = 1;
    Color fade;                                                                // vanish
    float gaussian = 0;                                                        // Gaussian
    float meltAngles = 0, meltScale = 1, meltIntensity = 0;
    int meltCount = 1;                                                         // melt
    float sepia = 0;                                                           // sepia
    float swirlRotation = 0, swirlScale = 1, swirlPower = 0, swirlBlend = 0;
    int swirlSplit = 16;                                                       // swirl
};

// ---- the formulas, written out from the shaders' descriptions

Color RadialBlur(const FrameBuffer& p, const Blended& b, int x, int y) {
    const float u = (x + 0.5f) / p.Width(), v = (y + 0.5f) / p.Height();
    Color sum;
    for (int i = 0; i < 8; ++i) {
        // Eight taps lie on the line through the pixel and the gaze point, where a factor of 1 is
        // the pixel itself and 0 the gaze point. With offset 0.1 and width 0.5 the factor runs
        // from 1.1 down to 0.6.
        const float k = 1 + b.offset - b.width * i / 7.0f;
        sum = sum + p.SampleBilinear(b.gazeX + (u - b.gazeX) * k, b.gazeY + (v - b.gazeY) * k);
    }
    return Mix(p.GetPixel(x, y), sum * 0.125f, b.strength);
}

Color Vanish(const FrameBuffer& p, const Blended& b, int x, int y) {
    const float u = (x + 0.5f) / p.Width(), v = (y + 0.5f) / p.Height();
    // Dividing the distance from the centre by the scale magnifies the picture: at scale 2.5 the
    // coordinate 0.9375 reads from 0.675.
    const Color s = p.SampleBilinear(0.5f + (u - 0.5f) / b.scaleRate, 0.5f + (v - 0.5f) / b.scaleRate);
    // The fade grows with the scale as well as with the colour's alpha: alpha 0.8 at scale 2.5
    // gives 0.8 * 1.5 / 2 = 0.6. Scale 1 gives no fade. The result keeps the sampled alpha, so the
    // fade touches only red, green and blue.
    const float t = b.fade.a * (b.scaleRate - 1) / 2;
    return Color(s.r + (b.fade.r - s.r) * t, s.g + (b.fade.g - s.g) * t, s.b + (b.fade.b - s.b) * t, s.a);
}

// Whole-pixel steps only (blur widths that are multiples of 4).
Color Gaussian(const FrameBuffer& p, const Blended& b, int x, int y) {
    // The nine taps per axis are this many pixels apart: width 8 gives 2 and width 4 gives 1. The
    // cast drops any fraction, hence the limit to multiples of 4.
    const int s = static_cast<int>(b.gaussian / 4);
    float w[9], total = 0;
    // The assignment inside the sum fills the table and its total in one go. A tap's weight is the
    // product of two entries, so dividing by the total squared makes the 81 weights add up to 1.
    for (int k = -4; k <= 4; ++k) total += w[k + 4] = std::exp(-k * k / 8.0f);
    Color sum;
    for (int j = -4; j <= 4; ++j) {
        // Near the border the coordinates leave the picture, for instance column -8 for x = 0 with
        // a step of 2, so the expected value relies on how GetPixel treats outside coordinates.
        for (int k = -4; k <= 4; ++k) sum = sum + p.GetPixel(x + k * s, y + j * s) * (w[k + 4] * w[j + 4] / (total * total));
    }
    return sum;
}

Color Melt(const FrameBuffer& p, const Blended& b, int x, int y) {
    const float dx = (x + 0.5f) / p.Width() - 0.5f, dy = (y + 0.5f) / p.Height() - 0.5f;
    Color sum;
    // Starting at 1 leaves out the unrotated copy and gives the last one the full angle and scale.
    // Five copies at 90 degrees and scale 3 turn by 18, 36, 54, 72 and 90 degrees and magnify by
    // 1.4, 1.8, 2.2, 2.6 and 3.
    for (int i = 1; i <= b.meltCount; ++i) {
        const float t = static_cast<float>(i) / b.meltCount;
        const float a = b.meltAngles * 3.14159265f / 180 * t;
        const float shrink = 1 + (b.meltScale - 1) * t;
        // The rotation works on normalised coordinates rather than pixels, so on a picture that is
        // not square it also shears; correcting for the aspect ratio here would change the
        // expected result.
        sum = sum + p.SampleBilinear(0.5f + (std::cos(a) * dx - std::sin(a) * dy) / shrink,
                                     0.5f + (std::sin(a) * dx + std::cos(a) * dy) / shrink);
    }
    return Mix(p.GetPixel(x, y), sum * (1.0f / b.meltCount), b.meltIntensity);
}

Color Sepia(const FrameBuffer& p, const Blended& b, int x, int y) {
    const Color c = p.GetPixel(x, y);
    // The red and green rows add up to 1.351 and 1.203, so bright pixels would exceed 1 without
    // the clamp. White becomes (1, 1, 0.937).
    const Color tone(std::min(1.0f, 0.393f * c.r + 0.769f * c.g + 0.189f * c.b),
                     std::min(1.0f, 0.349f * c.r + 0.686f * c.g + 0.168f * c.b),
                     std::min(1.0f, 0.272f * c.r + 0.534f * c.g + 0.131f * c.b), c.a);
    return Mix(c, tone, b.sepia);
}

Color Swirl(const FrameBuffer& p, const Blended& b, int x, int y) {
    // The offset is scaled before the radius is taken, so the rings are measured in source
    // coordinates and grow on screen with the scale.
    const float dx = ((x + 0.5f) / p.Width() - 0.5f) / b.swirlScale, dy = ((y + 0.5f) / p.Height() - 0.5f) / b.swirlScale;
    const float r = std::sqrt(dx * dx + dy * dy);
    // Rounds the radius down to a ring, which makes the twist change in steps. With 4 splits a
    // radius of 0.3 gives 0.6 * 4 = 2.4, cut to 2, so ring 0.5; from radius 0.5 outwards the ring
    // is 1.
    const float ring = std::floor(std::min(2 * r, 1.0f) * b.swirlSplit) / b.swirlSplit;
    // The twist is strongest in the centre and gone at ring 1. Power 1.5 at ring 0.5 adds 0.75 pi
    // to the base rotation.
    const float a = b.swirlRotation * 3.14159265f / 180 + b.swirlPower * 3.14159265f * (1 - ring);
    const Color s = p.SampleBilinear(0.5f + std::cos(a) * dx - std::sin(a) * dy, 0.5f + std::sin(a) * dx + std::cos(a) * dy);
    return Mix(p.GetPixel(x, y), s, b.swirlBlend);
}

// One effect: how a profile switches it on, and what the stack holds at a weight.
struct Effect {
    const char* name;
    std::function<void(Engine::VolumeProfile&)> configure;
    // Takes the volume weight and returns the parameters after blending from the defaults towards
    // the configured values.
    std::function<Blended(float)> blended;
    Color (*formula)(const FrameBuffer&, const Blended&, int, int);
};

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Built once on the first call and shared by the tests, so the entries must hold no state of a
// particular profile or frame.
const std::vector<Effect>& Effects() {
    static const std::vector<Effect> effects = {
        {"radial blur",
         [](Engine::VolumeProfile& p) {
             auto& c = p.Add<PP::RadialBlurComponent>(true);
             c.gazePositionX.SetValue(0.3f);
             c.gazePositionY.SetValue(0.6f);
             c.blurStrength.SetValue(0.8f);
             c.blurWidth.SetValue(0.5f);
             c.blurOffset.SetValue(0.1f);
         },
         [](float w) {
             Blended b;
             b.gazeX = 0.3f, b.gazeY = 0.6f;  // not interpolated
             b.strength = 0.8f * w, b.width = 0.5f * w, b.offset = 0.1f * w;
             return b;
         },
         &RadialBlur},
        {"vanish",
         [](Engine::VolumeProfile& p) {
             auto& c = p.Add<PP::VanishComponent>(true);
             c.scaleRate.SetValue(2.5f);
             c.fadeColor.SetValue(Color(0.2f, 0.4f, 0.6f, 0.8f));
         },
         [](float w) {
             Blended b;
             // Blending starts at the neutral scale of 1, not at 0: weight 0.5 gives 1.75.
             b.scaleRate = Lerp(1, 2.5f, w);
             b.fade = Color(0.2f, 0.4f, 0.6f, 0.8f) * w;
             return b;
         },
         &Vanish},
        {"Gaussian blur", [](Engine::VolumeProfile& p) { p.Add<PP::GaussianBlurComponent>(true).blurWidth.SetValue(8); },
         [](float w) {
             Blended b;
             // A width of 8 keeps the tested weights on whole-pixel steps: 4 at weight 0.5 and 8
             // at weight 1.
             b.gaussian = 8 * w;
             return b;
         },
         &Gaussian},
        {"melt",
         [](Engine::VolumeProfile& p) {
             auto& c = p.Add<PP::MeltComponent>(true);
             c.angles.SetValue(90);
             c.scaleRate.SetValue(3);
             c.intensity.SetValue(0.9f);
             c.sampleCount.SetValue(5);
         },
         [](float w) {
             Blended b;
             b.meltAngles = 90 * w, b.meltScale = Lerp(1, 3, w), b.meltIntensity = 0.9f * w;
             // Integer parameters are blended as floats and then cut off: 1 + 4 * 0.5 gives 3
             // copies, while weight 0.8 would give 4.2 and so 4.
             b.meltCount = static_cast<int>(1 + 4 * w);
             return b;
         },
         &Melt},
        {"sepia", [](Engine::VolumeProfile& p) { p.Add<PP::SepiaComponent>(true).strength.SetValue(0.8f); },
         [](float w) {
             Blended b;
             b.sepia = 0.8f * w;
             return b;
         },
         &Sepia},
        {"swirl distortion",
         [](Engine::VolumeProfile& p) {
             auto& c = p.Add<PP::SwirlDistortionComponent>(true);
             c.baseRotation.SetValue(30);
             c.baseScale.SetValue(2);
             c.distortionPower.SetValue(1.5f);
             c.blendRate.SetValue(0.7f);
             c.splitCount.SetValue(4);
         },
         [](float w) {
             Blended b;
             b.swirlRotation = 30 * w, b.swirlScale = Lerp(1, 2, w), b.swirlPower = 1.5f * w, b.swirlBlend = 0.7f * w;
             // The count falls from the default 16 to the configured 4, passing 10 at weight 0.5.
             b.swirlSplit = static_cast<int>(16 + (4 - 16) * w);
             return b;
         },
         &Swirl},
    };
    return effects;
}

class CustomPostProcess : public ::testing::Test {
protected:
    CustomPostProcess() {
        Engine::Screen::SetResolution(W, H, true);
        // The picture feature is registered first, and two tests depend on that when they fetch it
        // as the front of the feature list.
        RenderPipeline::AddRendererFeature<PictureFeature>();
        RenderPipeline::AddRendererFeature<DrawCustomPostProcessRenderFeature>();
        camera = Engine::GameObject::Create("camera")->AddComponent<Engine::Camera>();
        camera->SetRenderPostProcessing(true);
        profile = Engine::VolumeProfile::Create("profile");
        volume = Engine::GameObject::Create("volume")->AddComponent<Engine::Volume>();
        volume->SetProfile(profile);
        // PassCommands and DrawWith read the trace, so without this they would find nothing to
        // report.
        RenderPipeline::SetTraceEnabled(true);
    }

    // The custom pass's commands of the last frame, in words.
    static std::vector<std::string> PassCommands() {
        const int32_t temp = Engine::Shader::PropertyToID("_TempTarget");
        auto name = [&](const Engine::RenderTargetIdentifier& t) -> std::string {
            if (t == Engine::RenderTargetIdentifier(Engine::BuiltinRenderTextureType::CameraTarget)) return "camera";
            if (t == Engine::RenderTargetIdentifier(temp)) return "temp";
            return "?";
        };
        std::vector<std::string> out;
        for (const auto& e : RenderPipeline::Trace()) {
            // The trace also holds commands from other buffers, such as the picture's own blit;
            // only those recorded under this buffer name count.
            if (e.bufferName != "Render Custom Post Process") continue;
            const auto& c = e.command;
            using T = Engine::RenderCommand::Type;
            switch (c.type) {
                case T::GetTemporaryRT:
                    out.push_back("get " + name(c.destination) + (c.filter == Engine::FilterMode::Bilinear ? " bilinear" : ""));
                    break;
                case T::ReleaseTemporaryRT: out.push_back("release " + name(c.destination)); break;
                case T::SetRenderTarget:
                    // The word "discard" stands for not loading the old contents but storing the
                    // new ones, which suits a target the next draw covers completely.
                    out.push_back("bind " + name(e.target) +
                                  (c.colorLoad == Engine::RenderBufferLoadAction::DontCare &&
                                           c.colorStore == Engine::RenderBufferStoreAction::Store
                                       ? " discard"
                                       : ""));
                    break;
                case T::Blit: {
                    // Keeps what follows the last slash, so "Hidden/Custom/PostProcessing/Melt"
                    // becomes "Melt". If there is no slash, npos + 1 wraps to 0 and the whole name
                    // stays.
                    std::string shader = e.shaderName.empty() ? "copy" : e.shaderName.substr(e.shaderName.rfind('/') + 1);
                    out.push_back(shader + " " + name(c.source) + ">" + name(e.target) + " pass " + std::to_string(c.pass));
                    break;
                }
                default: out.push_back("other"); break;
            }
        }
        return out;
    }

    // Returns the first matching draw, or null if the shader was not used. The pointer leads into
    // the trace entry and is not a copy, so read it before rendering again.
    static const Engine::RenderCommand* DrawWith(const std::string& shaderName) {
        for (const auto& e : RenderPipeline::Trace()) {
            if (e.shaderName == shaderName) return &e.command;
        }
        return nullptr;
    }

    Engine::Host host;
    Ref<Engine::Camera> camera;
    Ref<Engine::VolumeProfile> profile;
    Ref<Engine::Volume> volume;
};

TEST_F(CustomPostProcess, EachEffectMatchesItsFormulaAtWeightsZeroHalfAndOne) {
    const FrameBuffer picture = Picture();
    const int pixels[][2] = {{0, 0}, {3, 2}, {7, 5}, {5, 1}, {1, 4}};
    for (const auto& effect : Effects()) {
        // The profile is shared by the rounds of the loop, so the previous effect has to go before
        // the next is configured; otherwise two effects would be compared with one formula.
        profile->Remove<PP::RadialBlurComponent>();
        profile->Remove<PP::VanishComponent>();
        profile->Remove<PP::GaussianBlurComponent>();
        profile->Remove<PP::MeltComponent>();
        profile->Remove<PP::SepiaComponent>();
        profile->Remove<PP::SwirlDistortionComponent>();
        effect.configure(*profile);
        for (float weight : {0.0f, 0.5f, 1.0f}) {
            SCOPED_TRACE(std::string(effect.name) + " at weight " + std::to_string(weight));
            volume->SetWeight(weight);
            RenderPipeline::Render();
            const FrameBuffer& out = camera->ColorTarget();
            for (const auto& p : pixels) {
                const Color expected = weight == 0.0f ? picture.GetPixel(p[0], p[1])
                                                      : effect.formula(picture, effect.blended(weight), p[0], p[1]);
                const Color actual = out.GetPixel(p[0], p[1]);
                EXPECT_NEAR(actual.r, expected.r, 1e-4f) << p[0] << "," << p[1];
                EXPECT_NEAR(actual.g, expected.g, 1e-4f) << p[0] << "," << p[1];
                EXPECT_NEAR(actual.b, expected.b, 1e-4f) << p[0] << "," << p[1];
                EXPECT_NEAR(actual.a, expected.a, 1e-4f) << p[0] << "," << p[1];
            }
            // Weight 0 leaves every effect off: the pass takes and draws nothing.
            EXPECT_EQ(PassCommands().empty(), weight == 0.0f);
        }
    }
}

// Pictures wider and taller than the pieces the effects are cut into (rows and tiles of a few
// pixels, spans of four), with sizes that are no multiple of them.
TEST_F(CustomPostProcess, LargerPicturesMatchTheFormulasEverywhere) {
    constexpr int Wide = 75, Tall = 38;
    Engine::Screen::SetResolution(Wide, Tall, true);
    // The cast is unchecked and holds only because the fixture adds PictureFeature first.
    auto& feature = static_cast<PictureFeature&>(*RenderPipeline::RendererFeatures().front());
    feature.pass.picture = Picture(Wide, Tall);
    const FrameBuffer& picture = feature.pass.picture;
    for (const auto& effect : Effects()) {
        SCOPED_TRACE(effect.name);
        profile->Remove<PP::RadialBlurComponent>();
        profile->Remove<PP::VanishComponent>();
        profile->Remove<PP::GaussianBlurComponent>();
        profile->Remove<PP::MeltComponent>();
        profile->Remove<PP::SepiaComponent>();
        profile->Remove<PP::SwirlDistortionComponent>();
        effect.configure(*profile);
        RenderPipeline::Render();
        const FrameBuffer& out = camera->ColorTarget();
        ASSERT_EQ(out.Width(), Wide);
        int wrong = 0;
        for (int y = 0; y < Tall; ++y) {
            for (int x = 0; x < Wide; ++x) {
                // The volume's weight is not set in this test, so the full-strength values assume
                // that a new volume has weight 1.
                const Color expected = effect.formula(picture, effect.blended(1.0f), x, y);
                const Color actual = out.GetPixel(x, y);
                const bool near = std::abs(actual.r - expected.r) < 1e-4f && std::abs(actual.g - expected.g) < 1e-4f &&
                                  std::abs(actual.b - expected.b) < 1e-4f && std::abs(actual.a - expected.a) < 1e-4f;
                // Counts every wrong pixel but reports only the first three, which keeps a broken
                // effect from flooding the log with up to 2850 messages.
                if (!near && wrong++ < 3) ADD_FAILURE() << "pixel " << x << "," << y;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// The frame, all six effects on, drawn on one thread and on several: the same bits.
TEST_F(CustomPostProcess, ThreadCountDoesNotChangeAnyBit) {
    constexpr int Wide = 301, Tall = 203;
    Engine::Screen::SetResolution(Wide, Tall, true);
    static_cast<PictureFeature&>(*RenderPipeline::RendererFeatures().front()).pass.picture = Picture(Wide, Tall);
    for (const auto& effect : Effects()) effect.configure(*profile);
    volume->SetWeight(0.8f);
    // The thread count is static state that outlives the fixture, so it is saved here and put back
    // after the loop.
    const int32_t before = Engine::RenderWorkers::ThreadCount();
    std::vector<FrameBuffer> frames;
    for (int threads : {1, 4, 7}) {
        Engine::RenderWorkers::SetThreadCount(threads);
        RenderPipeline::Render();
        // Stores a copy of the frame, since the next render draws anew.
        frames.push_back(RenderPipeline::Frame());
    }
    Engine::RenderWorkers::SetThreadCount(before);
    const std::size_t bytes = sizeof(Color) * Wide * Tall;
    // The comparison is on bytes, without the tolerance used elsewhere, so even a different order
    // of float additions between thread counts would fail.
    EXPECT_EQ(std::memcmp(frames[0].Data(), frames[1].Data(), bytes), 0);
    EXPECT_EQ(std::memcmp(frames[0].Data(), frames[2].Data(), bytes), 0);
    // The effects did draw: the frame is not the picture.
    EXPECT_NE(frames[0].GetPixel(10, 10), Picture(Wide, Tall).GetPixel(10, 10));
}

TEST_F(CustomPostProcess, OneEffectDrawsFromTheCopyIntoTheCameraTarget) {
    profile->Add<PP::SepiaComponent>(true).strength.SetValue(0.5f);
    RenderPipeline::Render();
    // The source is copied to the temporary target first, so the draw reads one target and writes
    // the other. An odd number of effects ends in the camera target and needs no copy back.
    EXPECT_EQ(PassCommands(), (std::vector<std::string>{"get temp bilinear", "copy camera>temp pass -1",
                                                        "bind camera discard", "Sepia temp>camera pass -1",
                                                        "release temp"}));
}

TEST_F(CustomPostProcess, TwoEffectsAlternateTargetsAndCopyBack) {
    profile->Add<PP::SepiaComponent>(true).strength.SetValue(0.5f);
    profile->Add<PP::RadialBlurComponent>(true).blurWidth.SetValue(0.2f);
    profile->Add<PP::GaussianBlurComponent>(false).blurWidth.SetValue(4);  // not overridden: stays off
    RenderPipeline::Render();
    // The radial blur comes first although sepia was added first, so the drawing order does not
    // follow the profile's. After two draws the result sits in the temporary target, hence the
    // final copy.
    EXPECT_EQ(PassCommands(),
              (std::vector<std::string>{"get temp bilinear", "copy camera>temp pass -1", "bind camera discard",
                                        "RadialBlur temp>camera pass -1", "bind temp discard",
                                        "Sepia camera>temp pass -1", "copy temp>camera pass -1", "release temp"}));
}

TEST_F(CustomPostProcess, InactiveSettingsAndCamerasWithoutPostProcessingDrawNothing) {
    auto& swirl = profile->Add<PP::SwirlDistortionComponent>(true);
    swirl.blendRate.SetValue(0.5f);  // no distortion power: off
    // Scale 1 is the neutral value, so being overridden is not enough to switch the effect on.
    profile->Add<PP::VanishComponent>(true).scaleRate.SetValue(1.0f);
    RenderPipeline::Render();
    EXPECT_TRUE(PassCommands().empty());

    // Sepia at full strength would draw, which leaves the camera's switch as the only reason for
    // an empty pass.
    profile->Add<PP::SepiaComponent>(true).strength.SetValue(1.0f);
    camera->SetRenderPostProcessing(false);
    RenderPipeline::Render();
    EXPECT_TRUE(PassCommands().empty());
    EXPECT_EQ(camera->ColorTarget().GetPixel(2, 2), Picture().GetPixel(2, 2));
}

TEST_F(CustomPostProcess, UniformsAreConvertedForTheShaders) {
    auto& swirl = profile->Add<PP::SwirlDistortionComponent>(true);
    swirl.baseScale.SetValue(2);
    swirl.baseRotation.SetValue(90);
    swirl.distortionPower.SetValue(1);
    swirl.blendRate.SetValue(1);
    swirl.splitCount.SetValue(3);
    auto& melt = profile->Add<PP::MeltComponent>(true);
    melt.angles.SetValue(180);
    melt.intensity.SetValue(1);
    melt.sampleCount.SetValue(7);
    RenderPipeline::Render();
    const auto* swirlDraw = DrawWith("Hidden/Custom/PostProcessing/Swirl Distortion");
    const auto* meltDraw = DrawWith("Hidden/Custom/PostProcessing/Melt");
    ASSERT_TRUE(swirlDraw && meltDraw);
    // The shader gets the reciprocal of the scale, 1 / 2 = 0.5, so it can multiply where the
    // formula divides. Angles arrive in radians: 90 degrees times pi / 180.
    EXPECT_FLOAT_EQ(swirlDraw->material->GetFloat("_BaseScale"), 0.5f);
    EXPECT_FLOAT_EQ(swirlDraw->material->GetFloat("_BaseRotation"), 90 * 0.017453292f);
    EXPECT_EQ(swirlDraw->material->GetInt("_SplitCount"), 3);
    EXPECT_FLOAT_EQ(meltDraw->material->GetFloat("_Radian"), 3.1415927f);
    // The melt count is passed as a float, unlike the swirl's split count, which is read as an
    // integer.
    EXPECT_FLOAT_EQ(meltDraw->material->GetFloat("_SampleCount"), 7.0f);
}

TEST(CustomPostProcessComponents, DefaultsAreInactiveAndDescribeThemselves) {
    EXPECT_FALSE(PP::RadialBlurComponent().IsActive());
    EXPECT_FALSE(PP::VanishComponent().IsActive());
    EXPECT_FALSE(PP::GaussianBlurComponent().IsActive());
    EXPECT_FALSE(PP::MeltComponent().IsActive());
    EXPECT_FALSE(PP::SepiaComponent().IsActive());
    EXPECT_FALSE(PP::SwirlDistortionComponent().IsActive());
    EXPECT_FALSE(PP::SepiaComponent().IsTileCompatible());
    PP::SwirlDistortionComponent swirl;
    EXPECT_EQ(swirl.MenuPath(), "Custom/Swirl Distortion");
    // The five are rotation, scale, power, blend rate and split count, so adding a parameter to
    // the component means changing this number.
    EXPECT_EQ(swirl.Parameters().size(), 5u);
    EXPECT_EQ(swirl.splitCount.Min(), 2);
    EXPECT_EQ(PP::RadialBlurComponent().blurOffset.Tooltip(), "サンプル位置のオフセット");
}

}  // namespace
