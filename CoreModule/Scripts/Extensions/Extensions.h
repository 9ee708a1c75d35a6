#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Disposable.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tasks/CancellationToken.h"

namespace Engine::UI {
class RectTransform;
}

namespace OrvantaGames::Core {

// Small operations used as if they were members of engine objects and collections.
// Every operation takes its subject as the first argument.
class Extensions {
public:
    Extensions() = delete;

    // Sets the object's own active flag only when it differs from active (otherwise no engine
    // call is made, even when a parent keeps the object hidden). Gives active. Throws
    // NullReferenceException for a missing or destroyed object.
    static bool ChangeActive(const Engine::Ref<Engine::GameObject>& gameObject, bool active);
    // The same on the component's scene object (the object is switched, not the component).
    static void ChangeActive(const Engine::Ref<Engine::Component>& component, bool active);
    // As ChangeActive, but nothing happens when the subject is missing or destroyed.
    static void TryChangeActive(const Engine::Ref<Engine::GameObject>& gameObject, bool active);
    static void TryChangeActive(const Engine::Ref<Engine::Component>& component, bool active);

    // True for a missing or empty text; a text of blanks is not empty.
    static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
    static bool IsNullOrEmpty(const std::string& text) { return text.empty(); }
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    static bool IsNullOrEmpty(const std::string* text) { return text == nullptr || text->empty(); }
    static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
    // True for a missing collection or one without elements.
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>& list) {
        return list.empty();
    }
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }
    template <class T>
    static bool IsNullOrEmpty(const std::shared_ptr<std::vector<T>>& list) {
        return !list || list->empty();
    }
    template <class T>
    static bool IsNullOrEmpty(const std::optional<std::vector<T>>& list) {
        return !list || list->empty();
    }

    // The component's transform when it is a UI layout rectangle; none for a plain transform
    // and for a missing or destroyed component.
    static Engine::Ref<Engine::UI::RectTransform> layoutRect(const Engine::Ref<Engine::Component>& component);

    // True when the object is missing or destroyed.
    template <class T>
    static bool IsNullOrDestroyed(const Engine::Ref<T>& object) {
        return !object;
    }
    // True when the object is set and not destroyed.
    template <class T>
    static bool ExistsAlive(const Engine::Ref<T>& object) {
        return static_cast<bool>(object);
    }

    // Gives the object and every object below it the rendering layer, depth first.
    static void SetLayer(const Engine::Ref<Engine::GameObject>& gameObject, int32_t layer);
    // Gives every object below the transform the layer; the transform's own object is unchanged.
    static void SetLayer(const Engine::Ref<Engine::Transform>& transform, int32_t layer);

    // The number with thousands separators and no decimal places ("1,234,567", "-1,000", "0").
    static std::string ToCommaText(int64_t value);
    static std::string ToCommaText(int32_t value) { return ToCommaText(static_cast<int64_t>(value)); }

    // Invokes the action when it is set.
    static void Call(const std::function<void()>& action) {
        if (action) action();
    }
    // The function's result when it is set; otherwise T's default (false for bool).
    template <class T>
    static T Call(const std::function<T()>& func) {
        if (func) return func();
        return T{};
    }

    // Disposes the item when the token is cancelled (at once when it already is), through a
    // registration on the token; gives the item. T is Engine::Disposable, a shared pointer to
    // an IDisposable, or anything with a Dispose() member that can be copied.
    template <class T>
    static T RegisterTo(T item, const Engine::CancellationToken& token) {
        token.Register([item]() mutable { DisposeItem(item); });
        return item;
    }

private:
    template <class T>
    static void DisposeItem(T& item) {
        if constexpr (requires { item->Dispose(); }) {
            if (item) item->Dispose();
        } else {
            item.Dispose();
        }
    }
};

}  // namespace OrvantaGames::Core
