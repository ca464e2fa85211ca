#pragma once

#include <chrono>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Error.hpp"

namespace tips {

// The app's tip store, configured once at launch: how often a tip that was never shown may
// appear after the last tip shown, and the file that keeps what each tip went through (how
// often it was shown, when, and whether it was done with). Tips are known by their identifier.
// Until the store is configured no tip may show. Main thread only.
class Tips {
public:
    static constexpr const char* errorDomain = "TipsErrorDomain";
    enum ErrorCode : long { datastoreAlreadyConfigured = 1, datastoreNotWritable = 2 };

    enum class DisplayFrequency { immediate, hourly, daily, weekly, monthly };
    static std::chrono::seconds interval(DisplayFrequency frequency);

    struct DatastoreLocation {
        std::filesystem::path file;
        // "Tips/tips.plist" in the app's Application Support folder under the data root.
        static DatastoreLocation applicationDefault();
    };
    struct ConfigurationOptions {
        DisplayFrequency displayFrequency = DisplayFrequency::immediate;
        // No file: the application default.
        DatastoreLocation datastoreLocation{};
    };

    // Why a tip will not show again.
    enum class InvalidationReason { actionPerformed, displayCountExceeded, tipClosed };

    // Loads the store (an unreadable or foreign file reads as empty). A second call fails with
    // `datastoreAlreadyConfigured` and changes nothing.
    static std::expected<void, foundation::Error> configure(ConfigurationOptions options);
    static std::expected<void, foundation::Error> configure() { return configure(ConfigurationOptions{}); }
    static bool isConfigured();

    // Whether the tip may show now: the store is configured, the tip was not invalidated, it was
    // shown fewer than `maximumDisplayCount` times, and, for a tip never shown, the display
    // frequency has passed since the last tip shown.
    static bool shouldDisplay(std::string_view tipID, std::optional<int> maximumDisplayCount = std::nullopt);
    // The tip was shown now (once per presentation); written to the store at once.
    static void recordDisplay(std::string_view tipID);
    static void invalidate(std::string_view tipID, InvalidationReason reason);
    static int displayCount(std::string_view tipID);
    static std::optional<InvalidationReason> invalidationReason(std::string_view tipID);

    // Forgets the configuration and everything loaded, without touching the file (for tests).
    static void resetForTesting();
};

}  // namespace tips
