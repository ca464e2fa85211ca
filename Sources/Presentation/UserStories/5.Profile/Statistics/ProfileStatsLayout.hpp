#pragma once

namespace zova {

// Marks the profile's statistics section and how many statistics it holds. The profile builds
// its sections by kind; this value only travels with the section's data.
struct ProfileStatsLayout {
    int numberOfItems = 0;
    friend bool operator==(const ProfileStatsLayout&, const ProfileStatsLayout&) = default;
};

}  // namespace zova
