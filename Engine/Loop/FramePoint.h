#pragma once

#include <cstdint>

#include "Engine/Core/EnumTraits.h"

namespace Engine {

// The points of one frame at which waiting task continuations resume, in frame order.
//  EarlyUpdate        after input sampling and the completion of pending scene loads
//  PreUpdate          before the update point
//  Update             the default point of yields, delays and polls; before component Updates
//  PreLateUpdate      after component Updates, before LateUpdate callbacks
//  PostLateUpdate     after LateUpdate callbacks, before rendering
//  LastPostLateUpdate after rendering
//  EndOfFrame         last; deferred destructions run right after it
enum class FramePoint : int32_t {
    EarlyUpdate = 0,
    PreUpdate = 1,
    Update = 2,
    PreLateUpdate = 3,
    PostLateUpdate = 4,
    LastPostLateUpdate = 5,
    EndOfFrame = 6,
};

inline constexpr int FramePointCount = 7;

}  // namespace Engine

ENGINE_ENUM_TRAITS(Engine::FramePoint, EarlyUpdate, PreUpdate, Update, PreLateUpdate, PostLateUpdate,
                   LastPostLateUpdate, EndOfFrame)
