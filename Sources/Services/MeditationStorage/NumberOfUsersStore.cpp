/*
 * Holds an observable user count that starts from the saved setting; reads and writes go through
 * the same registrar key.
 */
#include "Services/MeditationStorage/NumberOfUsersStore.hpp"

#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentStore/ObservedValue.hpp"

namespace zova {

NumberOfUsersStore::NumberOfUsersStore(const UserSettings& settings)
    : number_(settings.numberOfUsers.wrappedValue()) {}

std::optional<std::int64_t> NumberOfUsersStore::numberOfUsers() const {
    // Registers the read under numberKey, the key that setNumberOfUsers assigns under.
    registrar_.access(numberKey);
    return number_;
}

void NumberOfUsersStore::setNumberOfUsers(std::optional<std::int64_t> number) {
    assignObserved(registrar_, numberKey, number_, number);
}

}  // namespace zova
