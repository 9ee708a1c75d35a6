#include "Engine/Render/WorldRenderer.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/Exception.h"
#include "Engine/Core/Find.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/MaterialPropertyBlock.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/RenderWorkers.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Engine::detail {

namespace {

// How one renderer's surface is coloured.
struct Surface {
    Color albedo = Color::White();
    const Texture* texture = nullptr;
    Vector2 scale{1.0f, 1.0f};
    Vector2 offset{0.0f, 0.0f};
    bool lit = true;        // meshes: lit and fogged; sprites: neither
    bool alphaTest = false; // sprites: texels of alpha below 0.5 are not drawn
};

// A vertex after lighting, in the camera's space.
struct ViewVertex {
    Vector3 view;  // camera space: in front is z < 0
    Color light;
    Vector2 uv;
};

// A vertex on the target: pixel position, depth along the camera's forward axis, 1 / w of the
// projection, and what is interpolated across the triangle.
struct ScreenVertex {
    float x, y, depth, invW;
    Color light;
    Vector2 uv;
};

struct Triangle {
    ScreenVertex v[3];
    uint32_t surface;
    float minX, maxX, minY, maxY;
};

// The depth buffer of the running engine, kept between frames.
struct DepthState final : RuntimeService {
    std::vector<float> depth;
};

Color Ambient(Vector3 n) {
    if (RenderSettings::GetAmbientMode() != AmbientMode::Trilight) return RenderSettings::AmbientSkyColor();
    const Color equator = RenderSettings::AmbientEquatorColor();
    if (n.y >= 0.0f) return equator + (RenderSettings::AmbientSkyColor() - equator) * n.y;
    return equator + (RenderSettings::AmbientGroundColor() - equator) * -n.y;
}

// The first enabled directional light of an active object, or none.
const Light* MainLight() {
    for (auto& light : FindObjectsOfType<Light>()) {
        if (light->IsActiveAndEnabled() && light->Type() == LightType::Directional) return light.Get();
    }
    return nullptr;
}

Surface SurfaceOf(const Renderer& renderer) {
    Surface s;
    const int32_t colorId = ShaderProperties::Color();
    const int32_t textureId = ShaderProperties::MainTex();
    if (const Material* m = renderer.SharedMaterial().Get()) {
        if (m->HasProperty(colorId)) s.albedo = m->GetColor();
        s.texture = m->MainTexture().Get();
        s.scale = m->MainTextureScale();
        s.offset = m->MainTextureOffset();
    }
    MaterialPropertyBlock blocks[2];
    renderer.GetPropertyBlock(blocks[0]);
    if (renderer.MaterialCount() > 0) renderer.GetPropertyBlock(blocks[1], 0);
    for (const auto& block : blocks) {
        if (block.HasProperty(colorId)) s.albedo = block.GetColor(colorId);
        if (block.HasProperty(textureId)) s.texture = block.GetTexture(textureId).Get();
    }
    return s;
}

// The largest integer not above f, for f well inside the int range.
int32_t FloorToInt(float f) {
    const auto i = static_cast<int32_t>(f);
    return f < static_cast<float>(i) ? i - 1 : i;
}

// Texture at (u, v), repeating, nearest texel.
Color Texel(const Texture& t, float u, float v) {
    const int32_t w = t.Width(), h = t.Height();
    if (w <= 0 || h <= 0) return Color::White();
    int32_t x = FloorToInt(u * static_cast<float>(w));
    int32_t y = FloorToInt(v * static_cast<float>(h));
    // The remainder wrapped into [0, size): a mask for sizes that are powers of two.
    x = (w & (w - 1)) == 0 ? x & (w - 1) : x % w;
    y = (h & (h - 1)) == 0 ? y & (h - 1) : y % h;
    if (x < 0) x += w;
    if (y < 0) y += h;
    return t.Pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
}

ViewVertex Lerp(const ViewVertex& a, const ViewVertex& b, float t) {
    return {Vector3::LerpUnclamped(a.view, b.view, t), Color::LerpUnclamped(a.light, b.light, t),
            Vector2(a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t)};
}

// What the coverage and depth test of one row of a triangle needs: the corners, the row's
// centre line and the depth range.
struct RowTest {
    float ax, ay, bx, by, cx, cy;
    float py;
    float inverseArea;
    float aInvW, bInvW, cInvW;
    float aDepth, bDepth, cDepth;
    float nearPlane, farPlane;
};

// The pixel's weights and depth, as the row loop of DrawTriangle passes them to its shading.
struct Covered {
    float qa, qb, qc, q, d;
};

// The shading of an untextured surface without exponential fog, which the wide test can do
// itself: albedo times the light (one light, or the corners' lights interpolated), then
// linear fog when on.
struct PlainShading {
    Color albedo;
    bool flatLight;
    Color lightA, lightB, lightC;
    bool fog;
    float fogEnd, fogInverseRange;
    Color fogColor;
};

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ORVANTA_RASTER_AVX2 1

bool RasterAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

// The coverage and depth test of DrawTriangle eight pixels at a time, from x on while eight
// fit before last (inclusive): every lane does the scalar test's IEEE operations in the same
// order (no fused multiply-add), so the same pixels pass with the same weights and depth.
// shade(x, covered) runs for each pixel that passes, in increasing x. Returns the first pixel
// not tested.
// With plain (not null), the covered pixels are shaded here by the same operations as
// DrawTriangle's, lane by lane, and written to row and depthRow instead.
template <class Shade>
[[gnu::target("avx2")]] int32_t TestEight(const RowTest& t, int32_t x, int32_t last, float* depthRow, Color* row,
                                          const PlainShading* plain, Shade&& shade) {
    const __m256 lanes = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 bx = _mm256_set1_ps(t.bx), cx = _mm256_set1_ps(t.cx), ax = _mm256_set1_ps(t.ax);
    const __m256 cyPy = _mm256_set1_ps(t.cy - t.py), byPy = _mm256_set1_ps(t.by - t.py);
    const __m256 ayPy = _mm256_set1_ps(t.ay - t.py);
    const __m256 inverseArea = _mm256_set1_ps(t.inverseArea);
    const __m256 aInvW = _mm256_set1_ps(t.aInvW), bInvW = _mm256_set1_ps(t.bInvW), cInvW = _mm256_set1_ps(t.cInvW);
    const __m256 aDepth = _mm256_set1_ps(t.aDepth), bDepth = _mm256_set1_ps(t.bDepth), cDepth = _mm256_set1_ps(t.cDepth);
    const __m256 nearPlane = _mm256_set1_ps(t.nearPlane), farPlane = _mm256_set1_ps(t.farPlane);
    alignas(32) float qa[8], qb[8], qc[8], q[8], d[8];
    for (; x + 8 <= last + 1; x += 8) {
        // x + i is exact in a float for any pixel index, as is the scalar loop's conversion.
        const __m256 px = _mm256_add_ps(_mm256_add_ps(_mm256_set1_ps(static_cast<float>(x)), lanes), half);
        const __m256 bxPx = _mm256_sub_ps(bx, px), cxPx = _mm256_sub_ps(cx, px), axPx = _mm256_sub_ps(ax, px);
        const __m256 wa = _mm256_mul_ps(_mm256_sub_ps(_mm256_mul_ps(bxPx, cyPy), _mm256_mul_ps(byPy, cxPx)), inverseArea);
        const __m256 wb = _mm256_mul_ps(_mm256_sub_ps(_mm256_mul_ps(cxPx, ayPy), _mm256_mul_ps(cyPy, axPx)), inverseArea);
        const __m256 wc = _mm256_sub_ps(_mm256_sub_ps(one, wa), wb);
        const __m256 outside = _mm256_or_ps(_mm256_or_ps(_mm256_cmp_ps(wa, zero, _CMP_LT_OQ), _mm256_cmp_ps(wb, zero, _CMP_LT_OQ)),
                                            _mm256_cmp_ps(wc, zero, _CMP_LT_OQ));
        if (_mm256_movemask_ps(outside) == 0xff) continue;
        const __m256 vqa = _mm256_mul_ps(wa, aInvW), vqb = _mm256_mul_ps(wb, bInvW), vqc = _mm256_mul_ps(wc, cInvW);
        const __m256 vq = _mm256_div_ps(one, _mm256_add_ps(_mm256_add_ps(vqa, vqb), vqc));
        const __m256 vd = _mm256_mul_ps(
            _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(vqa, aDepth), _mm256_mul_ps(vqb, bDepth)), _mm256_mul_ps(vqc, cDepth)), vq);
        const __m256 nearer = _mm256_cmp_ps(vd, _mm256_loadu_ps(depthRow + x), _CMP_LT_OQ);
        const __m256 clipped = _mm256_or_ps(_mm256_cmp_ps(vd, nearPlane, _CMP_LT_OQ), _mm256_cmp_ps(vd, farPlane, _CMP_GT_OQ));
        int mask = _mm256_movemask_ps(_mm256_andnot_ps(_mm256_or_ps(outside, clipped), nearer));
        if (mask == 0) continue;
        _mm256_store_ps(d, vd);
        if (plain) {
            const PlainShading& p = *plain;
            __m256 lr, lg, lb;
            if (p.flatLight) {
                lr = _mm256_set1_ps(p.lightA.r), lg = _mm256_set1_ps(p.lightA.g), lb = _mm256_set1_ps(p.lightA.b);
            } else {
                // (a.light * qa + b.light * qb + c.light * qc) * q, channel by channel.
#define ORVANTA_LIGHT_CHANNEL(ch)                                                                        \
    _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(p.lightA.ch), vqa),            \
                                              _mm256_mul_ps(_mm256_set1_ps(p.lightB.ch), vqb)),           \
                                _mm256_mul_ps(_mm256_set1_ps(p.lightC.ch), vqc)),                         \
                  vq)
                lr = ORVANTA_LIGHT_CHANNEL(r);
                lg = ORVANTA_LIGHT_CHANNEL(g);
                lb = ORVANTA_LIGHT_CHANNEL(b);
#undef ORVANTA_LIGHT_CHANNEL
            }
            __m256 cr = _mm256_mul_ps(_mm256_set1_ps(p.albedo.r), lr);
            __m256 cg = _mm256_mul_ps(_mm256_set1_ps(p.albedo.g), lg);
            __m256 cb = _mm256_mul_ps(_mm256_set1_ps(p.albedo.b), lb);
            if (p.fog) {
                // std::clamp(v, 0, 1) is min(max(v, 0), 1) through <: NaN and -0 pass as they are.
                __m256 f = _mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(p.fogEnd), vd), _mm256_set1_ps(p.fogInverseRange));
                f = _mm256_blendv_ps(f, zero, _mm256_cmp_ps(f, zero, _CMP_LT_OQ));
                f = _mm256_blendv_ps(f, one, _mm256_cmp_ps(one, f, _CMP_LT_OQ));
                const __m256 fr = _mm256_set1_ps(p.fogColor.r), fg = _mm256_set1_ps(p.fogColor.g),
                             fb = _mm256_set1_ps(p.fogColor.b);
                cr = _mm256_add_ps(fr, _mm256_mul_ps(_mm256_sub_ps(cr, fr), f));
                cg = _mm256_add_ps(fg, _mm256_mul_ps(_mm256_sub_ps(cg, fg), f));
                cb = _mm256_add_ps(fb, _mm256_mul_ps(_mm256_sub_ps(cb, fb), f));
            }
            alignas(32) float r[8], g[8], b[8];
            _mm256_store_ps(r, cr);
            _mm256_store_ps(g, cg);
            _mm256_store_ps(b, cb);
            while (mask != 0) {
                const int i = __builtin_ctz(static_cast<unsigned>(mask));
                mask &= mask - 1;
                depthRow[x + i] = d[i];
                row[x + i] = Color(r[i], g[i], b[i], p.albedo.a);
            }
            continue;
        }
        _mm256_store_ps(qa, vqa);
        _mm256_store_ps(qb, vqb);
        _mm256_store_ps(qc, vqc);
        _mm256_store_ps(q, vq);
        while (mask != 0) {
            const int i = __builtin_ctz(static_cast<unsigned>(mask));
            mask &= mask - 1;
            shade(x + i, Covered{qa[i], qb[i], qc[i], q[i], d[i]});
        }
    }
    return x;
}
#endif

class Scene {
public:
    Scene(const Camera& camera, int32_t width, int32_t height)
        : _width(width), _height(height), _near(camera.NearClipPlane()), _far(camera.FarClipPlane()),
          _orthographic(camera.Orthographic()), _worldToCamera(camera.WorldToCameraMatrix()),
          _projection(camera.ProjectionMatrix()), _eye(camera.transform()->Position()),
          _forward(camera.transform()->Rotation() * Vector3::Forward()) {
        if (const Light* light = MainLight()) {
            _hasLight = true;
            _lightDirection = (light->transform()->Rotation() * Vector3::Forward()).Normalized();
            _lightColor = light->GetColor() * light->Intensity();
        }
    }

    // Adds a mesh's front faces, in world space through localToWorld.
    void AddMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const Surface& surface, bool twoSided) {
        const auto id = static_cast<uint32_t>(_surfaces.size());
        _surfaces.push_back(surface);
        const Matrix4x4 worldToLocal = localToWorld.Inverse();
        const std::size_t count = mesh.positions.size();
        _world.resize(count);
        _normals.resize(count);
        _vertices.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const Vector3 w = localToWorld.MultiplyPoint3x4(mesh.positions[i]);
            const Vector3 n = mesh.normals[i];
            // Normals go through the inverse transpose, so that scaled shapes keep them upright.
            const Vector3 wn = Vector3(worldToLocal(0, 0) * n.x + worldToLocal(1, 0) * n.y + worldToLocal(2, 0) * n.z,
                                       worldToLocal(0, 1) * n.x + worldToLocal(1, 1) * n.y + worldToLocal(2, 1) * n.z,
                                       worldToLocal(0, 2) * n.x + worldToLocal(1, 2) * n.y + worldToLocal(2, 2) * n.z)
                                   .Normalized();
            _world[i] = w;
            _normals[i] = wn;
            Color light = Color::White();
            if (surface.lit) {
                light = Ambient(wn);
                if (_hasLight) light = light + _lightColor * std::max(0.0f, Vector3::Dot(wn, -_lightDirection));
            }
            _vertices[i] = {_worldToCamera.MultiplyPoint3x4(w), light, mesh.uvs[i]};
        }
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
            if (!twoSided && !FacesCamera(a, b, c)) continue;
            AddTriangle(_vertices[a], _vertices[b], _vertices[c], id);
        }
    }

    // Draws every triangle into target with the depth buffer, rows spread over the workers;
    // with a clear colour, each band of rows is filled with it just before its triangles.
    void Draw(FrameBuffer& target, std::vector<float>& depth, const Color* clear) const {
        if (_triangles.empty()) {
            if (clear) target.Fill(*clear);
            return;
        }
        constexpr int32_t Band = 16;
        const int32_t bands = (_height + Band - 1) / Band;
        RenderWorkers::For(bands, 1, [&](int32_t first, int32_t last) {
            const int32_t y0 = first * Band;
            const int32_t y1 = std::min(last * Band, _height);
            if (clear) std::fill(target.Row(y0), target.Row(y1), *clear);
            std::fill(depth.begin() + static_cast<std::ptrdiff_t>(y0) * _width,
                      depth.begin() + static_cast<std::ptrdiff_t>(y1) * _width, std::numeric_limits<float>::infinity());
            for (const Triangle& t : _triangles) {
                if (t.maxY < static_cast<float>(y0) || t.minY >= static_cast<float>(y1)) continue;
                DrawTriangle(t, target, depth, y0, y1);
            }
        });
    }

private:
    bool FacesCamera(uint32_t a, uint32_t b, uint32_t c) const {
        Vector3 face = Vector3::Cross(_world[b] - _world[a], _world[c] - _world[a]);
        // The side the vertex normals point to is the outside, whatever the index order.
        if (Vector3::Dot(face, _normals[a] + _normals[b] + _normals[c]) < 0.0f) face = -face;
        const Vector3 sight = _orthographic ? _forward : (_world[a] - _eye);
        return Vector3::Dot(face, sight) < 0.0f;
    }

    // Clips against the near plane, then projects.
    void AddTriangle(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c, uint32_t surface) {
        const ViewVertex in[3] = {a, b, c};
        ViewVertex out[4];
        int n = 0;
        for (int i = 0; i < 3; ++i) {
            const ViewVertex& p = in[i];
            const ViewVertex& q = in[(i + 1) % 3];
            const float dp = -p.view.z - _near;
            const float dq = -q.view.z - _near;
            if (dp >= 0.0f) out[n++] = p;
            if ((dp >= 0.0f) != (dq >= 0.0f)) out[n++] = Lerp(p, q, dp / (dp - dq));
        }
        if (n < 3) return;
        ScreenVertex s[4];
        bool beyond = true;
        for (int i = 0; i < n; ++i) {
            s[i] = Project(out[i]);
            beyond = beyond && s[i].depth > _far;
        }
        if (beyond) return;
        for (int i = 1; i + 1 < n; ++i) {
            Triangle t{{s[0], s[i], s[i + 1]}, surface, 0, 0, 0, 0};
            t.minX = std::min({t.v[0].x, t.v[1].x, t.v[2].x});
            t.maxX = std::max({t.v[0].x, t.v[1].x, t.v[2].x});
            t.minY = std::min({t.v[0].y, t.v[1].y, t.v[2].y});
            t.maxY = std::max({t.v[0].y, t.v[1].y, t.v[2].y});
            if (t.maxX < 0.0f || t.minX >= static_cast<float>(_width) || t.maxY < 0.0f ||
                t.minY >= static_cast<float>(_height)) {
                continue;
            }
            _triangles.push_back(t);
        }
    }

    ScreenVertex Project(const ViewVertex& v) const {
        const Vector4 clip = _projection * Vector4(v.view.x, v.view.y, v.view.z, 1.0f);
        const float w = clip.w != 0.0f ? clip.w : 1e-20f;
        return {(clip.x / w + 1.0f) * 0.5f * static_cast<float>(_width),
                (clip.y / w + 1.0f) * 0.5f * static_cast<float>(_height), -v.view.z, 1.0f / w, v.light, v.uv};
    }

    void DrawTriangle(const Triangle& t, FrameBuffer& target, std::vector<float>& depth, int32_t y0,
                      int32_t y1) const {
        const ScreenVertex& a = t.v[0];
        const ScreenVertex& b = t.v[1];
        const ScreenVertex& c = t.v[2];
        float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (area == 0.0f || !std::isfinite(area)) return;
        const float inverseArea = 1.0f / area;
        const Surface& surface = _surfaces[t.surface];
        const bool fog = surface.lit && RenderSettingsFog();
        // A flat face under one light has the same light at its three corners: no need to
        // interpolate it.
        const auto same = [](const Color& x, const Color& y) { return x.r == y.r && x.g == y.g && x.b == y.b; };
        const bool flatLight = same(a.light, b.light) && same(b.light, c.light);
        const int32_t xs = std::max(0, static_cast<int32_t>(std::floor(t.minX)));
        const int32_t xe = std::min(_width - 1, static_cast<int32_t>(std::ceil(t.maxX)));
        const int32_t ys = std::max(y0, static_cast<int32_t>(std::floor(t.minY)));
        const int32_t ye = std::min(y1 - 1, static_cast<int32_t>(std::ceil(t.maxY)));
        // Each weight is linear along a row: w(px) = w0 + slope * px. Its slope is fixed per triangle.
#ifdef ORVANTA_RASTER_AVX2
        const bool plain = !surface.texture && (!fog || (_fogMode != FogMode::Exponential &&
                                                         _fogMode != FogMode::ExponentialSquared));
        const PlainShading plainShading{surface.albedo, flatLight, a.light, b.light, c.light,
                                        fog,            _fogEnd,   _fogInverseRange, _fogColor};
#endif
        const float slopeA = (b.y - c.y) * inverseArea;
        const float slopeB = (c.y - a.y) * inverseArea;
        for (int32_t y = ys; y <= ye; ++y) {
            const float py = static_cast<float>(y) + 0.5f;
            // The row's pixels where all three weights can be non-negative, widened by a pixel on
            // each side against rounding; every pixel in it still takes the exact test below,
            // so the span only skips pixels that test would turn away.
            int32_t rs = xs, re = xs - 1;
            const float a0 = (b.x * (c.y - py) - (b.y - py) * c.x) * inverseArea;
            const float b0 = (c.x * (a.y - py) - (c.y - py) * a.x) * inverseArea;
            {
                const float c0 = 1.0f - a0 - b0;
                const float slopeC = -slopeA - slopeB;
                float lo = static_cast<float>(xs), hi = static_cast<float>(xe);
                bool empty = false;
                const float w0s[3] = {a0, b0, c0};
                const float slopes[3] = {slopeA, slopeB, slopeC};
                for (int k = 0; k < 3 && !empty; ++k) {
                    const float w0 = w0s[k], slope = slopes[k];
                    if (std::fabs(slope) < 1e-12f) continue;  // flat along the row: the exact test decides
                    const float edge = -w0 / slope - 0.5f;   // the pixel index where w crosses 0
                    if (!std::isfinite(edge)) continue;
                    if (slope > 0.0f) lo = std::max(lo, std::floor(edge) - 1.0f);
                    else hi = std::min(hi, std::ceil(edge) + 1.0f);
                    empty = lo > hi;
                }
                if (!empty) {
                    rs = static_cast<int32_t>(lo);
                    re = static_cast<int32_t>(hi);
                }
            }
            Color* row = target.Row(y);
            float* depthRow = depth.data() + static_cast<std::size_t>(y) * _width;
            const auto shade = [&](int32_t x, const Covered& w) {
                const float qa = w.qa, qb = w.qb, qc = w.qc, q = w.q, d = w.d;
                Color colour = surface.albedo;
                if (surface.texture) {
                    const float u = (qa * a.uv.x + qb * b.uv.x + qc * c.uv.x) * q;
                    const float v = (qa * a.uv.y + qb * b.uv.y + qc * c.uv.y) * q;
                    const Color texel =
                        Texel(*surface.texture, u * surface.scale.x + surface.offset.x, v * surface.scale.y + surface.offset.y);
                    if (surface.alphaTest && texel.a < 0.5f) return;
                    colour = colour * texel;
                }
                const Color light = flatLight ? a.light : (a.light * qa + b.light * qb + c.light * qc) * q;
                colour = Color(colour.r * light.r, colour.g * light.g, colour.b * light.b, colour.a);
                if (fog) {
                    const float f = FogKept(d);
                    colour = Color(_fogColor.r + (colour.r - _fogColor.r) * f, _fogColor.g + (colour.g - _fogColor.g) * f,
                                   _fogColor.b + (colour.b - _fogColor.b) * f, colour.a);
                }
                depthRow[x] = d;
                row[x] = colour;
            };
            int32_t x = rs;
#ifdef ORVANTA_RASTER_AVX2
            if (RasterAvx2() && re - rs >= 7) {
                const RowTest test{a.x,    a.y,    b.x,     b.y,     c.x,     c.y,   py,  inverseArea,
                                   a.invW, b.invW, c.invW,  a.depth, b.depth, c.depth, _near, _far};
                x = TestEight(test, x, re, depthRow, row, plain ? &plainShading : nullptr, shade);
            }
#endif
            for (; x <= re; ++x) {
                const float px = static_cast<float>(x) + 0.5f;
                // Barycentric weights, each the share of the sub-triangle opposite its vertex. The
                // two triangles of an edge compute its weight from the same terms, so no pixel
                // along a shared edge falls between them.
                const float wa = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) * inverseArea;
                const float wb = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) * inverseArea;
                const float wc = 1.0f - wa - wb;
                if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
                // Perspective-correct: attributes over w interpolate linearly on the screen.
                const float qa = wa * a.invW, qb = wb * b.invW, qc = wc * c.invW;
                const float q = 1.0f / (qa + qb + qc);
                const float d = (qa * a.depth + qb * b.depth + qc * c.depth) * q;
                if (!(d < depthRow[x]) || d < _near || d > _far) continue;
                shade(x, Covered{qa, qb, qc, q, d});
            }
        }
    }

    bool RenderSettingsFog() const { return _fogOn; }

    // The share of a surface's own colour that the fog leaves at depth d.
    float FogKept(float d) const {
        switch (_fogMode) {
            case FogMode::Exponential: return std::clamp(std::exp(-_fogDensity * d), 0.0f, 1.0f);
            case FogMode::ExponentialSquared: {
                const float x = _fogDensity * d;
                return std::clamp(std::exp(-x * x), 0.0f, 1.0f);
            }
            case FogMode::Linear:
            default: return std::clamp((_fogEnd - d) * _fogInverseRange, 0.0f, 1.0f);
        }
    }

    int32_t _width;
    int32_t _height;
    float _near;
    float _far;
    bool _orthographic;
    Matrix4x4 _worldToCamera;
    Matrix4x4 _projection;
    Vector3 _eye;
    Vector3 _forward;
    bool _hasLight = false;
    Vector3 _lightDirection;
    Color _lightColor;
    FogMode _fogMode = RenderSettings::GetFogMode();
    float _fogDensity = RenderSettings::FogDensity();
    // Linear fog with no distance between start and end has no formula: no fog.
    bool _fogOn = RenderSettings::Fog() && (_fogMode != FogMode::Linear ||
                                            RenderSettings::FogEndDistance() != RenderSettings::FogStartDistance());
    Color _fogColor = RenderSettings::FogColor();
    float _fogStart = RenderSettings::FogStartDistance();
    float _fogEnd = RenderSettings::FogEndDistance();
    float _fogInverseRange = _fogEnd != _fogStart ? 1.0f / (_fogEnd - _fogStart) : 0.0f;

    std::vector<Surface> _surfaces;
    std::vector<Triangle> _triangles;
    // Scratch of the mesh being added.
    std::vector<Vector3> _world;
    std::vector<Vector3> _normals;
    std::vector<ViewVertex> _vertices;
};

// A sprite as a quad in its object's XY plane, pixelsPerUnit texels to a unit, about its pivot.
Mesh SpriteQuad(const Sprite& sprite) {
    const Rect r = sprite.GetRect();
    const float ppu = sprite.PixelsPerUnit() > 0.0f ? sprite.PixelsPerUnit() : 100.0f;
    const float w = r.width / ppu;
    const float h = r.height / ppu;
    const float x0 = -sprite.Pivot().x * w;
    const float y0 = -sprite.Pivot().y * h;
    const Texture* t = sprite.GetTexture().Get();
    const float tw = t ? static_cast<float>(t->Width()) : 1.0f;
    const float th = t ? static_cast<float>(t->Height()) : 1.0f;
    const float u0 = r.x / tw, u1 = (r.x + r.width) / tw, v0 = r.y / th, v1 = (r.y + r.height) / th;
    Mesh m;
    m.positions = {{x0, y0, 0}, {x0 + w, y0, 0}, {x0 + w, y0 + h, 0}, {x0, y0 + h, 0}};
    m.normals.assign(4, Vector3::Back());
    m.uvs = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    m.indices = {0, 1, 2, 0, 2, 3};
    return m;
}

}  // namespace

void DrawWorld(const Camera& camera, FrameBuffer& target) { DrawWorld(camera, target, nullptr); }

void DrawWorld(const Camera& camera, FrameBuffer& target, const Color* clear) {
    const int32_t width = target.Width();
    const int32_t height = target.Height();
    if (width <= 0 || height <= 0) return;
    // The clear happens whatever becomes of the drawing: here when nothing is drawn or the
    // drawing fails, else band by band in Scene::Draw.
    struct PendingClear {
        FrameBuffer& target;
        const Color* colour;
        ~PendingClear() {
            if (colour) target.Fill(*colour);
        }
    } pending{target, clear};
    Scene scene(camera, width, height);
    bool any = false;
    // Nearest first, so that what they hide fails the depth test before it is shaded.
    struct Entry {
        float distance;
        MeshRenderer* renderer;
        const Mesh* mesh;
    };
    std::vector<Entry> meshes;
    const Vector3 eye = camera.transform()->Position();
    for (auto& renderer : FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->IsActiveAndEnabled()) continue;
        auto filter = renderer->Owner().GetComponent<MeshFilter>();
        if (!filter) continue;
        const Mesh* mesh = filter->SharedMesh();
        if (!mesh) {
            if (!filter->reported) {
                filter->reported = true;
                Debug::LogException(std::make_exception_ptr(ArgumentException(
                    "The mesh '" + filter->MeshName() + "' of '" + renderer->Owner().Name() + "' is no built-in mesh.")));
            }
            continue;
        }
        meshes.push_back({(renderer->transform()->Position() - eye).SqrMagnitude(), renderer.Get(), mesh});
    }
    std::stable_sort(meshes.begin(), meshes.end(), [](const Entry& x, const Entry& y) { return x.distance < y.distance; });
    for (const auto& entry : meshes) {
        scene.AddMesh(*entry.mesh, entry.renderer->transform()->LocalToWorldMatrix(), SurfaceOf(*entry.renderer), false);
        any = true;
    }
    for (auto& renderer : FindObjectsOfType<SpriteRenderer>()) {
        if (!renderer->IsActiveAndEnabled()) continue;
        const Sprite* sprite = renderer->GetSprite().Get();
        if (!sprite) continue;
        Surface surface;
        surface.albedo = renderer->GetColor();
        surface.texture = sprite->GetTexture().Get();
        surface.lit = false;
        surface.alphaTest = true;
        scene.AddMesh(SpriteQuad(*sprite), renderer->transform()->LocalToWorldMatrix(), surface, true);
        any = true;
    }
    if (!any) return;
    auto& depth = Runtime::Current().Service<DepthState>().depth;
    depth.resize(static_cast<std::size_t>(width) * height);
    pending.colour = nullptr;
    scene.Draw(target, depth, clear);
}

}  // namespace Engine::detail
