#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "foundation/Error.hpp"

namespace zova {

// Every way the App Store check can end without an update to offer, with its message.
struct AppStoreKnownError {
    enum class Kind {
        appStoreDataRetrievalFailure,
        appStoreJSONParsingFailure,
        releasedTooSoon,
        skipVersionUpdate,
        appStoreAppIDFailure,
        appStoreDataRetrievalEmptyResults,
        appStoreOSVersionUnsupported,
        appStoreVersionArrayFailure,
        currentVersionReleaseDate,
        malformedURL,
        missingBundleID,
        noUpdateAvailable,
        recentlyPrompted,
    };

    Kind kind = Kind::noUpdateAvailable;
    // appStoreDataRetrievalFailure (optional) and appStoreJSONParsingFailure.
    std::optional<foundation::Error> underlyingError;
    // releasedTooSoon.
    std::int64_t daysSinceRelease = 0;
    std::int64_t releasedForDays = 0;
    // skipVersionUpdate.
    std::string installedVersion;
    std::string appStoreVersion;

    static AppStoreKnownError retrievalFailure(std::optional<foundation::Error> error);
    static AppStoreKnownError parsingFailure(foundation::Error error);
    static AppStoreKnownError tooSoon(std::int64_t daysSinceRelease, std::int64_t releasedForDays);
    static AppStoreKnownError skipVersion(std::string installedVersion, std::string appStoreVersion);
    static AppStoreKnownError plain(Kind kind) {
        AppStoreKnownError error;
        error.kind = kind;
        return error;
    }

    // "[AppStoreErrorService Error]" and the case's message ("No new update available." has
    // the prefix inside its one literal).
    std::string localizedDescription() const;
    // How an underlying error is printed inside a message.
    static std::string printed(const foundation::Error& error);

    friend bool operator==(const AppStoreKnownError&, const AppStoreKnownError&) = default;
};

}  // namespace zova
