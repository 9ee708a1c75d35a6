/*
 * Builds the box, sphere, cylinder and plane from code and hands them out by name. The flat faces
 * go through AddQuad, while the round shapes lay out rows of vertices first and then join
 * neighbours by index arithmetic, so the index loops depend on the exact order in which vertices
 * were pushed. Mesh::Primitive builds all four shapes on its first call and afterwards returns
 * pointers to them.
 */
#include "Engine/Render/Mesh.h"

#include <cmath>

#include "Engine/Math/Mathf.h"

namespace Engine {

namespace {

// Appends four new vertices and two triangles that share the diagonal a-c. Corners must come as
// bottom left, bottom right, top right, top left to match the uvs. Vertices are not shared between
// quads, so each face keeps its own flat normal; a box has 24 vertices and 36 indices.
void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    // Read before the pushes, so that the indices start at this quad's first vertex.
    const auto base = static_cast<uint32_t>(m.positions.size());
    const Vector3 corners[4] = {a, b, c, d};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        m.positions.push_back(corners[i]);
        m.normals.push_back(normal);
        m.uvs.push_back(uvs[i]);
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

Mesh MakeBox() {
    Mesh m;
    const float h = 0.5f;
    // Each face seen from outside, upright: u runs left to right, v bottom to top.
    AddQuad(m, {h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h}, Vector3::Forward());
    AddQuad(m, {-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, Vector3::Back());
    AddQuad(m, {h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}, Vector3::Right());
    AddQuad(m, {-h, -h, h}, {-h, -h, -h}, {-h, h, -h}, {-h, h, h}, Vector3::Left());
    AddQuad(m, {-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}, Vector3::Up());
    AddQuad(m, {-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}, Vector3::Down());
    return m;
}

Mesh MakePlane() {
    Mesh m;
    AddQuad(m, {-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, Vector3::Up());
    return m;
}

Mesh MakeSphere() {
    constexpr int Segments = 24;
    constexpr int Rings = 16;
    Mesh m;
    for (int r = 0; r <= Rings; ++r) {
        const float theta = Mathf::PI * static_cast<float>(r) / Rings;
        // The last column repeats the first one's position with u = 1 instead of 0; without it the
        // final strip would run the texture backwards from 23/24 to 0.
        for (int s = 0; s <= Segments; ++s) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(s) / Segments;
            // A unit vector from the centre serves as the normal and, halved, as the position.
            // Ring 0 is the top pole, where v = 1.
            const Vector3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            m.positions.push_back(n * 0.5f);
            m.normals.push_back(n);
            m.uvs.emplace_back(static_cast<float>(s) / Segments, 1.0f - static_cast<float>(r) / Rings);
        }
    }
    for (int r = 0; r < Rings; ++r) {
        for (int s = 0; s < Segments; ++s) {
            // A ring holds 25 vertices, so r = 1, s = 2 gives a = 27 and b = 52, with triangles
            // 27, 52, 28 and 28, 52, 53. Next to the poles one triangle of each pair shrinks to
            // practically nothing.
            const auto a = static_cast<uint32_t>(r * (Segments + 1) + s);
            const auto b = a + Segments + 1;
            for (uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) m.indices.push_back(i);
        }
    }
    return m;
}

Mesh MakeCylinder() {
    constexpr int Segments = 24;
    Mesh m;
    for (int s = 0; s <= Segments; ++s) {
        const float phi = 2.0f * Mathf::PI * static_cast<float>(s) / Segments;
        const Vector3 n(std::cos(phi), 0.0f, std::sin(phi));
        // Each step adds a bottom and then a top vertex, so even indices lie at y = -1 and odd
        // ones at y = 1.
        for (float y : {-1.0f, 1.0f}) {
            m.positions.push_back(Vector3(n.x * 0.5f, y, n.z * 0.5f));
            m.normals.push_back(n);
            m.uvs.emplace_back(static_cast<float>(s) / Segments, (y + 1.0f) * 0.5f);
        }
    }
    for (int s = 0; s < Segments; ++s) {
        const auto a = static_cast<uint32_t>(2 * s);
        for (uint32_t i : {a, a + 1, a + 2, a + 2, a + 1, a + 3}) m.indices.push_back(i);
    }
    // The caps get their own rim vertices because their normals point along y, not outwards like
    // the side's. The bottom centre is vertex 50, its rim 51 to 75, and the top centre 76.
    for (float y : {-1.0f, 1.0f}) {
        const Vector3 n(0.0f, y, 0.0f);
        const auto centre = static_cast<uint32_t>(m.positions.size());
        m.positions.push_back(Vector3(0.0f, y, 0.0f));
        m.normals.push_back(n);
        m.uvs.emplace_back(0.5f, 0.5f);
        for (int s = 0; s <= Segments; ++s) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(s) / Segments;
            m.positions.push_back(Vector3(std::cos(phi) * 0.5f, y, std::sin(phi) * 0.5f));
            m.normals.push_back(n);
            m.uvs.emplace_back(0.5f + std::cos(phi) * 0.5f, 0.5f + std::sin(phi) * 0.5f);
        }
        for (int s = 0; s < Segments; ++s) {
            const auto a = centre + 1 + static_cast<uint32_t>(s);
            for (uint32_t i : {centre, a, a + 1}) m.indices.push_back(i);
        }
    }
    return m;
}

}  // namespace

const Mesh* Mesh::Primitive(std::string_view name) {
    // Local statics are initialised once even when threads race to the first call. Callers share
    // these meshes and must not delete them.
    static const Mesh box = MakeBox();
    static const Mesh sphere = MakeSphere();
    static const Mesh cylinder = MakeCylinder();
    static const Mesh plane = MakePlane();
    if (name == "Box" || name == "Cube") return &box;
    if (name == "Sphere") return &sphere;
    if (name == "Cylinder") return &cylinder;
    if (name == "Plane") return &plane;
    return nullptr;
}

}  // namespace Engine
