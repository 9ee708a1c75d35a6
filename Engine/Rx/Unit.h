#pragma once

namespace Engine::Rx {

// The value of a stream that carries no data: every Unit equals every other.
struct Unit {
    friend constexpr bool operator==(Unit, Unit) noexcept { return true; }
};

}  // namespace Engine::Rx
