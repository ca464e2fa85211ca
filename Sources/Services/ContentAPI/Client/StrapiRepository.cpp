/*
 * Answers a list request by trying sources in the order its policy sets, and marks the result with
 * language and generation. The public methods pick the record type and the matching fetcher method
 * and pass both to one template, which reads the language once and hands it to every later step.
 * The server step compares a fresh list with the stored bytes, saves it, and turns to the cache
 * and then the shipped copy when it fails.
 */
#include "Services/ContentAPI/Client/StrapiRepository.hpp"

#include <atomic>
#include <cmath>

#include "Core/Settings/AppConfiguration.hpp"
#include "Services/ContentAPI/Client/ContentAPISettings.hpp"
#include "Services/ContentAPI/Domain/ContentDiagnostics.hpp"
#include "foundation/TaskRace.hpp"
#include "foundation/URLError.hpp"

namespace zova {
namespace {

// One counter serves the whole process, and the atomic increment gives two repositories made on
// different threads different numbers. The first one gets 1, the next 2.
std::uint64_t nextGeneration() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// Seconds as a time limit: nothing for no limit (infinite), zero for negative or not a number.
std::optional<foundation::Duration> timeLimit(double seconds) {
    // The order of the tests matters: negative infinity is caught here and gives zero, while
    // positive infinity reaches the next line and gives no limit. NaN needs its own test because
    // it compares false with everything.
    if (std::isnan(seconds) || seconds <= 0) return foundation::Duration::zero();
    if (std::isinf(seconds)) return std::nullopt;
    return foundation::seconds(seconds);
}

template <class T>
FetchResult<std::vector<T>> answer(std::vector<T> list, bool isNewData, Language language,
                                   std::uint64_t generation) {
    return FetchResult<std::vector<T>>{std::move(list), isNewData, language, generation};
}

}  // namespace

// The generation is taken at construction, so the order in which repositories are made decides
// which load counts as newer, not the order in which their requests start or finish.
StrapiRepository::StrapiRepository()
    : Actor("com.zovahome.strapiRepository"),
      fetcher_(std::make_shared<StrapiFetcher>(std::make_shared<NetworkClient>())),
      cache_(std::make_shared<StrapiCache>()),
      generation_(nextGeneration()) {}

template <class T>
StrapiRepository::ListResult<T> StrapiRepository::fetch(std::string fileName, std::string bundleName,
                                                        FetchPolicy policy, ServerCall<T> call) {
    co_await hop();
    // Read once, after the hop. If the user switches language while the load runs, the request,
    // the cache folder, the shipped copy and the result still agree.
    const Language language = AppConfiguration::currentLanguage();
    switch (policy.kind) {
        case FetchPolicy::Kind::serverFirst:
            co_return co_await fetchFromServer<T>(std::move(fileName), std::move(bundleName),
                                                  timeLimit(policy.timeout), language, call);
        case FetchPolicy::Kind::cacheFirst: {
            auto cache = cache_;
            // `fileName` is passed as a copy because the server step below needs it again when the
            // cache has nothing.
            auto cached = co_await cache->load<std::vector<T>>(fileName, language);
            // A cache hit ends the call here without a request, so a stored list is returned
            // however old it is.
            if (cached) co_return answer(std::move(*cached), false, language, generation_);
            co_return co_await fetchFromServer<T>(std::move(fileName), std::move(bundleName),
                                                  timeLimit(ContentAPISettings::loadTimeLimit()), language,
                                                  call);
        }
        // Leaves the switch for the shipped copy below; neither the server nor the cache is
        // touched.
        case FetchPolicy::Kind::bundleOnly:
            break;
    }
    if (auto shipped = bundle_.load<std::vector<T>>(bundleName, language)) {
        co_return answer(std::move(*shipped), false, language, generation_);
    }
    co_return std::unexpected(foundation::URLError::make(foundation::URLError::fileDoesNotExist));
}

template <class T>
foundation::Task<std::expected<std::vector<T>, foundation::Error>> StrapiRepository::request(
    std::optional<foundation::Duration> limit, Language language, ServerCall<T> call) {
    auto fetcher = fetcher_;
    // Calls the fetcher method the pointer selects; the local `fetcher` holds a reference to the
    // object while its task runs. Without a limit the task is awaited directly, whereas a limit of
    // zero still goes through the timeout.
    auto operation = ((*fetcher).*call)(language);
    if (!limit) co_return co_await std::move(operation);
    auto timedOut = foundation::URLError::make(foundation::URLError::timedOut);
    co_return co_await foundation::withTimeout<std::vector<T>>(*limit, std::move(operation),
                                                               std::move(timedOut));
}

template <class T>
StrapiRepository::ListResult<T> StrapiRepository::fetchFromServer(std::string fileName,
                                                                  std::string bundleName,
                                                                  std::optional<foundation::Duration> limit,
                                                                  Language language, ServerCall<T> call) {
    co_await hop();
    auto cache = cache_;
    std::optional<foundation::Error> failure;
    auto list = co_await request<T>(limit, language, call);
    if (list) {
        if (!encoder_) encoder_ = NetworkClient::makeEncoder();
        // The list is encoded again only to be compared byte for byte with the cache file, so this
        // encoder must write the same form as the cache's own. If the two differed, an unchanged
        // list would count as new.
        auto bytes = encoder_->encode(DataWrapper<std::vector<T>>{*list});
        if (bytes) {
            // The old bytes have to be read before the save, or the list would be compared with
            // itself. A missing or unreadable file counts as new data.
            auto stored = co_await cache->storedData(fileName, language);
            const bool isNewData = !stored || *stored != *bytes;
            // The save borrows the list by reference, so it is awaited before the list is moved
            // into the answer.
            co_await cache->save(*list, fileName, language, generation_);
            co_return answer(std::move(*list), isNewData, language, generation_);
        }
        // A list that arrived but can't be encoded is treated like a failed request: it is not
        // returned, and the fallbacks run.
        failure = bytes.error().error();
    } else {
        failure = std::move(list.error());
    }
    // The server step failed: the cache file, then the shipped copy, else that failure.
    ContentDiagnostics::warnServerFailure(*failure, fileName);
    auto cached = co_await cache->load<std::vector<T>>(fileName, language);
    if (cached) co_return answer(std::move(*cached), false, language, generation_);
    if (auto shipped = bundle_.load<std::vector<T>>(bundleName, language)) {
        co_return answer(std::move(*shipped), false, language, generation_);
    }
    // The caller gets the error of the server step, not one about the missing fallbacks.
    co_return std::unexpected(std::move(*failure));
}

StrapiRepository::ListResult<AppDomain::Person> StrapiRepository::fetchPeople(std::string fileName,
                                                                              std::string bundleName,
                                                                              FetchPolicy policy) {
    // `&StrapiFetcher::fetchPeople` names two overloads; the `ServerCall` parameter type selects
    // the one that takes a language.
    return fetch<AppDomain::Person>(std::move(fileName), std::move(bundleName), policy,
                                    &StrapiFetcher::fetchPeople);
}

StrapiRepository::ListResult<AppDomain::Card> StrapiRepository::fetchCards(std::string fileName,
                                                                           std::string bundleName,
                                                                           FetchPolicy policy) {
    return fetch<AppDomain::Card>(std::move(fileName), std::move(bundleName), policy,
                                  &StrapiFetcher::fetchCards);
}

StrapiRepository::ListResult<AppDomain::DailySession> StrapiRepository::fetchDailyPractices(
    std::string fileName, std::string bundleName, FetchPolicy policy) {
    return fetch<AppDomain::DailySession>(std::move(fileName), std::move(bundleName), policy,
                                          &StrapiFetcher::fetchDailyPractices);
}

StrapiRepository::ListResult<AppDomain::Page> StrapiRepository::fetchPages(std::string fileName,
                                                                           std::string bundleName,
                                                                           FetchPolicy policy) {
    return fetch<AppDomain::Page>(std::move(fileName), std::move(bundleName), policy,
                                  &StrapiFetcher::fetchPages);
}

}  // namespace zova
