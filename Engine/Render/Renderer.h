#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MaterialPropertyBlock.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine {

// Base of the components that draw something with materials: one material per slot, a
// renderer-wide property block and one property block per slot. What the renderer draws
// with a slot is the slot's material, then the renderer-wide block over it, then the
// slot's block over that.
class Renderer : public BuiltinBehaviour {
    ENGINE_TYPE_NAME("Engine.Renderer")
public:
    static void DescribeFields(FieldTable<Renderer>& t) { t.Field("_materials", &Renderer::_materials); }

    // --- materials ---
    // The materials as assigned (shared with whatever else uses them).
    const std::vector<Ref<Material>>& SharedMaterials() const noexcept { return _materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials);
    // Slot 0's material, or none.
    Ref<Material> SharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material);
    std::size_t MaterialCount() const noexcept { return _materials.size(); }

    // Slot 0's material as this renderer's own instance: the first call makes a copy of the
    // shared material (Material::Instantiate), puts it into slot 0 and returns it; later
    // calls return the same instance until a new material is assigned to the slot. None when
    // slot 0 is empty or there are no slots. Changing the instance changes no other renderer.
    Ref<Material> GetMaterial();
    // Every slot as this renderer's own instance (empty slots stay empty).
    std::vector<Ref<Material>> GetMaterials();
    // Whether slot index holds a material this renderer instanced.
    bool IsOwnInstance(std::size_t index) const;

    // --- property blocks ---
    // Copies the renderer-wide block into dest (an empty block when none was set).
    void GetPropertyBlock(MaterialPropertyBlock& dest) const;
    // Copies the block of a material slot into dest. index must be 0..MaterialCount()-1:
    // any other index throws ArgumentOutOfRangeException.
    void GetPropertyBlock(MaterialPropertyBlock& dest, int32_t index) const;
    // Replaces the renderer-wide block with a copy of block.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    // Replaces the block of one slot; the same index rule as GetPropertyBlock.
    void SetPropertyBlock(const MaterialPropertyBlock& block, int32_t index);
    // Whether the renderer-wide block or any slot block holds a value.
    bool HasPropertyBlock() const;

protected:
    Renderer() = default;

private:
    void CheckSlot(int32_t index) const;
    // Keeps the per-slot state as long as the material list (which content may replace).
    void SyncSlots() const;

    std::vector<Ref<Material>> _materials;
    mutable std::vector<bool> _ownInstance;
    MaterialPropertyBlock _block;
    mutable std::vector<MaterialPropertyBlock> _slotBlocks;
};

// A renderer that draws a mesh.
class MeshRenderer final : public Renderer {
    ENGINE_TYPE_NAME("Engine.MeshRenderer")
public:
    MeshRenderer() = default;
};

// A renderer that draws a deformable mesh, with weights of its blend shapes. The mesh is
// not modelled: its number of blend shapes is set on the renderer (SetBlendShapeCount).
class SkinnedMeshRenderer final : public Renderer {
    ENGINE_TYPE_NAME("Engine.SkinnedMeshRenderer")
public:
    SkinnedMeshRenderer() = default;

    static void DescribeFields(FieldTable<SkinnedMeshRenderer>& t) {
        t.Inherit<Renderer>();
        t.Field("_blendShapeWeights", &SkinnedMeshRenderer::_weights);
    }

    int32_t BlendShapeCount() const noexcept { return static_cast<int32_t>(_weights.size()); }
    // New shapes start at weight 0; dropped shapes lose their weights.
    void SetBlendShapeCount(int32_t count);
    // index must be 0..BlendShapeCount()-1: any other index throws ArgumentOutOfRangeException.
    float GetBlendShapeWeight(int32_t index) const;
    void SetBlendShapeWeight(int32_t index, float weight);

private:
    std::vector<float> _weights;
};

}  // namespace Engine
