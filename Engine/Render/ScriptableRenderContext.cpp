/*
 * Replays recorded commands on CPU pictures as soon as a buffer is executed. Each command names
 * its targets by identifier, which Resolve turns into a picture when the command runs. The binding
 * and the temporaries belong to the context, so they carry over from one executed buffer to the
 * next.
 */
#include "Engine/Render/ScriptableRenderContext.h"

#include "Engine/Core/Exception.h"
#include "Engine/Render/PixelProgram.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/Shader.h"

namespace Engine {

ScriptableRenderContext::ScriptableRenderContext(FrameBuffer& cameraTarget) : _cameraTarget(cameraTarget) {}

ScriptableRenderContext::~ScriptableRenderContext() {
    for (auto& [id, target] : _temporaries) detail::ReturnRenderTarget(std::move(target));
}

FrameBuffer* ScriptableRenderContext::Resolve(const RenderTargetIdentifier& target) {
    switch (target.GetKind()) {
        case RenderTargetIdentifier::Kind::None: return nullptr;
        case RenderTargetIdentifier::Kind::Buffer: return target.Buffer();
        case RenderTargetIdentifier::Kind::Temporary: {
            auto it = _temporaries.find(target.PropertyId());
            return it == _temporaries.end() ? nullptr : it->second.get();
        }
        case RenderTargetIdentifier::Kind::Builtin:
            if (target.Builtin() == BuiltinRenderTextureType::CameraTarget) return &_cameraTarget;
            // Recurses once at most: SetRenderTarget never stores CurrentActive in _bound.
            if (target.Builtin() == BuiltinRenderTextureType::CurrentActive) return Resolve(_bound);
            return nullptr;
    }
    return nullptr;
}

FrameBuffer& ScriptableRenderContext::Require(const RenderTargetIdentifier& target) {
    if (FrameBuffer* buffer = Resolve(target)) return *buffer;
    throw InvalidOperationException("The render target is not held.");
}

void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) {
    for (const RenderCommand& command : buffer.Commands()) {
        // The trace gets the target really used, so CurrentActive is replaced by what is bound. A
        // command that throws is not traced, and those before it keep their effect.
        RenderTargetIdentifier traced = command.destination;
        switch (command.type) {
            case RenderCommand::Type::GetTemporaryRT: {
                const int32_t id = command.destination.PropertyId();
                auto& slot = _temporaries[id];
                // Asking again for a held id gives the old picture back first, which ends the use
                // of pointers Resolve returned for it. A binding to that id then means the new
                // picture, since _bound holds an identifier.
                if (slot) detail::ReturnRenderTarget(std::move(slot));
                slot = detail::TakeRenderTarget(command.descriptor.width, command.descriptor.height);
                break;
            }
            case RenderCommand::Type::ReleaseTemporaryRT: {
                auto it = _temporaries.find(command.destination.PropertyId());
                if (it != _temporaries.end()) {
                    detail::ReturnRenderTarget(std::move(it->second));
                    _temporaries.erase(it);
                }
                // Otherwise _bound would name a target no longer held, and the next clear would
                // throw.
                if (_bound == command.destination) _bound = BuiltinRenderTextureType::CameraTarget;
                break;
            }
            case RenderCommand::Type::SetRenderTarget: {
                if (command.destination == RenderTargetIdentifier(BuiltinRenderTextureType::CurrentActive)) {
                    traced = _bound;
                } else {
                    // Checked before binding, so a target that is not held leaves the previous
                    // binding in place.
                    Require(command.destination);
                    _bound = command.destination;
                    traced = _bound;
                }
                if (command.colorLoad == RenderBufferLoadAction::Clear) Require(_bound).Fill(Color::Clear());
                break;
            }
            case RenderCommand::Type::Blit:
                if (command.destination == RenderTargetIdentifier(BuiltinRenderTextureType::CurrentActive)) {
                    traced = _bound;
                }
                // A blit writes to its own destination and leaves _bound as it was.
                RunBlit(command);
                break;
            case RenderCommand::Type::ClearRenderTarget:
                traced = _bound;
                Require(_bound).Fill(command.clearColor);
                break;
        }
        detail::TraceCommand(buffer.Name(), command, traced);
    }
}

void ScriptableRenderContext::RunBlit(const RenderCommand& command) {
    FrameBuffer& destination = Require(command.destination);
    const FrameBuffer* source = &Require(command.source);
    // Reading and writing one picture would let a program see pixels it has already changed, so
    // the source is copied first.
    if (source == &destination) {
        _scratch = *source;
        source = &_scratch;
    }
    const Material* material = command.material.Get();
    const PixelPrograms::Entry* entry = nullptr;
    if (material) {
        if (const Shader* shader = material->GetShader().Get()) entry = PixelPrograms::Find(shader->Name());
    }
    // With no material, no shader or no program under the shader's name, the blit is a plain copy.
    // Past this point material is not null.
    if (!entry) {
        destination.CopyFrom(*source);
        return;
    }
    if (command.pass >= 0) {
        // A pass number at or above passCount draws nothing, not even the copy.
        if (command.pass < entry->passCount) entry->program({*source, destination, *material, command.pass});
        return;
    }
    // A negative pass runs them all in a chain: with passCount 3, pass 0 reads the source, and
    // passes 1 and 2 each read a copy of what the pass before left in destination.
    for (int32_t pass = 0; pass < entry->passCount; ++pass) {
        if (pass > 0) {
            _scratch = destination;
            source = &_scratch;
        }
        entry->program({*source, destination, *material, pass});
    }
}

}  // namespace Engine
