#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

// A triangle mesh in its own space: per vertex a position, a unit normal and a texture
// coordinate; three vertex indices per triangle. Which side of a triangle faces out is told by
// its vertices' normals, not by the order of its indices.
struct Mesh {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;

    std::size_t TriangleCount() const noexcept { return indices.size() / 3; }

    // The built-in shapes, made once for the process and shared:
    //  "Box"       a unit cube about the origin, each face textured 0..1;
    //  "Sphere"    diameter 1 about the origin;
    //  "Cylinder"  diameter 1, from y = -1 to y = 1, with caps;
    //  "Plane"     10 x 10 in the XZ plane, facing +Y.
    // nullptr for any other name.
    static const Mesh* Primitive(std::string_view name);
};

}  // namespace Engine
