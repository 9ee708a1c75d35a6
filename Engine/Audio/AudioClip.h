#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine {

// A sound asset: a name and a length in seconds. The engine plays no samples; a clip's
// length decides how long a source that plays it counts as playing. As a resource it is a
// record {"type": "Engine.AudioClip", "fields": {"length": SECONDS}}.
class AudioClip : public Object {
public:
    static constexpr std::string_view TypeFullName = "Engine.AudioClip";
    std::string_view GetTypeName() const override { return TypeFullName; }

    AudioClip() = default;

    static void DescribeFields(FieldTable<AudioClip>& t) { t.Field("length", &AudioClip::length); }

    // Makes a clip owned by the running engine (it lives until the engine ends).
    static Ref<AudioClip> Create(std::string name, float lengthSeconds);

    float Length() const noexcept { return length < 0.0f ? 0.0f : length; }

    // Seconds; negative lengths read as 0. Set by the resources loader from "length".
    float length = 0.0f;
};

}  // namespace Engine
