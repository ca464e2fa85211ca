/*
 * Gets the image address from a cloud function, has the image downloaded and only then stores the
 * address, time and language in the shared settings. The cached lookup reads those three back and
 * answers only while all of them still fit. The callbacks hold the service weakly, so once it is
 * destroyed a pending fetch ends without calling its completion.
 */
#include "Services/InstaService/InstaService.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "foundation/Date.hpp"

namespace zova {

std::shared_ptr<InstaService> InstaService::make(Dependencies dependencies) {
    return std::make_shared<InstaService>(std::move(dependencies));
}

std::string InstaService::languageCode(Language language) { return std::string(rawValue(language)); }

foundation::Error InstaService::failure() {
    return {errorDomain, errorCode, localized("errors_errorInstaPostFailedToDownload"), {}};
}

std::optional<foundation::URL> InstaService::cachedPostURL() const {
    const auto& settings = dependencies_.settings;
    const auto fetched = settings->quoteOfTheDayImageLastFetchDate();
    const auto language = settings->quoteOfTheDayImageLanguage();
    if (!fetched || !language) return std::nullopt;
    // Good for an hour; at the hour itself it has already gone.
    if (!(fetched->addingTimeInterval(validity) > foundation::Date::now())) return std::nullopt;
    // An address fetched under "en" is refused once the current language gives "de", even within
    // the hour.
    if (*language != languageCode(dependencies_.currentLanguage())) return std::nullopt;
    const auto path = settings->quoteOfTheDayImageURLPath();
    if (!path) return std::nullopt;
    auto url = foundation::URL::make(*path);
    // A text can parse as a URL and still have no scheme, as "images/a.png" would; such an address
    // is refused.
    if (!url || url->scheme().empty()) return std::nullopt;
    return url;
}

void InstaService::fetchPost(Completion completion) {
    // Needs the service to be owned by a shared_ptr, as `make` arranges; otherwise the weak
    // pointer is empty and the answer is dropped.
    std::weak_ptr<InstaService> weak = weak_from_this();
    dependencies_.callFunction([weak, completion = std::move(completion)](
                                   std::expected<std::optional<std::string>, foundation::Error> answer) {
        auto self = weak.lock();
        if (!self) return;
        // The call's own error goes through unchanged, while a missing or unusable address and a
        // failed download are reported as failure().
        if (!answer) return completion(std::unexpected(answer.error()));
        auto url = *answer ? foundation::URL::make(**answer) : std::nullopt;
        if (!url || url->scheme().empty()) return completion(std::unexpected(failure()));
        self->dependencies_.downloadImage(*url, [weak, url = *url, completion](bool downloaded) {
            auto self = weak.lock();
            if (!self) return;
            if (!downloaded) return completion(std::unexpected(failure()));
            // Comes after the download succeeds, so a failed one leaves the previously remembered
            // values untouched.
            self->remember(url);
            completion(InstaPost{url, ""});
        });
    });
}

void InstaService::remember(const foundation::URL& url) const {
    const auto& settings = dependencies_.settings;
    settings->set(foundation::PropertyList(url.absoluteString()), UserSettingsKey::quoteOfTheDayImageURLPath,
                  UserSettings::Suite::shared);
    // The hour of validity counts from here, after the download, and not from the moment the
    // address was requested.
    settings->set(foundation::PropertyList(foundation::Date::now()),
                  UserSettingsKey::quoteOfTheDayImageLastFetchDate, UserSettings::Suite::shared);
    settings->set(foundation::PropertyList(languageCode(dependencies_.currentLanguage())),
                  UserSettingsKey::quoteOfTheDayImageLanguage, UserSettings::Suite::shared);
}

}  // namespace zova
