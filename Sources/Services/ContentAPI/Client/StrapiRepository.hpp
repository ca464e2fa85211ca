#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Services/ContentAPI/Client/FetchPolicy.hpp"
#include "Services/ContentAPI/Client/FetchResult.hpp"
#include "Services/ContentAPI/Client/StrapiBundle.hpp"
#include "Services/ContentAPI/Client/StrapiCache.hpp"
#include "Services/ContentAPI/Client/StrapiFetcher.hpp"
#include "foundation/Actor.hpp"
#include "foundation/JSONEncoder.hpp"

namespace zova {

// The one entry to the catalogue: each list by a fetch policy over the server, the cache file
// and the shipped copy. Every fresh server list is written to the cache; `isNewData` tells
// whether it differs from what was stored. Made for one catalogue load; its four operations may
// run at once. Each operation runs in the app language current when it starts (the request's
// locale, the cache folder and the shipped copy always agree), and each repository carries a
// generation number, later repositories larger, so an older load never overwrites the cache
// files a newer one wrote.
class StrapiRepository final : public foundation::Actor {
public:
    template <class T>
    using ListResult = foundation::Task<std::expected<FetchResult<std::vector<T>>, foundation::Error>>;

    StrapiRepository();

    std::uint64_t generation() const { return generation_; }

    ListResult<AppDomain::Person> fetchPeople(std::string fileName, std::string bundleName,
                                              FetchPolicy policy);
    ListResult<AppDomain::Card> fetchCards(std::string fileName, std::string bundleName, FetchPolicy policy);
    ListResult<AppDomain::DailySession> fetchDailyPractices(std::string fileName, std::string bundleName,
                                                            FetchPolicy policy);
    ListResult<AppDomain::Page> fetchPages(std::string fileName, std::string bundleName, FetchPolicy policy);

private:
    template <class T>
    using ServerCall = StrapiFetcher::ListTask<T> (StrapiFetcher::*)(Language);

    template <class T>
    ListResult<T> fetch(std::string fileName, std::string bundleName, FetchPolicy policy, ServerCall<T> call);
    // The server step (with `timeLimit` when given) and, when it fails, the fallbacks.
    template <class T>
    ListResult<T> fetchFromServer(std::string fileName, std::string bundleName,
                                  std::optional<foundation::Duration> timeLimit, Language language,
                                  ServerCall<T> call);
    template <class T>
    foundation::Task<std::expected<std::vector<T>, foundation::Error>> request(
        std::optional<foundation::Duration> timeLimit, Language language, ServerCall<T> call);

    std::shared_ptr<StrapiFetcher> fetcher_;
    std::shared_ptr<StrapiCache> cache_;
    StrapiBundle bundle_;
    std::optional<foundation::JSONEncoder> encoder_;
    std::uint64_t generation_;
};

}  // namespace zova
