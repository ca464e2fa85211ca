/*
 * Turns a request for one of the lists into a single call of the network client. The public
 * methods hold no logic of their own: they pair a path with its size limit and hand both to one
 * private template, which builds the URL and awaits the client. The overloads without a language
 * are plain functions, not coroutines, so they read the app language at the moment of the call.
 */
#include "Services/ContentAPI/Client/StrapiFetcher.hpp"

#include "Core/Settings/AppConfiguration.hpp"
#include "Services/ContentAPI/Client/StrapiURL.hpp"

namespace zova {

template <class T>
StrapiFetcher::ListTask<T> StrapiFetcher::fetchList(std::string_view path,
                                                    const ContentAPISettings::ListLimit& limit,
                                                    Language language) {
    // `path` is a view and `limit` a reference, and the coroutine reads both after this
    // suspension, so the arguments must outlive the task. The callers below pass named constants.
    co_await hop();
    auto url = StrapiURL::make(path, language);
    const auto maximumBytes = ContentAPISettings::maximumBytes(limit);
    // The local copy keeps the client alive until the request ends, whatever happens to the
    // fetcher in the meantime.
    auto client = client_;
    co_return co_await client->fetch<std::vector<T>>(std::move(url), maximumBytes);
}

StrapiFetcher::ListTask<AppDomain::Card> StrapiFetcher::fetchCards(Language language) {
    return fetchList<AppDomain::Card>(StrapiURL::cardsPath, ContentAPISettings::kCardsLimit, language);
}
StrapiFetcher::ListTask<AppDomain::DailySession> StrapiFetcher::fetchDailyPractices(Language language) {
    return fetchList<AppDomain::DailySession>(StrapiURL::dailyPracticesPath,
                                              ContentAPISettings::kDailyPracticesLimit, language);
}
StrapiFetcher::ListTask<AppDomain::Page> StrapiFetcher::fetchPages(Language language) {
    return fetchList<AppDomain::Page>(StrapiURL::pagesPath, ContentAPISettings::kPagesLimit, language);
}
StrapiFetcher::ListTask<AppDomain::Person> StrapiFetcher::fetchPeople(Language language) {
    return fetchList<AppDomain::Person>(StrapiURL::peoplePath, ContentAPISettings::kPeopleLimit, language);
}

StrapiFetcher::ListTask<AppDomain::Card> StrapiFetcher::fetchCards() {
    return fetchCards(AppConfiguration::currentLanguage());
}
StrapiFetcher::ListTask<AppDomain::DailySession> StrapiFetcher::fetchDailyPractices() {
    return fetchDailyPractices(AppConfiguration::currentLanguage());
}
StrapiFetcher::ListTask<AppDomain::Page> StrapiFetcher::fetchPages() {
    return fetchPages(AppConfiguration::currentLanguage());
}
StrapiFetcher::ListTask<AppDomain::Person> StrapiFetcher::fetchPeople() {
    return fetchPeople(AppConfiguration::currentLanguage());
}

}  // namespace zova
