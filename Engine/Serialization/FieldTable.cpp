#include "Engine/Serialization/FieldTable.h"

namespace Engine {

const FieldBase* FieldTableBase::Find(std::string_view name) const {
    auto it = _index.find(name);
    return it == _index.end() ? nullptr : _fields[it->second];
}

void FieldTableBase::Add(std::shared_ptr<const FieldBase> field) {
    if (_index.count(field->Name())) {
        throw InvalidOperationException("Field '" + field->Name() + "' is described twice for " + _type.name());
    }
    _fields.push_back(field.get());
    _index.emplace(std::string_view(field->Name()), _fields.size() - 1);
    _owned.push_back(std::move(field));
}

void FieldTableBase::Read(void* instance, const JsonValue& object, const FieldReadContext& context) const {
    if (!object.is_object()) detail::ThrowWrongJsonType("an object", object);
    for (auto it = object.begin(); it != object.end(); ++it) {
        const FieldBase* field = Find(it.key());
        if (!field) {
            if (context.RejectsUnknownMembers()) throw FormatException("unknown member '" + it.key() + "'");
            continue;
        }
        try {
            field->Read(instance, it.value(), context);
        } catch (const FormatException& e) {
            throw FormatException(field->Name() + ": " + e.Message());
        }
    }
}

JsonValue FieldTableBase::Write(const void* instance, const FieldWriteContext& context) const {
    JsonValue out = JsonValue::object();
    for (const FieldBase* field : _fields) out.emplace(field->Name(), field->Write(instance, context));
    return out;
}

void FieldTableBase::Copy(void* target, const void* source, const FieldCopyContext& context) const {
    for (const FieldBase* field : _fields) field->Copy(target, source, context);
}

void FieldTableBase::Visit(const void* instance, const ReferenceVisitor& visit) const {
    for (const FieldBase* field : _fields) field->Visit(instance, visit);
}

void* FieldTableBase::Require(Object& object) const {
    void* instance = InstanceOf(object);
    if (!instance) {
        throw InvalidOperationException("The field table of " + std::string(_type.name()) + " does not apply to " +
                                        std::string(object.GetTypeName()));
    }
    return instance;
}

void FieldTableBase::ReadObject(Object& target, const JsonValue& object, const FieldReadContext& context) const {
    Read(Require(target), object, context);
}

JsonValue FieldTableBase::WriteObject(Object& source, const FieldWriteContext& context) const {
    return Write(Require(source), context);
}

void FieldTableBase::CopyObject(Object& target, Object& source, const FieldCopyContext& context) const {
    Copy(Require(target), Require(source), context);
}

void FieldTableBase::VisitObject(Object& source, const ReferenceVisitor& visit) const { Visit(Require(source), visit); }

}  // namespace Engine
