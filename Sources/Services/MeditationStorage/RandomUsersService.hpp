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
namespace foundation {
struct Error;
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
    // Where a read's final failure goes (crash reporting), with the document's path.
    using FailureRecorder = std::function<void(const foundation::Error&, const std::string& path)>;

    RandomUsersService(std::shared_ptr<cloud::Firestore> firestore, std::shared_ptr<UserSettings> settings,
                       FailureRecorder recordFailure = {});

    // The document's count (kept under "overallNumberOfUsers"), else the one kept last, else none.
    // A missing document, a missing or non-integer count and an unreachable server are read again
    // from the server a second later, then once from the default source; a read that still fails
    // is reported with its path. Main thread.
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
    FailureRecorder recordFailure_;
};

}  // namespace zova
