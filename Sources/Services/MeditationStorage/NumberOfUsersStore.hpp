#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "Core/Locator/LocatorEntry.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/PropertyKey.hpp"

namespace zova {

class UserSettings;

// How many people use the app, for the screens; starts from the figure last shown.
// Observable; main thread.
class NumberOfUsersStore {
public:
    static constexpr reactive::PropertyKey numberKey{"numberOfUsers"};

    explicit NumberOfUsersStore(const UserSettings& settings);

    std::optional<std::int64_t> numberOfUsers() const;
    void setNumberOfUsers(std::optional<std::int64_t> number);

private:
    reactive::ObservationRegistrar registrar_;
    std::optional<std::int64_t> number_;
};

template <>
struct LocatorEntry<NumberOfUsersStore> {
    static constexpr std::string_view name = "NumberOfUsersStore";
};

}  // namespace zova
