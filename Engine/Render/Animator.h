#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Serialization/FieldTable.h"

namespace Engine {

// The state holder of a designer-made animation graph: named bool parameters that the
// graph's transitions read, and the state the graph is in. Content draws the animation;
// this component keeps what code sets and asks. A parameter never set reads false.
class Animator final : public BuiltinBehaviour {
    ENGINE_TYPE_NAME("Engine.Animator")
public:
    // Field a template sets: "defaultState", the state the graph starts in.
    static void DescribeFields(FieldTable<Animator>& t) { t.Field("defaultState", &Animator::_currentState); }

    void SetBool(std::string_view name, bool value) { _bools[std::string(name)] = value; }
    bool GetBool(std::string_view name) const {
        auto it = _bools.find(name);
        return it != _bools.end() && it->second;
    }

    // Jumps to the named state at once, whatever the parameters say.
    void Play(std::string_view stateName) { _currentState = std::string(stateName); }
    const std::string& CurrentStateName() const noexcept { return _currentState; }

private:
    std::string _currentState;
    std::map<std::string, bool, std::less<>> _bools;
};

}  // namespace Engine
