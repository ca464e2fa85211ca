#pragma once

#include <memory>

#include "Presentation/UserStories/12.Reminders/Controller/NotificationsInteraction.hpp"

namespace zova {

// What each notification-permission flow works with: the app's reminder service, the app's
// settings alert over the given screen (else the top-most one) and the system's notification
// settings page.
std::shared_ptr<NotificationsInteraction::Dependencies> makeNotificationsInteractionDependencies();

}  // namespace zova
