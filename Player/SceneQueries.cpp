/*
 * Finds scene objects by name or path and works out the screen pixel where a tap reaches them.
 * Script steps first look up an object with FindSceneObject, then pass it to UiTapPoint or
 * WorldTapPoint. The UI version only averages rectangle corners, while the world version projects
 * a collider through the main camera and casts a ray back to prove that a tap there would reach
 * it. Nothing is kept between calls, so an answer holds only for the scene and camera as they
 * stand.
 */
#include "Player/SceneQueries.h"

#include <cmath>

#include "Engine/Core/Find.h"
#include "Engine/Core/Transform.h"
#include "Engine/Device/Screen.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/ProjectSettings.h"
#include "Engine/UI/RectTransform.h"

namespace OrvantaGames::Brimwald::Player {

namespace {

// The layers a tap on the world is cast against: the game's two tappable layers when the
// project names them, every raycast layer otherwise.
int32_t TapLayers() {
    // Layer indices become bits: indices 8 and 9 would give 256 | 512 = 768. A negative index
    // means the project has no such layer; if just one of the two exists, the mask holds that one
    // alone.
    const auto& settings = Engine::ProjectSettings::Current();
    int32_t mask = 0;
    for (const char* name : {"InteractiveObject", "ObjectControl"}) {
        const int32_t index = settings.LayerIndex(name);
        if (index >= 0) mask |= 1 << index;
    }
    return mask != 0 ? mask : Engine::Physics::DefaultRaycastLayers;
}

// In world units along the ray. A collider farther away than this counts as not hit, so the tap is
// refused.
constexpr float TapRayLength = 50.0f;

}  // namespace

namespace {

// The object's name is the path's last part and its ancestors' names the parts before it
// (a copy's "(Clone)" suffix left out).
bool SameName(std::string_view name, std::string_view part) {
    if (name == part) return true;
    constexpr std::string_view clone = "(Clone)";
    // The size test comes first so that only an exact suffix passes: "Left(Clone)" has 4 + 7
    // characters and matches "Left", while "Left (Clone)" does not.
    return name.size() == part.size() + clone.size() && name.substr(0, part.size()) == part &&
           name.substr(part.size()) == clone;
}

// Walks the path from its end while climbing the parents. For "Footer/Left" it compares "Left"
// with the object, cuts the path to "Footer" and compares that with the parent. Ancestors above
// the first part are not looked at, so the path need not start at a root.
bool MatchesPath(const Engine::Transform& transform, std::string_view path) {
    const Engine::Transform* at = &transform;
    for (;;) {
        const auto slash = path.rfind('/');
        const auto part = slash == std::string_view::npos ? path : path.substr(slash + 1);
        auto object = at->gameObject();
        if (!object || !SameName(object->Name(), part)) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        auto parent = at->Parent();
        if (!parent) return false;
        at = parent.Get();
    }
}

}  // namespace

Engine::Ref<Engine::GameObject> FindSceneObject(std::string_view name, bool includeInactive) {
    Engine::Ref<Engine::GameObject> inactive;
    for (auto& transform : Engine::FindObjectsOfType<Engine::Transform>(includeInactive)) {
        auto object = transform->gameObject();
        if (!object || !MatchesPath(*transform, name)) continue;
        if (object->ActiveInHierarchy()) return object;
        // Only the first inactive match is kept, and the search goes on because a later active one
        // still wins.
        if (!inactive) inactive = object;
    }
    return inactive;
}

std::optional<Engine::Vector2> UiTapPoint(const Engine::GameObject& element) {
    auto rect = element.GetComponent<Engine::UI::RectTransform>();
    if (!rect) return std::nullopt;
    auto corners = rect->GetWorldCorners();
    float x = 0.0f, y = 0.0f;
    for (const auto& c : corners) {
        x += c.x;
        y += c.y;
    }
    // The mean of the four corners is the centre even for a rotated rectangle: x values 0, 0, 100,
    // 100 give 50.
    return Engine::Vector2(x / 4.0f, y / 4.0f);
}

std::optional<Engine::Vector2> WorldTapPoint(const Engine::GameObject& object, std::string& why) {
    auto camera = Engine::Camera::Main();
    if (!camera) {
        why = "there is no main camera";
        return std::nullopt;
    }
    Engine::Ref<Engine::Collider> collider;
    Engine::Vector3 centre;
    // The first active and enabled collider decides; later ones are not tried even if this one
    // turns out to be covered. Box and sphere centres are local offsets and need the transform,
    // other shapes fall back to the object's position.
    for (auto& c : object.GetComponents<Engine::Collider>()) {
        if (!c->IsActiveAndEnabled()) continue;
        const auto& transform = object.GetTransform();
        if (auto* box = dynamic_cast<Engine::BoxCollider*>(c.Get())) {
            centre = transform.TransformPoint(box->Center());
        } else if (auto* sphere = dynamic_cast<Engine::SphereCollider*>(c.Get())) {
            centre = transform.TransformPoint(sphere->Center());
        } else {
            centre = transform.Position();
        }
        collider = c;
        break;
    }
    if (!collider) {
        why = "it has no enabled collider on an active object";
        return std::nullopt;
    }
    const auto screen = camera->WorldToScreenPoint(centre);
    // Written as a negated comparison so that a NaN depth is refused too. Width and height are
    // exclusive: on a screen 1080 wide, x may be 0 but not 1080.
    if (!(screen.z > 0.0f) || !std::isfinite(screen.x) || !std::isfinite(screen.y) || screen.x < 0.0f ||
        screen.y < 0.0f || screen.x >= static_cast<float>(Engine::Screen::Width()) ||
        screen.y >= static_cast<float>(Engine::Screen::Height())) {
        why = "it is not in front of the main camera, on screen";
        return std::nullopt;
    }
    Engine::RaycastHit hit;
    const auto ray = camera->ScreenPointToRay(Engine::Vector3(screen.x, screen.y, 0.0f));
    if (!Engine::Physics::Raycast(ray, hit, TapRayLength, TapLayers())) {
        why = "the ray through its centre hits nothing";
        return std::nullopt;
    }
    if (hit.collider.Get() != collider.Get()) {
        auto other = hit.gameObject();
        why = "the ray through its centre hits '" + (other ? other->Name() : std::string("?")) + "' first";
        return std::nullopt;
    }
    return Engine::Vector2(screen.x, screen.y);
}

}  // namespace OrvantaGames::Brimwald::Player
