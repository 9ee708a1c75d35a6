/*
 * Keeps the number of collection requests in a service of the running runtime; without a runtime a
 * request is dropped and the count reads 0.
 */
#include "Engine/Resources/GC.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {
struct Collections final : detail::RuntimeService {
    int32_t count = 0;
};
}  // namespace

void GC::Collect() {
    if (auto* runtime = detail::Runtime::TryCurrent()) ++runtime->Service<Collections>().count;
}

int32_t GC::CollectionCount() {
    auto* runtime = detail::Runtime::TryCurrent();
    return runtime ? runtime->Service<Collections>().count : 0;
}

}  // namespace Engine
