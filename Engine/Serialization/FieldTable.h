#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Serialization/FieldCodec.h"

namespace Engine {

// One designer-set field of a type: its name and how to read it from JSON, write it to JSON,
// copy it between two instances and list the objects it refers to. Instances are passed as
// untyped pointers to the table's own type (FieldTableBase::InstanceOf gives one).
class FieldBase {
public:
    explicit FieldBase(std::string name) : _name(std::move(name)) {}
    virtual ~FieldBase() = default;
    FieldBase(const FieldBase&) = delete;
    FieldBase& operator=(const FieldBase&) = delete;

    const std::string& Name() const noexcept { return _name; }
    virtual void Read(void* instance, const JsonValue& value, const FieldReadContext& context) const = 0;
    virtual JsonValue Write(const void* instance, const FieldWriteContext& context) const = 0;
    virtual void Copy(void* target, const void* source, const FieldCopyContext& context) const = 0;
    virtual void Visit(const void* instance, const ReferenceVisitor& visit) const = 0;

private:
    std::string _name;
};

// The fields of one type, in declaration order with the inherited ones first.
// Reading takes a JSON object: each member whose name is a field is read into the instance,
// members that name no field are ignored and fields without a member keep their value.
// A value of the wrong JSON type fails with FormatException naming the field.
class FieldTableBase {
public:
    virtual ~FieldTableBase() = default;
    FieldTableBase(const FieldTableBase&) = delete;
    FieldTableBase& operator=(const FieldTableBase&) = delete;

    std::type_index Type() const noexcept { return _type; }
    const std::vector<const FieldBase*>& Fields() const noexcept { return _fields; }
    const FieldBase* Find(std::string_view name) const;

    // The instance pointer this table works on for an engine object, or nullptr when the
    // object is not of the table's type (always nullptr for plain structs).
    virtual void* InstanceOf(Object& object) const = 0;

    void Read(void* instance, const JsonValue& object, const FieldReadContext& context) const;
    JsonValue Write(const void* instance, const FieldWriteContext& context) const;
    void Copy(void* target, const void* source, const FieldCopyContext& context) const;
    void Visit(const void* instance, const ReferenceVisitor& visit) const;

    // The same for engine objects; InvalidOperationException when an object is not of the
    // table's type.
    void ReadObject(Object& target, const JsonValue& object, const FieldReadContext& context) const;
    JsonValue WriteObject(Object& source, const FieldWriteContext& context) const;
    void CopyObject(Object& target, Object& source, const FieldCopyContext& context) const;
    void VisitObject(Object& source, const ReferenceVisitor& visit) const;

protected:
    explicit FieldTableBase(std::type_index type) : _type(type) {}
    void Add(std::shared_ptr<const FieldBase> field);

private:
    void* Require(Object& object) const;

    std::type_index _type;
    std::vector<std::shared_ptr<const FieldBase>> _owned;
    std::vector<const FieldBase*> _fields;
    std::unordered_map<std::string_view, std::size_t> _index;
};

template <class T>
class FieldTable;

namespace detail {
// T declares its own fields: static void DescribeFields(FieldTable<T>&).
template <class T>
concept DescribesOwnFields = requires(FieldTable<T>& table) { T::DescribeFields(table); };

// The type whose table a DescribeFields function fills (a base's, when T inherits it).
template <class F>
struct DescribedType;
template <class B>
struct DescribedType<void (*)(FieldTable<B>&)> {
    using type = B;
};
template <class T>
concept InheritsFieldDescription = !DescribesOwnFields<T> && requires { typename DescribedType<decltype(&T::DescribeFields)>::type; };
}  // namespace detail

// A type that has a field table made from a DescribeFields function (its own or inherited).
template <class T>
concept DescribesFields = detail::DescribesOwnFields<T> || detail::InheritsFieldDescription<T>;

// The field table of T, made once on first use from T's description:
//
//     class Fader : public Engine::Behaviour {
//         ENGINE_TYPE_NAME("Game.Fader")
//     public:
//         static void DescribeFields(Engine::FieldTable<Fader>& t) {
//             t.Inherit<Engine::Behaviour>();       // a base's fields first (none here)
//             t.Field("_duration", &Fader::_duration);
//             t.Field("_target", &Fader::_target);
//         }
//     private:
//         float _duration = 0.5f;
//         Engine::Ref<Engine::Image> _target;
//     };
//
// DescribeFields is a public static member of the type itself, so it may name private
// fields. It must be public: ENGINE_TYPE_NAME leaves the class body private, so write
// "public:" before it; a private DescribeFields is not seen and the table stays empty. A type that declares its own DescribeFields includes its base's fields only by
// calling Inherit<Base>() (first, to keep the base's fields first); a type that declares
// none gets the table of the nearest base that does, unchanged. A type with no description
// anywhere has an empty table.
template <class T>
class FieldTable final : public FieldTableBase {
public:
    // The one table of T.
    static const FieldTable& Instance() { return *Shared(); }
    static const std::shared_ptr<const FieldTable>& Shared() {
        static const std::shared_ptr<const FieldTable> table = Build();
        return table;
    }

    // Adds a field of T (or of one of its bases) by name; names must be unique in the table.
    template <class M, class C>
    void Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the type or one of its bases");
        Add(std::make_shared<MemberField<M>>(std::move(name), static_cast<M T::*>(member)));
    }

    // Adds every field of base B's table, in its order.
    template <class B>
    void Inherit() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Inherit takes a base of the type");
        for (const FieldBase* field : FieldTable<B>::Instance().Fields()) {
            Add(std::make_shared<InheritedField<B>>(FieldTable<B>::Shared(), field));
        }
    }

    void* InstanceOf(Object& object) const override {
        if constexpr (std::is_base_of_v<Object, T>) return dynamic_cast<T*>(&object);
        else return nullptr;
    }

private:
    FieldTable() : FieldTableBase(std::type_index(typeid(T))) {}

    static std::shared_ptr<const FieldTable> Build() {
        std::shared_ptr<FieldTable> table(new FieldTable());
        if constexpr (detail::DescribesOwnFields<T>) {
            T::DescribeFields(*table);
        } else if constexpr (detail::InheritsFieldDescription<T>) {
            using Base = typename detail::DescribedType<decltype(&T::DescribeFields)>::type;
            table->template Inherit<Base>();
        }
        return table;
    }

    template <class M>
    class MemberField final : public FieldBase {
    public:
        MemberField(std::string name, M T::*member) : FieldBase(std::move(name)), _member(member) {}
        void Read(void* instance, const JsonValue& value, const FieldReadContext& context) const override {
            FieldCodec<M>::Read(static_cast<T*>(instance)->*_member, value, context);
        }
        JsonValue Write(const void* instance, const FieldWriteContext& context) const override {
            return FieldCodec<M>::Write(static_cast<const T*>(instance)->*_member, context);
        }
        void Copy(void* target, const void* source, const FieldCopyContext& context) const override {
            FieldCodec<M>::Copy(static_cast<T*>(target)->*_member, static_cast<const T*>(source)->*_member, context);
        }
        void Visit(const void* instance, const ReferenceVisitor& visit) const override {
            FieldCodec<M>::Visit(static_cast<const T*>(instance)->*_member, visit);
        }

    private:
        M T::*_member;
    };

    // A field of base B seen through T: the instance pointer is converted to B first.
    template <class B>
    class InheritedField final : public FieldBase {
    public:
        InheritedField(std::shared_ptr<const FieldTable<B>> table, const FieldBase* inner)
            : FieldBase(inner->Name()), _table(std::move(table)), _inner(inner) {}
        void Read(void* instance, const JsonValue& value, const FieldReadContext& context) const override {
            _inner->Read(Base(instance), value, context);
        }
        JsonValue Write(const void* instance, const FieldWriteContext& context) const override {
            return _inner->Write(Base(instance), context);
        }
        void Copy(void* target, const void* source, const FieldCopyContext& context) const override {
            _inner->Copy(Base(target), Base(source), context);
        }
        void Visit(const void* instance, const ReferenceVisitor& visit) const override {
            _inner->Visit(Base(instance), visit);
        }

    private:
        static B* Base(void* p) { return static_cast<B*>(static_cast<T*>(p)); }
        static const B* Base(const void* p) { return static_cast<const B*>(static_cast<const T*>(p)); }
        std::shared_ptr<const FieldTable<B>> _table;  // keeps _inner alive
        const FieldBase* _inner;
    };
};

// A plain struct that describes its fields is a JSON object of those fields; reading it
// over an existing value keeps the fields the object does not name.
template <class S>
struct FieldCodec<S, std::enable_if_t<std::is_class_v<S> && !std::is_base_of_v<Object, S> && DescribesFields<S>>> {
    static void Read(S& target, const JsonValue& value, const FieldReadContext& context) {
        FieldTable<S>::Instance().Read(&target, value, context);
    }
    static JsonValue Write(const S& value, const FieldWriteContext& context) {
        return FieldTable<S>::Instance().Write(&value, context);
    }
    static void Copy(S& target, const S& source, const FieldCopyContext& context) {
        FieldTable<S>::Instance().Copy(&target, &source, context);
    }
    static void Visit(const S& value, const ReferenceVisitor& visit) { FieldTable<S>::Instance().Visit(&value, visit); }
};

}  // namespace Engine
