/*
 * Manages a renderer's material slots, with an instance flag and a property block for each, and
 * the blend shape weights of skinned meshes. Assigning a material through the setters marks its
 * slot as shared; asking for the renderer's own material replaces the shared one with a copy and
 * sets the flag, so later calls reuse that copy.
 */
#include "Engine/Render/Renderer.h"

#include <string>

#include "Engine/Core/Exception.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(Engine::MeshRenderer)
ENGINE_REGISTER_TYPE(Engine::SkinnedMeshRenderer)
ENGINE_REGISTER_TYPE(Engine::SpriteRenderer)

namespace Engine {

// The material list is also exposed as a field, so its length can change without the setters here.
// The side lists are mutable to let const readers catch up; added slots start unflagged.
void Renderer::SyncSlots() const {
    if (_ownInstance.size() != _materials.size()) _ownInstance.resize(_materials.size(), false);
    if (_slotBlocks.size() != _materials.size()) _slotBlocks.resize(_materials.size());
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    _materials = std::move(materials);
    // Every flag is cleared, since all slots hold newly assigned materials, but blocks stay with
    // their slot index: going from 3 slots to 2 drops only the third block.
    _ownInstance.assign(_materials.size(), false);
    _slotBlocks.resize(_materials.size());
}

Ref<Material> Renderer::SharedMaterial() const { return _materials.empty() ? Ref<Material>() : _materials.front(); }

void Renderer::SetSharedMaterial(Ref<Material> material) {
    SyncSlots();
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
        _ownInstance.push_back(false);
        _slotBlocks.resize(1);
    } else {
        _materials[0] = std::move(material);
        _ownInstance[0] = false;
    }
}

Ref<Material> Renderer::GetMaterial() {
    SyncSlots();
    if (_materials.empty()) return Ref<Material>();
    Material* shared = _materials[0].Get();
    if (!shared) return Ref<Material>();
    if (!_ownInstance[0]) {
        _materials[0] = Material::Instantiate(*shared);
        _ownInstance[0] = true;
    }
    return _materials[0];
}

std::vector<Ref<Material>> Renderer::GetMaterials() {
    SyncSlots();
    for (std::size_t i = 0; i < _materials.size(); ++i) {
        Material* shared = _materials[i].Get();
        // Slots already instanced keep their copy, so values set on it survive repeated calls.
        if (shared && !_ownInstance[i]) {
            _materials[i] = Material::Instantiate(*shared);
            _ownInstance[i] = true;
        }
    }
    return _materials;
}

bool Renderer::IsOwnInstance(std::size_t index) const {
    SyncSlots();
    return index < _ownInstance.size() && _ownInstance[index]; }

void Renderer::CheckSlot(int32_t index) const {
    // The sign is tested first because the cast would turn -1 into a huge index; with no slots
    // every index throws.
    if (index < 0 || static_cast<std::size_t>(index) >= _materials.size()) {
        throw ArgumentOutOfRangeException("Material slot " + std::to_string(index) + " is out of range (the renderer has " +
                                          std::to_string(_materials.size()) + ").");
    }
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& dest) const { dest = _block; }

void Renderer::GetPropertyBlock(MaterialPropertyBlock& dest, int32_t index) const {
    CheckSlot(index);
    SyncSlots();
    dest = _slotBlocks[static_cast<std::size_t>(index)];
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int32_t index) {
    CheckSlot(index);
    SyncSlots();
    _slotBlocks[static_cast<std::size_t>(index)] = block;
}

bool Renderer::HasPropertyBlock() const {
    if (!_block.IsEmpty()) return true;
    for (auto& b : _slotBlocks) {
        if (!b.IsEmpty()) return true;
    }
    return false;
}

// A negative count becomes 0; weights that remain are kept, so {30, 50} grown to 3 becomes {30,
// 50, 0}.
void SkinnedMeshRenderer::SetBlendShapeCount(int32_t count) { _weights.resize(count < 0 ? 0 : static_cast<std::size_t>(count), 0.0f); }

float SkinnedMeshRenderer::GetBlendShapeWeight(int32_t index) const {
    if (index < 0 || index >= BlendShapeCount()) {
        throw ArgumentOutOfRangeException("Blend shape index " + std::to_string(index) + " is out of range.");
    }
    return _weights[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int32_t index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) {
        throw ArgumentOutOfRangeException("Blend shape index " + std::to_string(index) + " is out of range.");
    }
    _weights[static_cast<std::size_t>(index)] = weight;
}

}  // namespace Engine
