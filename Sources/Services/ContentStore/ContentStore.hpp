#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Services/ContentAPI/Domain/Person.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/PropertyKey.hpp"

namespace zova {

// The loaded catalogue as the screens and the player read it. An observable object on the
// main thread: reads register an observation access, replacing the people notifies readers.
class ContentStore {
public:
    static constexpr reactive::PropertyKey peopleKey{"people"};

    static const std::shared_ptr<ContentStore>& shared();

    ContentStore() = default;
    ContentStore(const ContentStore&) = delete;
    ContentStore& operator=(const ContentStore&) = delete;

    // The person of `documentId` among the loaded people; nothing for an unknown or empty id.
    std::optional<AppDomain::Person> person(std::string_view documentId) const;
    // Replaces the loaded people (keyed by document id; the first of equal ids wins).
    void setPeople(const std::vector<AppDomain::Person>& people);

private:
    reactive::ObservationRegistrar registrar_;
    std::unordered_map<std::string, AppDomain::Person> people_;
};

}  // namespace zova
