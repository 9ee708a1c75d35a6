#pragma once

#include <cstdint>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Runtime.h"

namespace Engine::Services {

enum class NetworkReachability : int32_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// The simulated network of one engine: the host sets how the internet is reached
// (by default through the local network); every query is counted.
class NetworkService : public detail::RuntimeService {
public:
    NetworkReachability InternetReachability() noexcept {
        ++_queries;
        return _reachability;
    }
    void SetInternetReachability(NetworkReachability value) noexcept { _reachability = value; }
    int32_t QueryCount() const noexcept { return _queries; }

private:
    NetworkReachability _reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int32_t _queries = 0;
};

// The network of the running engine.
inline NetworkService& Network() { return detail::Runtime::Current().Service<NetworkService>(); }

}  // namespace Engine::Services

ENGINE_ENUM_TRAITS(Engine::Services::NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork,
                   ReachableViaLocalAreaNetwork)
