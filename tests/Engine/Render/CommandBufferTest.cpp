/*
 * Records blits and target changes in command buffers, runs them through a render context and
 * reads the resulting pixels. StepProgram, registered under a shader name, stands in for a GPU
 * shader: the fixture's material finds it by that name, and each of its passes changes a different
 * channel, so a pixel tells which passes ran. The context draws into the fixture's camera buffer
 * and keeps temporary targets from one executed buffer to the next.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Exception.h"
#include "Engine/Host/Host.h"
#include "Engine/Render/CommandBuffer.h"
#include "Engine/Render/CommandBufferPool.h"
#include "Engine/Render/PixelProgram.h"
#include "Engine/Render/ScriptableRenderContext.h"

namespace {

using Engine::BuiltinRenderTextureType;
using Engine::Color;
using Engine::CommandBuffer;
using Engine::FrameBuffer;
using Engine::Material;
using Engine::RenderBufferLoadAction;
using Engine::RenderBufferStoreAction;
using Engine::Shader;

// Two passes: 0 adds "_Step" to red, 1 doubles green; both read the source pixel under them.
void StepProgram(const Engine::PixelProgramContext& c) {
    static const int32_t step = Shader::PropertyToID("_Step");
    for (int32_t y = 0; y < c.destination.Height(); ++y) {
        for (int32_t x = 0; x < c.destination.Width(); ++x) {
            // Each result depends only on the source pixel at the same place, so the loop also
            // works when source and destination are one buffer.
            Color p = c.source.GetPixel(x, y);
            if (c.pass == 0) p.r += c.material.GetFloat(step);
            else p.g *= 2.0f;
            c.destination.SetPixel(x, y, p);
        }
    }
}
// Built during static initialisation, so the shader name is declared before a fixture looks it up.
Engine::PixelProgramRegistration stepProgram("Hidden/Test/Step", 2, &StepProgram);

class Commands : public ::testing::Test {
protected:
    // Members are initialised in declaration order: host comes first and camera before context,
    // which is built from it.
    Commands() : camera(2, 2, Color(0, 0.25f, 0, 1)), context(camera) {
        material = Material::Create(Shader::Find("Hidden/Test/Step"));
        material->SetFloat("_Step", 0.5f);
    }

    Engine::Host host;
    FrameBuffer camera;
    Engine::ScriptableRenderContext context;
    Engine::Ref<Material> material;
    const int32_t temp = Shader::PropertyToID("_Temp");
};

TEST_F(Commands, ProgramRegistrationDeclaresTheShader) {
    ASSERT_TRUE(material->GetShader());
    EXPECT_NE(Engine::PixelPrograms::Find("Hidden/Test/Step"), nullptr);
    EXPECT_EQ(Engine::PixelPrograms::Find("Hidden/Test/Missing"), nullptr);
}

TEST_F(Commands, BlitPassesChainOrRunAlone) {
    struct Case {
        int32_t pass;
        Color expected;
    };
    // The source is (0, 0.25, 0, 1): pass 0 gives red 0 + 0.5, pass 1 gives green 0.25 * 2.
    const Case cases[] = {
        {-1, Color(0.5f, 0.5f, 0, 1)},   // pass 0 then pass 1 on its result
        {0, Color(0.5f, 0.25f, 0, 1)},
        {1, Color(0, 0.5f, 0, 1)},
        {2, Color(9, 9, 9, 9)},           // no such pass: the destination is untouched
    };
    for (const auto& c : cases) {
        FrameBuffer out(2, 2, Color(9, 9, 9, 9));
        CommandBuffer cmd("test");
        cmd.Blit(BuiltinRenderTextureType::CameraTarget, Engine::RenderTargetIdentifier(&out), material, c.pass);
        context.ExecuteCommandBuffer(cmd);
        EXPECT_EQ(out.GetPixel(1, 1), c.expected) << c.pass;
    }
}

TEST_F(Commands, TemporaryTargetsBoundTargetsAndPlainCopies) {
    CommandBuffer cmd;
    cmd.GetTemporaryRT(temp, 2, 2, 0, Engine::FilterMode::Bilinear);
    cmd.Blit(BuiltinRenderTextureType::CameraTarget, temp);
    cmd.SetRenderTarget(BuiltinRenderTextureType::CameraTarget, 0, Engine::CubemapFace::Unknown, -1,
                        RenderBufferLoadAction::Clear, RenderBufferStoreAction::Store,
                        RenderBufferLoadAction::DontCare, RenderBufferStoreAction::DontCare);
    context.ExecuteCommandBuffer(cmd);
    EXPECT_EQ(camera.GetPixel(0, 0), Color::Clear());  // the Clear load action
    // The temporary target outlives the buffer that asked for it, and still holds the copy taken
    // before the camera was cleared.
    ASSERT_NE(context.Resolve(temp), nullptr);
    EXPECT_EQ(context.Resolve(temp)->GetPixel(0, 0), Color(0, 0.25f, 0, 1));

    CommandBuffer draw;
    // CurrentActive is the camera target here. This blit writes red 0 + 0.5 from the temporary
    // copy, and the in-place one adds 0.5 again, hence 1.0 below.
    draw.Blit(temp, BuiltinRenderTextureType::CurrentActive, material, 0);
    draw.Blit(BuiltinRenderTextureType::CameraTarget, BuiltinRenderTextureType::CameraTarget, material, 0);  // in place
    draw.ReleaseTemporaryRT(temp);
    context.ExecuteCommandBuffer(draw);
    EXPECT_EQ(camera.GetPixel(1, 0), Color(1.0f, 0.25f, 0, 1));
    EXPECT_EQ(context.Resolve(temp), nullptr);

    CommandBuffer stale;
    // Recording a released target is accepted; the name is resolved, and the error raised, only on
    // execution.
    stale.Blit(temp, BuiltinRenderTextureType::CameraTarget);
    EXPECT_THROW(context.ExecuteCommandBuffer(stale), Engine::InvalidOperationException);
}

TEST_F(Commands, PooledBuffersComeBackEmptyAndRenamed) {
    auto a = Engine::CommandBufferPool::Get("first");
    a->Blit(BuiltinRenderTextureType::CameraTarget, temp);
    Engine::CommandBufferPool::Release(a);
    auto b = Engine::CommandBufferPool::Get("second");
    // The released object itself is handed out again, so a caller must not go on using a buffer
    // after Release.
    EXPECT_EQ(b, a);
    EXPECT_TRUE(b->Commands().empty());
    EXPECT_EQ(b->Name(), "second");
}

}  // namespace
