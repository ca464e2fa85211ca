#include "Services/AppStoreLookup/AppStoreKnownError.hpp"

namespace zova {
namespace {

constexpr const char* prefix = "[AppStoreErrorService Error]";
constexpr const char* alsoSystemError = "\nAlso, the following system level error was returned: ";

std::string retrievalMessage(const std::optional<foundation::Error>& error) {
    if (!error) return " Error retrieving App Store data as an error was returned.";
    return std::string(" Error retrieving App Store data as an error was returned") + alsoSystemError +
           AppStoreKnownError::printed(*error);
}

std::string fixedMessage(AppStoreKnownError::Kind kind) {
    using Kind = AppStoreKnownError::Kind;
    switch (kind) {
        case Kind::appStoreAppIDFailure:
            return " Error retrieving trackId as the JSON does not contain a `trackId` key.";
        case Kind::appStoreDataRetrievalEmptyResults:
            return " Error retrieving App Store data as the JSON results were empty. Is your app available "
                   "in "
                   "the US? If not, change the `countryCode` variable to fix this error.";
        case Kind::appStoreOSVersionUnsupported:
            return " The version of iOS on the device is lower than that of the one required by the app "
                   "version update.";
        case Kind::appStoreVersionArrayFailure:
            return " Error retrieving App Store verson number as the JSON does not contain a `version` key.";
        case Kind::currentVersionReleaseDate:
            return " The `currentVersionReleaseDate` key is missing in the JSON payload.";
        case Kind::malformedURL:
            return " One of the iTunes URLs used in AppStoreService is malformed.";
        case Kind::missingBundleID:
            return " Please make sure that you have set a `Bundle Identifier` in your project.";
        case Kind::recentlyPrompted:
            return " AppStoreService will not present an update alert if it performed one too recently. If "
                   "you "
                   "would like to present an alert every time AppStoreService is called, please consider "
                   "setting the `.immediately`";
        default:
            return {};
    }
}

}  // namespace

AppStoreKnownError AppStoreKnownError::retrievalFailure(std::optional<foundation::Error> error) {
    auto made = plain(Kind::appStoreDataRetrievalFailure);
    made.underlyingError = std::move(error);
    return made;
}

AppStoreKnownError AppStoreKnownError::parsingFailure(foundation::Error error) {
    auto made = plain(Kind::appStoreJSONParsingFailure);
    made.underlyingError = std::move(error);
    return made;
}

AppStoreKnownError AppStoreKnownError::tooSoon(std::int64_t daysSinceRelease, std::int64_t releasedForDays) {
    auto made = plain(Kind::releasedTooSoon);
    made.daysSinceRelease = daysSinceRelease;
    made.releasedForDays = releasedForDays;
    return made;
}

AppStoreKnownError AppStoreKnownError::skipVersion(std::string installedVersion,
                                                   std::string appStoreVersion) {
    auto made = plain(Kind::skipVersionUpdate);
    made.installedVersion = std::move(installedVersion);
    made.appStoreVersion = std::move(appStoreVersion);
    return made;
}

std::string AppStoreKnownError::printed(const foundation::Error& error) {
    return "Error Domain=" + error.domain + " Code=" + std::to_string(error.code) + " \"" +
           error.localizedDescription + "\"";
}

std::string AppStoreKnownError::localizedDescription() const {
    switch (kind) {
        case Kind::noUpdateAvailable:
            return "[AppStoreErrorService Error] No new update available.";
        case Kind::appStoreDataRetrievalFailure:
            return prefix + retrievalMessage(underlyingError);
        case Kind::appStoreJSONParsingFailure:
            return std::string(prefix) + " Error parsing App Store JSON data." + alsoSystemError +
                   (underlyingError ? printed(*underlyingError) : std::string());
        case Kind::releasedTooSoon:
            return std::string(prefix) + " The app has been released for " +
                   std::to_string(daysSinceRelease) +
                   " days, but AppStoreService cannot prompt the user until " +
                   std::to_string(releasedForDays) + " days have passed.";
        case Kind::skipVersionUpdate:
            return std::string(prefix) +
                   " The user has opted to skip updating their current version of the app (" +
                   installedVersion + ") to the current App Store version (" + appStoreVersion + ").";
        default:
            return prefix + fixedMessage(kind);
    }
}

}  // namespace zova
