#pragma once

#include <filesystem>

#include "NotificationStore.hpp"

namespace notifications {

// The centre's own copies of its requests' attachment files: "<store folder>/Attachments".
// `adopt` moves a request's files there (and removes the temporary folder each came from when it
// is left empty); `sweep` deletes the copies no pending or delivered notice refers to any more.
void adoptAttachments(const std::filesystem::path& storeFolder, UNNotificationRequest& request);
void sweepAttachments(const std::filesystem::path& storeFolder, const StoreContents& contents);

}  // namespace notifications
