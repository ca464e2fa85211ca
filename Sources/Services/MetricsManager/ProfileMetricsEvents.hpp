#pragma once

namespace zova {

// The analytics events the profile tab and the account screen send straight to the analytics
// service (outside the metrics manager's own event list).
struct ProfileMetricsEvents {
    static constexpr const char* calendarShown = "calendar_shown";
    static constexpr const char* accountShown = "account_shown";
    static constexpr const char* sharingShown = "sharing_shown";
    static constexpr const char* writeUs = "profile_write_us";
    static constexpr const char* accountChangeTap = "account_change_tap";
    static constexpr const char* accountDeleteTap = "account_delete_tap";
    static constexpr const char* signOut = "signup_signout";
    static constexpr const char* signOutCompleted = "signup_signout_completed";
    static constexpr const char* deleteAccount = "signup_delete";
    static constexpr const char* deleteCompleted = "signup_delete_completed";
};

}  // namespace zova
