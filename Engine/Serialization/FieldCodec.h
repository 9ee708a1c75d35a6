#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Exception.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Serialization/FieldContext.h"

namespace Engine {

// How one field type is read from JSON, written to JSON, copied and searched for
// references. Every supported type has a specialisation with four static members:
//   Read(M& target, const JsonValue&, const FieldReadContext&)   throws FormatException
//   Write(const M&, const FieldWriteContext&) -> JsonValue
//   Copy(M& target, const M& source, const FieldCopyContext&)    remaps references
//   Visit(const M&, const ReferenceVisitor&)                      each live reference
// Supported: bool, integers of every width (exact to 64 bits; out of range fails), float,
// double, std::string, enumerations (their integer value), Vector2/3/4, Quaternion, Color,
// Rect (objects with their member names), std::vector and std::optional of supported types
// (null is the empty optional), Ref<T> ({"ref": ID}, {"asset": "PATH"} or null) and plain
// structs that describe their fields (FieldTable.h). An unsupported type does not compile.
template <class M, class Enable = void>
struct FieldCodec;

namespace detail {
// Codecs of values without references: copying is assignment.
template <class M>
struct ValueCodec {
    static void Copy(M& target, const M& source, const FieldCopyContext&) { target = source; }
    static void Visit(const M&, const ReferenceVisitor&) {}
};

// The shortest decimal text that reads back as the same float, as a double, so that 0.1f is
// written "0.1" and not "0.10000000149011612".
inline double ShortestFloat(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0.0;
    auto parsed = std::from_chars(buffer, written.ptr, shortest);
    if (parsed.ec != std::errc() || static_cast<float>(shortest) != value) return static_cast<double>(value);
    return shortest;
}

template <class M>
concept Integer = std::is_integral_v<M> && !std::is_same_v<M, bool>;

template <Integer M>
M ReadInteger(const JsonValue& value) {
    if (value.is_number_unsigned()) {
        auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<M>::max())) {
            throw FormatException("integer " + std::to_string(v) + " is out of range");
        }
        return static_cast<M>(v);
    }
    if (value.is_number_integer()) {
        auto v = value.get<int64_t>();
        if constexpr (std::is_unsigned_v<M>) {
            if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<M>::max())) {
                throw FormatException("integer " + std::to_string(v) + " is out of range");
            }
        } else {
            if (v < static_cast<int64_t>(std::numeric_limits<M>::min()) ||
                v > static_cast<int64_t>(std::numeric_limits<M>::max())) {
                throw FormatException("integer " + std::to_string(v) + " is out of range");
            }
        }
        return static_cast<M>(v);
    }
    ThrowWrongJsonType("an integer", value);
}

// Members of a math value by name; missing members keep their value, unknown ones are ignored.
template <class M>
struct MathMembers;
template <> struct MathMembers<Vector2> {
    static constexpr std::pair<const char*, float Vector2::*> list[] = {{"x", &Vector2::x}, {"y", &Vector2::y}};
};
template <> struct MathMembers<Vector3> {
    static constexpr std::pair<const char*, float Vector3::*> list[] = {
        {"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z}};
};
template <> struct MathMembers<Vector4> {
    static constexpr std::pair<const char*, float Vector4::*> list[] = {
        {"x", &Vector4::x}, {"y", &Vector4::y}, {"z", &Vector4::z}, {"w", &Vector4::w}};
};
template <> struct MathMembers<Quaternion> {
    static constexpr std::pair<const char*, float Quaternion::*> list[] = {
        {"x", &Quaternion::x}, {"y", &Quaternion::y}, {"z", &Quaternion::z}, {"w", &Quaternion::w}};
};
template <> struct MathMembers<Color> {
    static constexpr std::pair<const char*, float Color::*> list[] = {
        {"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}};
};
template <> struct MathMembers<Rect> {
    static constexpr std::pair<const char*, float Rect::*> list[] = {
        {"x", &Rect::x}, {"y", &Rect::y}, {"width", &Rect::width}, {"height", &Rect::height}};
};

template <class M>
concept MathValue = requires { MathMembers<M>::list; };

// Object <-> T* for reference fields; T may be an engine type or an interface one implements.
template <class T>
Object* ToObject(T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) return const_cast<Object*>(static_cast<const Object*>(pointer));
    else return const_cast<Object*>(dynamic_cast<const Object*>(pointer));
}
template <class T>
T* FromObject(Object* object) {
    if (!object) return nullptr;
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Object>) return object;
    else return dynamic_cast<T*>(object);
}
template <class T>
bool Accepts(Object* object) {
    return FromObject<T>(object) != nullptr;
}
}  // namespace detail

template <>
struct FieldCodec<bool> : detail::ValueCodec<bool> {
    static void Read(bool& target, const JsonValue& value, const FieldReadContext&) {
        if (!value.is_boolean()) detail::ThrowWrongJsonType("a boolean", value);
        target = value.get<bool>();
    }
    static JsonValue Write(bool value, const FieldWriteContext&) { return JsonValue(value); }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<detail::Integer<M>>> : detail::ValueCodec<M> {
    static void Read(M& target, const JsonValue& value, const FieldReadContext&) {
        target = detail::ReadInteger<M>(value);
    }
    static JsonValue Write(M value, const FieldWriteContext&) {
        if constexpr (std::is_unsigned_v<M>) return JsonValue(static_cast<uint64_t>(value));
        else return JsonValue(static_cast<int64_t>(value));
    }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_enum_v<M>>> : detail::ValueCodec<M> {
    using Underlying = std::underlying_type_t<M>;
    static void Read(M& target, const JsonValue& value, const FieldReadContext&) {
        target = static_cast<M>(detail::ReadInteger<Underlying>(value));
    }
    static JsonValue Write(M value, const FieldWriteContext& context) {
        return FieldCodec<Underlying>::Write(static_cast<Underlying>(value), context);
    }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_floating_point_v<M>>> : detail::ValueCodec<M> {
    static void Read(M& target, const JsonValue& value, const FieldReadContext&) {
        if (!value.is_number()) detail::ThrowWrongJsonType("a number", value);
        target = static_cast<M>(value.get<double>());
    }
    static JsonValue Write(M value, const FieldWriteContext&) {
        if constexpr (std::is_same_v<M, float>) return JsonValue(detail::ShortestFloat(value));
        else return JsonValue(static_cast<double>(value));
    }
};

template <>
struct FieldCodec<std::string> : detail::ValueCodec<std::string> {
    static void Read(std::string& target, const JsonValue& value, const FieldReadContext&) {
        if (!value.is_string()) detail::ThrowWrongJsonType("a string", value);
        target = value.get_ref<const std::string&>();
    }
    static JsonValue Write(const std::string& value, const FieldWriteContext&) { return JsonValue(value); }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<detail::MathValue<M>>> : detail::ValueCodec<M> {
    static void Read(M& target, const JsonValue& value, const FieldReadContext& context) {
        if (!value.is_object()) detail::ThrowWrongJsonType("an object", value);
        for (auto& [name, member] : detail::MathMembers<M>::list) {
            auto it = value.find(name);
            if (it == value.end()) continue;
            try {
                FieldCodec<float>::Read(target.*member, *it, context);
            } catch (const FormatException& e) {
                throw FormatException(std::string(name) + ": " + e.Message());
            }
        }
    }
    static JsonValue Write(const M& value, const FieldWriteContext& context) {
        JsonValue out = JsonValue::object();
        for (auto& [name, member] : detail::MathMembers<M>::list) {
            out.emplace(name, FieldCodec<float>::Write(value.*member, context));
        }
        return out;
    }
};

template <class E>
struct FieldCodec<std::vector<E>> {
    static void Read(std::vector<E>& target, const JsonValue& value, const FieldReadContext& context) {
        if (!value.is_array()) detail::ThrowWrongJsonType("an array", value);
        std::vector<E> result;
        result.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            E element{};
            try {
                FieldCodec<E>::Read(element, value[i], context);
            } catch (const FormatException& e) {
                throw FormatException("[" + std::to_string(i) + "]: " + e.Message());
            }
            result.push_back(std::move(element));
        }
        target = std::move(result);
    }
    static JsonValue Write(const std::vector<E>& value, const FieldWriteContext& context) {
        JsonValue out = JsonValue::array();
        for (const auto& element : value) out.push_back(FieldCodec<E>::Write(element, context));
        return out;
    }
    static void Copy(std::vector<E>& target, const std::vector<E>& source, const FieldCopyContext& context) {
        if constexpr (std::is_same_v<E, bool>) {
            target = source;
        } else {
            target.resize(source.size());
            for (std::size_t i = 0; i < source.size(); ++i) FieldCodec<E>::Copy(target[i], source[i], context);
        }
    }
    static void Visit(const std::vector<E>& value, const ReferenceVisitor& visit) {
        if constexpr (!std::is_same_v<E, bool>) {
            for (const auto& element : value) FieldCodec<E>::Visit(element, visit);
        }
    }
};

template <class E>
struct FieldCodec<std::optional<E>> {
    static void Read(std::optional<E>& target, const JsonValue& value, const FieldReadContext& context) {
        if (value.is_null()) {
            target.reset();
            return;
        }
        if (!target) target.emplace();
        FieldCodec<E>::Read(*target, value, context);
    }
    static JsonValue Write(const std::optional<E>& value, const FieldWriteContext& context) {
        return value ? FieldCodec<E>::Write(*value, context) : JsonValue(nullptr);
    }
    static void Copy(std::optional<E>& target, const std::optional<E>& source, const FieldCopyContext& context) {
        if (!source) {
            target.reset();
            return;
        }
        if (!target) target.emplace();
        FieldCodec<E>::Copy(*target, *source, context);
    }
    static void Visit(const std::optional<E>& value, const ReferenceVisitor& visit) {
        if (value) FieldCodec<E>::Visit(*value, visit);
    }
};

// A reference is {"ref": ID} (an object or component of the same file), {"asset": "PATH"}
// (an asset loaded through Resources; a missing asset gives none) or null. A {"ref"} to a
// scene object where the field wants a component takes the object's first component of
// that type; a {"ref"} to a component where the field wants a scene object takes its owner.
// A reference that resolves to nothing of the field's type fails with FormatException.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& target, const JsonValue& value, const FieldReadContext& context) {
        if (value.is_null()) {
            target.Reset();
            return;
        }
        if (!value.is_object()) detail::ThrowWrongJsonType("a reference object or null", value);
        if (auto ref = value.find("ref"); ref != value.end()) {
            int64_t id = detail::ReadInteger<int64_t>(*ref);
            Object* found = detail::PickReferenceTarget(context.ResolveReference(id), &detail::Accepts<T>);
            if (!found) throw FormatException("object " + std::to_string(id) + " is not of the field's type");
            target = Ref<T>(detail::FromObject<T>(found));
            return;
        }
        if (auto asset = value.find("asset"); asset != value.end()) {
            if (!asset->is_string()) detail::ThrowWrongJsonType("an asset path string", *asset);
            Object* found = nullptr;
            try {
                found = context.ResolveAsset(asset->get_ref<const std::string&>(), &detail::Accepts<T>);
            } catch (const ArgumentException& refused) {
                // A path the resources refuse is a fault of the file that holds it.
                throw FormatException(refused.Message());
            }
            target = found ? Ref<T>(detail::FromObject<T>(found)) : Ref<T>();
            return;
        }
        throw FormatException("a reference needs a \"ref\" or an \"asset\" member");
    }
    static JsonValue Write(const Ref<T>& value, const FieldWriteContext& context) {
        T* pointer = value.Get();
        if (!pointer) return JsonValue(nullptr);
        const Object* object = detail::ToObject(pointer);
        if (auto id = context.ReferenceId(object)) return JsonValue{{"ref", *id}};
        if (auto path = context.AssetPath(object)) return JsonValue{{"asset", *path}};
        return JsonValue(nullptr);
    }
    static void Copy(Ref<T>& target, const Ref<T>& source, const FieldCopyContext& context) {
        T* pointer = source.Get();
        if (!pointer) {
            target.Reset();
            return;
        }
        Object* mapped = context.Remap(detail::ToObject(pointer));
        T* result = detail::FromObject<T>(mapped);
        target = result ? Ref<T>(result) : source;
    }
    static void Visit(const Ref<T>& value, const ReferenceVisitor& visit) {
        if (T* pointer = value.Get()) {
            if (Object* object = detail::ToObject(pointer)) visit(object);
        }
    }
};

}  // namespace Engine
