#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Serialization/FieldCodec.h"

namespace OrvantaGames::Core::detail {

// A record entry held by shared pointer, written as the entry's own JSON object (null for
// none). Lookups and change streams hand out the stored entry itself, so holders see its
// later changes.
template <class E>
struct SharedEntryCodec {
    static void Read(std::shared_ptr<E>& target, const Engine::JsonValue& value, const Engine::FieldReadContext& context) {
        if (value.is_null()) {
            target.reset();
            return;
        }
        auto made = std::make_shared<E>();
        Engine::FieldCodec<E>::Read(*made, value, context);
        target = std::move(made);
    }
    static Engine::JsonValue Write(const std::shared_ptr<E>& value, const Engine::FieldWriteContext& context) {
        return value ? Engine::FieldCodec<E>::Write(*value, context) : Engine::JsonValue(nullptr);
    }
    static void Copy(std::shared_ptr<E>& target, const std::shared_ptr<E>& source, const Engine::FieldCopyContext& context) {
        if (!source) {
            target.reset();
            return;
        }
        auto made = std::make_shared<E>();
        Engine::FieldCodec<E>::Copy(*made, *source, context);
        target = std::move(made);
    }
    static void Visit(const std::shared_ptr<E>& value, const Engine::ReferenceVisitor& visit) {
        if (value) Engine::FieldCodec<E>::Visit(*value, visit);
    }
};

// The first entry of the list whose key member equals key; none when there is none.
template <class E>
std::shared_ptr<E> FindFirstEntry(const std::vector<std::shared_ptr<E>>& list, int32_t E::*keyMember, int32_t key) {
    for (const auto& entry : list) {
        if (entry && (*entry).*keyMember == key) return entry;
    }
    return nullptr;
}

// The keyed write of the progress records: at the first entry with the key, the value is
// replaced (none is given back when it did not change); without such an entry a new one
// is appended (also for the value 0), stamped with stamp when the entry has a stamp member.
// Gives the entry to save and publish.
template <class E>
std::shared_ptr<E> WriteEntry(std::vector<std::shared_ptr<E>>& list, int32_t E::*keyMember, int64_t E::*valueMember,
                              int64_t E::*stampMember, int32_t key, int64_t value, int64_t stamp) {
    if (auto entry = FindFirstEntry(list, keyMember, key)) {
        const int64_t old = (*entry).*valueMember;
        (*entry).*valueMember = value;
        if (value == old) return nullptr;
        return entry;
    }
    auto entry = std::make_shared<E>();
    (*entry).*keyMember = key;
    (*entry).*valueMember = value;
    if (stampMember) (*entry).*stampMember = stamp;
    list.push_back(entry);
    return entry;
}

}  // namespace OrvantaGames::Core::detail

// Gives Engine::FieldCodec for std::shared_ptr<Type>; write at global namespace scope, after
// Type is complete and before any field of that type is described.
#define ORVANTA_SHARED_ENTRY_CODEC(Type) \
    template <>                          \
    struct Engine::FieldCodec<std::shared_ptr<Type>> : ::OrvantaGames::Core::detail::SharedEntryCodec<Type> {};
