#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class Object;

// JSON values of the data files. Objects keep their members in insertion order, so a
// record is written field by field in declaration order.
using JsonValue = nlohmann::ordered_json;

// Tells whether an object is acceptable for a reference field (its type test).
using ObjectFilter = bool (*)(Object*);

// What reading a field needs besides the JSON value: how references are resolved.
// The default context belongs to plain JSON text: it knows no object ids (a {"ref": ID}
// fails with FormatException) and loads {"asset": "PATH"} through Resources.
class FieldReadContext {
public:
    virtual ~FieldReadContext() = default;
    // The object or component with this id in the file being read. Throws FormatException
    // when the id is unknown.
    virtual Object* ResolveReference(int64_t id) const;
    // The first asset at the resource path that accepts takes; nullptr when there is none.
    virtual Object* ResolveAsset(std::string_view path, ObjectFilter accepts) const;
    // Whether a member that names no field of a record fails the read (FormatException)
    // instead of being ignored.
    virtual bool RejectsUnknownMembers() const { return false; }
};

// What writing a field needs: how a referenced object is named in the output.
// The default names loaded assets by their resource path and knows no object ids;
// a reference it cannot name is written as null.
class FieldWriteContext {
public:
    virtual ~FieldWriteContext() = default;
    virtual std::optional<int64_t> ReferenceId(const Object* object) const;
    virtual std::optional<std::string> AssetPath(const Object* object) const;
};

// What copying a field needs: where references to objects of the copied sub-tree go.
// Remap gives the copy of an original inside the sub-tree, or the object itself when it
// lies outside (the default keeps every reference).
class FieldCopyContext {
public:
    virtual ~FieldCopyContext() = default;
    virtual Object* Remap(Object* original) const { return original; }
};

// Called with every object a field refers to (live ones only).
using ReferenceVisitor = std::function<void(Object*)>;

namespace detail {
// The JSON type of a value in words, for error messages ("a string").
std::string DescribeJsonType(const JsonValue& value);
// Throws FormatException("expected <what>, got <type of value>").
[[noreturn]] void ThrowWrongJsonType(std::string_view what, const JsonValue& value);
// The object a reference field takes for candidate: candidate itself when accepted, else
// the first accepted component of a scene object, else the scene object of a component, else
// a sprite's texture.
Object* PickReferenceTarget(Object* candidate, ObjectFilter accepts);
}  // namespace detail

}  // namespace Engine
