#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Render/FrameBuffer.h"

namespace Engine::detail {

// Draws the world as camera sees it into target (the camera's colour target, already
// cleared): every enabled mesh renderer of an active object whose object also has a mesh
// filter naming a mesh, opaque, nearest surface first through a depth buffer (ties: the
// renderer drawn first, in scene order, stays). Faces turned away from the camera are not
// drawn.
//
// A surface's colour is, lane by lane, albedo * texture * light, then fog:
//  - albedo: the "_Color" of the renderer's first material with the renderer's property block
//    over it (white without a material or colour); texture: "_MainTex" at the mesh's
//    coordinates times the texture scale plus offset, repeating, nearest texel (white without);
//  - light, per vertex and interpolated: ambient(n) + light colour * intensity *
//    max(0, n . -direction) with n the world normal and the first enabled directional light
//    (none: no such term); ambient(n) is RenderSettings' sky colour, except in Trilight mode:
//    equator + (sky - equator) * n.y for n.y >= 0, equator + (ground - equator) * -n.y below;
//  - linear fog, when RenderSettings has fog on in Linear mode: with d the depth along the
//    camera's forward axis, f = clamp((end - d) / (end - start), 0, 1) and the colour
//    fog + (colour - fog) * f (alpha kept).
// The alpha is albedo.a * texture.a. Rows of the picture are spread over the render workers;
// the picture does not depend on their number.
void DrawWorld(const Camera& camera, FrameBuffer& target);
// The same on a target not yet cleared: it is filled with *clear (when given) first, row band
// by row band as the world is drawn, so that each band is still in the cache when drawn over.
void DrawWorld(const Camera& camera, FrameBuffer& target, const Color* clear);

}  // namespace Engine::detail
