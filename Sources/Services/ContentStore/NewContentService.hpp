#pragma once

#include <memory>
#include <string_view>

#include "Core/Locator/LocatorEntry.hpp"

namespace zova {

class UserSettings;

// The moment from which content counts as new on this installation: the first time anyone
// asks, kept under "firstOnlineTimestampSinceV1_1_83" (seconds since 1970) from then on.
class NewContentService {
public:
    explicit NewContentService(std::shared_ptr<UserSettings> settings);

    double firstOnlineTimestamp() const;

private:
    std::shared_ptr<UserSettings> settings_;
};

template <>
struct LocatorEntry<NewContentService> {
    static constexpr std::string_view name = "NewContentService";
};

}  // namespace zova
