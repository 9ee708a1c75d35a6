#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Runtime.h"
#include "Engine/Serialization/FieldContext.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Serialization/Json.h"

namespace Testing {

// A designer record owned by the running engine, its fields read from JSON text as a
// record file would give them.
template <class T>
Engine::Ref<T> MakeRecord(std::string_view fieldsJson = "{}") {
    auto record = std::make_unique<T>();
    Engine::FieldReadContext context;
    Engine::FieldTable<T>::Instance().ReadObject(*record, Engine::Json::Parse(fieldsJson), context);
    return Engine::Ref<T>(static_cast<T*>(Engine::detail::Runtime::Current().AdoptAsset(std::move(record))));
}

}  // namespace Testing
