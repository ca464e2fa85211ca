#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zova {

// The three kinds of local notice; the raw values are the base identifiers of their requests.
enum class NotificationsPurpose { reminders, affirmations, newContent };

std::string_view rawValue(NotificationsPurpose purpose);
// Only an exact base identifier names a purpose.
std::optional<NotificationsPurpose> purposeNamed(std::string_view rawValue);
// The base identifier alone for a batch of one notice, else the base, "_" and the index.
std::string requestIdentifier(NotificationsPurpose purpose, std::size_t index, std::size_t batchSize);
// The 65 identifiers removed for a purpose: the base, then base "_0" to base "_63".
std::vector<std::string> removalIdentifiers(NotificationsPurpose purpose);
// The name a tap is recorded under: the purpose's base identifier when the identifier up to
// its first "_" is one, else "Remote Notification".
std::string tapName(std::string_view requestIdentifier);

}  // namespace zova
