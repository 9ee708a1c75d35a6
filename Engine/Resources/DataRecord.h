#pragma once

#include "Engine/Core/Object.h"

namespace Engine {

// Base of designer-made records loaded by resource path: a file
//     {"type": "Namespace.Type", "fields": {...}}
// under Resources/ makes one instance of the registered type and reads "fields" through its
// field table. A record type declares ENGINE_TYPE_NAME, DescribeFields and is registered with
// ENGINE_REGISTER_TYPE. The loaded record is named after its file and owned by the engine;
// code holds it through Ref<T>.
class DataRecord : public Object {
protected:
    DataRecord() = default;
};

}  // namespace Engine
