#pragma once

namespace OrvantaGames::Core {

// The marker of messages published on the global message stream.
class IMessage {
public:
    virtual ~IMessage() = default;

protected:
    IMessage() = default;
    IMessage(const IMessage&) = default;
    IMessage& operator=(const IMessage&) = default;
};

}  // namespace OrvantaGames::Core
