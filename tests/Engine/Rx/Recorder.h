#pragma once

#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Rx/Observable.h"

namespace RxTest {

using Events = std::vector<std::string>;

template <class T>
std::string Format(const T& value) {
    if constexpr (std::is_same_v<T, Engine::Rx::Unit>) {
        return "()";
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

// The message of a failure.
inline std::string Message(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

// Records every event of the streams it subscribes to as text: a value, "C" for completion,
// "E:<message>" for a failure.
class Recorder {
public:
    template <class T>
    Engine::Disposable Record(const Engine::Rx::Observable<T>& stream) {
        return stream.Subscribe([this](const T& value) { events.push_back(Format(value)); },
                                [this](std::exception_ptr error) { events.push_back("E:" + Message(error)); },
                                [this] { events.push_back("C"); });
    }

    void Note(std::string text) { events.push_back(std::move(text)); }

    Events events;
};

}  // namespace RxTest
