#include "Services/ContentStore/ContentStore.hpp"

#include "Core/Runtime/NoDestructor.hpp"

namespace zova {

const std::shared_ptr<ContentStore>& ContentStore::shared() {
    static NoDestructor<std::shared_ptr<ContentStore>> instance(std::make_shared<ContentStore>());
    return instance.get();
}

std::optional<AppDomain::Person> ContentStore::person(std::string_view documentId) const {
    registrar_.access(peopleKey);
    if (documentId.empty()) return std::nullopt;
    auto found = people_.find(std::string(documentId));
    if (found == people_.end()) return std::nullopt;
    return found->second;
}

void ContentStore::setPeople(const std::vector<AppDomain::Person>& people) {
    registrar_.withMutation(peopleKey, [&] {
        people_.clear();
        for (const auto& person : people) people_.emplace(person.documentId, person);
    });
}

}  // namespace zova
