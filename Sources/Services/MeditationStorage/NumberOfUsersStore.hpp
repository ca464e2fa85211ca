#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "reactive/ObservationRegistrar.hpp"
#include "reactive/PropertyKey.hpp"

namespace zova {

class UserSettings;

// How many people use the app, for the screens; starts from the figure last shown.
// Observable; main thread.
class NumberOfUsersStore {
public:
    static constexpr reactive::PropertyKey numberKey{"numberOfUsers"};

    static const std::shared_ptr<NumberOfUsersStore>& shared();
    explicit NumberOfUsersStore(const UserSettings& settings);

    std::optional<std::int64_t> numberOfUsers() const;
    void setNumberOfUsers(std::optional<std::int64_t> number);

private:
    reactive::ObservationRegistrar registrar_;
    std::optional<std::int64_t> number_;
};

}  // namespace zova
