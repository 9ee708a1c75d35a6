#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "Engine/Serialization/FieldTable.h"

namespace Engine {

// One key of an animation curve: a value at a time with the slopes on either side.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    static void DescribeFields(FieldTable<Keyframe>& t) {
        t.Field("time", &Keyframe::time);
        t.Field("value", &Keyframe::value);
        t.Field("inTangent", &Keyframe::inTangent);
        t.Field("outTangent", &Keyframe::outTangent);
    }
};

// A curve through keys kept in time order. Between two keys it is the cubic Hermite curve
// given by their values and by the first key's out-tangent and the second key's in-tangent
// (slopes in value per second); an infinite tangent on either side makes the segment a
// step that holds the first key's value. Before the first key and after the last the curve
// holds the end key's value. An empty curve evaluates to 0 everywhere. A plain value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Content gives a curve as {"keys": [{"time", "value", "inTangent", "outTangent"}...]}
    // in time order.
    static void DescribeFields(FieldTable<AnimationCurve>& t) { t.Field("keys", &AnimationCurve::_keys); }

    float Evaluate(float time) const;

    // Inserts a key at its place in time order and returns its index; a key at a time that
    // is already taken is refused (-1).
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(std::size_t index);
    std::size_t Length() const noexcept { return _keys.size(); }
    const std::vector<Keyframe>& Keys() const noexcept { return _keys; }
    // Replaces every key (sorted by time; of keys sharing a time the first is kept).
    void SetKeys(std::vector<Keyframe> keys);
    const Keyframe& operator[](std::size_t index) const { return _keys.at(index); }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
