/*
 * Implements the non-template helpers for switching, layering and formatting. The component
 * overloads forward to the object ones, and the Try forms only add a check for a missing subject.
 * The two SetLayer overloads call each other to walk a hierarchy.
 */
#include "CoreModule/Scripts/Extensions/Extensions.h"

#include <cstdlib>

#include "Engine/UI/RectTransform.h"

namespace OrvantaGames::Core {

bool Extensions::ChangeActive(const Engine::Ref<Engine::GameObject>& gameObject, bool active) {
    Engine::GameObject& object = *gameObject;
    if (object.ActiveSelf() != active) object.SetActive(active);
    // Gives back the requested state, not whether anything changed.
    return active;
}

void Extensions::ChangeActive(const Engine::Ref<Engine::Component>& component, bool active) {
    ChangeActive(component->gameObject(), active);
}

void Extensions::TryChangeActive(const Engine::Ref<Engine::GameObject>& gameObject, bool active) {
    if (!gameObject) return;
    ChangeActive(gameObject, active);
}

void Extensions::TryChangeActive(const Engine::Ref<Engine::Component>& component, bool active) {
    if (!component) return;
    ChangeActive(component, active);
}

Engine::Ref<Engine::UI::RectTransform> Extensions::layoutRect(const Engine::Ref<Engine::Component>& component) {
    if (!component) return {};
    return component->transform().As<Engine::UI::RectTransform>();
}

void Extensions::SetLayer(const Engine::Ref<Engine::GameObject>& gameObject, int32_t layer) {
    gameObject->SetLayer(layer);
    // The object is set first, then the transform overload handles what lies below it.
    SetLayer(gameObject->transform(), layer);
}

void Extensions::SetLayer(const Engine::Ref<Engine::Transform>& transform, int32_t layer) {
    Engine::Transform& t = *transform;
    // Each child goes back through the object overload, so the recursion is as deep as the
    // hierarchy.
    for (std::size_t i = 0; i < t.ChildCount(); ++i) SetLayer(t.GetChild(i)->gameObject(), layer);
}

std::string Extensions::ToCommaText(int64_t value) {
    // Digits of the magnitude, built from the least significant end; unsigned so that the
    // smallest 64-bit value has a magnitude too.
    uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string reversed;
    int digits = 0;
    // The body runs once even for zero, which gives "0" instead of an empty text.
    do {
        // A comma goes in before the 4th, 7th and later digits, never after the last: 1234567 is
        // built as "765,432,1" and reversed to "1,234,567".
        if (digits > 0 && digits % 3 == 0) reversed.push_back(',');
        reversed.push_back(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    // Appended last so that the reversal puts the sign in front.
    if (value < 0) reversed.push_back('-');
    return std::string(reversed.rbegin(), reversed.rend());
}

}  // namespace OrvantaGames::Core
