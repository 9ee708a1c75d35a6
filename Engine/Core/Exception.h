/*
 * Defines the exception hierarchy, rooted in std::exception so that generic handlers can catch it
 * as well. Each type made by the macro starts with its own default text or a text given by the
 * thrower, and passes it up the constructors to the one string held in the base.
 */
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace Engine {

// Base of every failure the engine and the system raise; carries its message text.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : _message(std::move(message)) {}
    // The pointer refers to the stored string and is valid only while this exception object lives.
    const char* what() const noexcept override { return _message.c_str(); }
    const std::string& Message() const noexcept { return _message; }

private:
    std::string _message;
};

// Base must be declared earlier and be constructible from a string. DefaultText replaces the
// base's default rather than adding to it.
#define ENGINE_DECLARE_EXCEPTION(Name, Base, DefaultText)                    \
    class Name : public Base {                                               \
    public:                                                                  \
        Name() : Base(DefaultText) {}                                        \
        explicit Name(std::string message) : Base(std::move(message)) {}     \
    };

// Where one type derives from another, as ArgumentNullException does from ArgumentException, a
// handler for the derived type must come first, or the base handler takes it.
ENGINE_DECLARE_EXCEPTION(InvalidOperationException, Exception, "Operation is not valid due to the current state of the object.")
ENGINE_DECLARE_EXCEPTION(ArgumentException, Exception, "Value does not fall within the expected range.")
ENGINE_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException, "Value cannot be null.")
ENGINE_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException, "Specified argument was out of the range of valid values.")
ENGINE_DECLARE_EXCEPTION(NullReferenceException, Exception, "Object reference not set to an instance of an object.")
ENGINE_DECLARE_EXCEPTION(KeyNotFoundException, Exception, "The given key was not present in the dictionary.")
ENGINE_DECLARE_EXCEPTION(FormatException, Exception, "Input string was not in a correct format.")
ENGINE_DECLARE_EXCEPTION(TimeoutException, Exception, "The operation has timed out.")
ENGINE_DECLARE_EXCEPTION(NotSupportedException, Exception, "Specified method is not supported.")
ENGINE_DECLARE_EXCEPTION(ObjectDisposedException, InvalidOperationException, "Cannot access a disposed object.")
ENGINE_DECLARE_EXCEPTION(IOException, Exception, "I/O error occurred.")

}  // namespace Engine
