#pragma once

#include <cstdint>

namespace Engine {

class FrameBuffer;

// Targets that exist without being made.
enum class BuiltinRenderTextureType : int32_t {
    None = 0,
    CurrentActive = 1,  // whatever target is bound when the command runs
    CameraTarget = 2,   // the colour target of the camera being rendered
};

// Names a render target in commands: a built-in target, a temporary target by its shader
// property id (CommandBuffer::GetTemporaryRT), or a frame buffer the caller owns.
class RenderTargetIdentifier {
public:
    enum class Kind : int32_t { None, Builtin, Temporary, Buffer };

    RenderTargetIdentifier() = default;
    RenderTargetIdentifier(BuiltinRenderTextureType type)
        : _kind(type == BuiltinRenderTextureType::None ? Kind::None : Kind::Builtin), _builtin(type) {}
    // A temporary target by the property id it was taken under.
    RenderTargetIdentifier(int32_t propertyId) : _kind(Kind::Temporary), _id(propertyId) {}
    // A frame buffer that outlives the commands that use it.
    explicit RenderTargetIdentifier(FrameBuffer* buffer) : _kind(buffer ? Kind::Buffer : Kind::None), _buffer(buffer) {}

    Kind GetKind() const noexcept { return _kind; }
    BuiltinRenderTextureType Builtin() const noexcept { return _builtin; }
    int32_t PropertyId() const noexcept { return _id; }
    FrameBuffer* Buffer() const noexcept { return _buffer; }

    friend bool operator==(const RenderTargetIdentifier& a, const RenderTargetIdentifier& b) noexcept {
        if (a._kind != b._kind) return false;
        switch (a._kind) {
            case Kind::None: return true;
            case Kind::Builtin: return a._builtin == b._builtin;
            case Kind::Temporary: return a._id == b._id;
            case Kind::Buffer: return a._buffer == b._buffer;
        }
        return false;
    }

private:
    Kind _kind = Kind::None;
    BuiltinRenderTextureType _builtin = BuiltinRenderTextureType::None;
    int32_t _id = 0;
    FrameBuffer* _buffer = nullptr;
};

}  // namespace Engine
