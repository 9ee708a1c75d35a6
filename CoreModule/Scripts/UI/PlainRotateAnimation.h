#pragma once

#include <optional>

#include "CoreModule/Scripts/UI/PlainAnimationBase.h"
#include "Engine/Math/Quaternion.h"

namespace OrvantaGames::Brimwald {

// Turns its object by (x, y, z) Euler degrees about the object's own axes over the duration:
// from the world rotation at the play to that rotation times Quaternion::Euler(x, y, z),
// spherically interpolated at the current rate; the end sets the end rotation exactly.
class PlainRotateAnimation final : public PlainAnimationBase {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.PlainRotateAnimation")

public:
    PlainRotateAnimation() { _duration = 0.2f; }

    static void DescribeFields(Engine::FieldTable<PlainRotateAnimation>& t) {
        t.Inherit<PlainAnimationBase>();
        t.Field("x", &PlainRotateAnimation::x);
        t.Field("y", &PlainRotateAnimation::y);
        t.Field("z", &PlainRotateAnimation::z);
    }

    void SetAngles(float xDegrees, float yDegrees, float zDegrees) {
        x = xDegrees;
        y = yDegrees;
        z = zDegrees;
    }

protected:
    void OnPlayInternal() override;
    void OnUpdateInternal(float deltaTime) override;
    void OnFinishInternal() override;

private:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    std::optional<Engine::Quaternion> _startRotation;
    std::optional<Engine::Quaternion> _endRotation;
};

}  // namespace OrvantaGames::Brimwald
