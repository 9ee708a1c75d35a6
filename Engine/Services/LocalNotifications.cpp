/*
 * Keeps at most one scheduled notification per id and logs each call with its frame, even when the
 * call removes nothing.
 */
#include "Engine/Services/LocalNotifications.h"

namespace Engine::Services {

namespace {
int32_t Frame() { return detail::Runtime::Current().frameCount; }
}  // namespace

void LocalNotifications::Schedule(const LocalNotification& notification) {
    _calls.push_back({CallKind::Schedule, notification.id, Frame()});
    // The old entry goes first, so scheduling an id again moves it to the end of the list.
    std::erase_if(_scheduled, [&](const LocalNotification& n) { return n.id == notification.id; });
    _scheduled.push_back(notification);
}

void LocalNotifications::Cancel(int32_t id) {
    _calls.push_back({CallKind::Cancel, id, Frame()});
    std::erase_if(_scheduled, [id](const LocalNotification& n) { return n.id == id; });
}

void LocalNotifications::CancelAll() {
    _calls.push_back({CallKind::CancelAll, 0, Frame()});
    _scheduled.clear();
}

}  // namespace Engine::Services
