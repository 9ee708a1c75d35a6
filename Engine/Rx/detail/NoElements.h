#pragma once

#include <exception>

#include "Engine/Core/Exception.h"

namespace Engine::Rx::detail {

// The failure of an operator that needs a value from a stream that completed without one.
inline std::exception_ptr NoElementsError() {
    return std::make_exception_ptr(InvalidOperationException("Sequence contains no elements."));
}

}  // namespace Engine::Rx::detail
