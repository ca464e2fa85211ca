#pragma once

#include <expected>
#include <memory>
#include <vector>

#include "Core/Settings/Language.hpp"
#include "Services/ContentAPI/Client/ContentAPISettings.hpp"
#include "Services/ContentAPI/Client/NetworkClient.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/DailySession.hpp"
#include "Services/ContentAPI/Domain/Page.hpp"
#include "Services/ContentAPI/Domain/Person.hpp"
#include "foundation/Actor.hpp"

namespace zova {

// Reads the four lists of the content API. An actor that keeps nothing between calls; each call
// leaves the actor while its request runs, so the four requests are in flight together.
class StrapiFetcher final : public foundation::Actor {
public:
    template <class T>
    using ListTask = foundation::Task<std::expected<std::vector<T>, foundation::Error>>;

    explicit StrapiFetcher(std::shared_ptr<NetworkClient> client)
        : Actor("com.zovahome.strapiFetcher"), client_(std::move(client)) {}

    const std::shared_ptr<NetworkClient>& client() const { return client_; }

    // The lists in `language` (the repository passes the language its load started with), each
    // within its size limit (see ContentAPISettings).
    ListTask<AppDomain::Card> fetchCards(Language language);
    ListTask<AppDomain::DailySession> fetchDailyPractices(Language language);
    ListTask<AppDomain::Page> fetchPages(Language language);
    ListTask<AppDomain::Person> fetchPeople(Language language);

    // The same in the current app language.
    ListTask<AppDomain::Card> fetchCards();
    ListTask<AppDomain::DailySession> fetchDailyPractices();
    ListTask<AppDomain::Page> fetchPages();
    ListTask<AppDomain::Person> fetchPeople();

private:
    template <class T>
    ListTask<T> fetchList(std::string_view path, const ContentAPISettings::ListLimit& limit,
                          Language language);

    std::shared_ptr<NetworkClient> client_;
};

}  // namespace zova
