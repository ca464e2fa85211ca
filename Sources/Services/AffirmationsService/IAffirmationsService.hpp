#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"

namespace zova {

// The texts of affirmation reminders.
class IAffirmationsService {
public:
    virtual ~IAffirmationsService() = default;
    // Exactly `count` texts in delivery order, drawn day by day `perDay` at a time; nothing when
    // `perDay` or `count` is below 1, or when no text is translated.
    virtual std::vector<std::string> affirmations(std::int64_t perDay, std::int64_t count) = 0;
    virtual std::vector<std::string> generalAffirmations() const = 0;
    virtual std::vector<std::string> alcoholAffirmations() const = 0;
    virtual std::vector<std::string> smokingAffirmations() const = 0;
};

template <>
struct LocatorEntry<IAffirmationsService> {
    static constexpr std::string_view name = "IAffirmationsService";
};

}  // namespace zova
