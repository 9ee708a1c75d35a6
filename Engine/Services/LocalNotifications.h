#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Runtime.h"

namespace Engine::Services {

struct LocalNotification {
    int32_t id = 0;
    std::string title;
    std::string body;
    int64_t fireTimeUnixMilliseconds = 0;
};

// The simulated local-notification centre of one engine: keeps the scheduled notifications
// (nothing is ever delivered) and records every call.
class LocalNotifications : public detail::RuntimeService {
public:
    enum class CallKind : int32_t { Schedule = 0, Cancel = 1, CancelAll = 2 };
    struct Call {
        CallKind kind;
        int32_t id;  // the notification's id; 0 for CancelAll
        int32_t frame;
    };

    // Schedules a notification; one with the same id is replaced.
    void Schedule(const LocalNotification& notification);
    void Cancel(int32_t id);
    void CancelAll();

    // Scheduled notifications in the order they were scheduled.
    const std::vector<LocalNotification>& Scheduled() const noexcept { return _scheduled; }
    const std::vector<Call>& Calls() const noexcept { return _calls; }

private:
    std::vector<LocalNotification> _scheduled;
    std::vector<Call> _calls;
};

// The notification centre of the running engine.
inline LocalNotifications& Notifications() { return detail::Runtime::Current().Service<LocalNotifications>(); }

}  // namespace Engine::Services
