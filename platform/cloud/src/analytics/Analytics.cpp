/*
 * Keeps the analytics user ID in the standard user defaults; setting nothing or an empty string
 * removes the key, so readers never see an empty ID.
 */
#include "cloud/Analytics.hpp"

#include "foundation/UserDefaults.hpp"

namespace cloud {

void Analytics::setUserID(const std::optional<std::string>& userID) {
    auto defaults = foundation::UserDefaults::standard();
    if (userID && !userID->empty())
        defaults->set(kUserIDKey, *userID);
    else
        defaults->removeObject(kUserIDKey);
}

std::optional<std::string> Analytics::userID() {
    return foundation::UserDefaults::standard()->string(kUserIDKey);
}

}  // namespace cloud
