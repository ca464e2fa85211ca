#pragma once

#include <functional>

namespace zova {

// The alerts that guard sign-out and account deletion, shown over the top-most screen. The
// chosen answer runs on the next turn of the main queue; nothing shows without a key window.
void presentSignOutConfirmation(std::function<void()> confirmed, std::function<void()> cancelled);
// Deletion's cancel action is the preferred one.
void presentDeletionConfirmation(std::function<void()> confirmed, std::function<void()> cancelled);

}  // namespace zova
