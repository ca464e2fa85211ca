#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace cloud {
class Firestore;
}

namespace zova {

class UserSettings;

// The number-of-users figures: the overall number from the shared document "var/shared"
// (field "userCount"), and from it the people meditating now and with you, spread by a
// generator seeded with the start of the server's day in UTC, so that every device shows the
// same figures all day. Each result is also kept, for when the network is away.
class RandomUsersService {
public:
    using Figures = std::pair<std::optional<std::int64_t>, std::optional<std::int64_t>>;

    RandomUsersService(std::shared_ptr<cloud::Firestore> firestore, std::shared_ptr<UserSettings> settings);

    // The document's count (kept under "overallNumberOfUsers"), else the one kept last, else none.
    // Main thread.
    void fetchOverallNumberOfUsers(std::function<void(std::optional<std::int64_t>)> completion);
    // From the server's "Date" header text; the kept figures when it is absent or unreadable.
    Figures usersFigures(const std::optional<std::string>& serverDate, std::int64_t overallCount) const;
    // The kept figures.
    Figures storedFigures() const;

    // The two figures for the seed and the overall count (pure).
    static std::pair<std::int64_t, std::int64_t> figures(std::uint64_t seed, std::int64_t overallCount);

private:
    std::shared_ptr<cloud::Firestore> firestore_;
    std::shared_ptr<UserSettings> settings_;
};

}  // namespace zova
