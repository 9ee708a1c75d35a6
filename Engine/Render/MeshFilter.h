#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine {

// Gives the mesh renderer of its object the shape it draws: one of the built-in meshes of
// Mesh::Primitive, by name. Content sets it as {"type": "Engine.MeshFilter", "fields":
// {"mesh": "Box"}}. A name that is no mesh draws nothing; the renderer reports it once on the
// exception channel.
class MeshFilter final : public BuiltinBehaviour {
    ENGINE_TYPE_NAME("Engine.MeshFilter")
public:
    MeshFilter() = default;

    static void DescribeFields(FieldTable<MeshFilter>& t) { t.Field("mesh", &MeshFilter::_mesh); }

    const std::string& MeshName() const noexcept { return _mesh; }
    void SetMeshName(std::string name) {
        _mesh = std::move(name);
        reported = false;
    }
    // The mesh of the name, or nullptr.
    const Mesh* SharedMesh() const { return Mesh::Primitive(_mesh); }

    // Set once an unknown name has been reported.
    bool reported = false;

private:
    std::string _mesh;
};

}  // namespace Engine
