/*
 * Reads the overall user count from the document store and turns it into two smaller figures that
 * look random but can be repeated. fetchOverallNumberOfUsers supplies the count, from the document
 * or else from the settings. usersFigures then reduces the server's date to a day, seeds the
 * generator with it and saves the outcome, which storedFigures returns when there is no usable
 * date. The settings are thus the fallback for both halves.
 */
#include "Services/MeditationStorage/RandomUsersService.hpp"

#include <bit>
#include <chrono>
#include <cmath>
#include <expected>

#include "Core/Settings/UserSettings.hpp"
#include "cloud/DocumentReference.hpp"
#include "cloud/DocumentSnapshot.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/FirestoreErrorCode.hpp"
#include "foundation/DateFormatter.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/Locale.hpp"

namespace zova {
namespace {

// Integer-only generator: the seed is mixed over eleven rounds into two 64-bit words of state.
// Unsigned overflow wraps by the language's rules, so a seed yields the same sequence on every
// device. Changing a constant, a shift or the number of rounds changes the figures for every day.
struct Generator {
    std::uint64_t s0;
    std::uint64_t s1;

    explicit Generator(std::uint64_t seed) {
        std::uint64_t x = seed;
        for (int round = 0; round < 11; ++round) {
            x += 0x9E3779B97F4A7C15ULL;
            x ^= x >> 30;
            x ^= x >> 27;
            x ^= 0x2B880EC1E4DD19F1ULL;
            x ^= x >> 31;
        }
        s0 = x ^ (x << 14);
        s1 = std::rotl(x, 36);
    }
    std::uint64_t next() {
        // The result comes from the state before it advances, so the first call depends on the
        // seeding alone.
        const std::uint64_t result = s0 * s1;
        const std::uint64_t t = s0 ^ s1;
        s0 = std::rotl(s0, 55) ^ t ^ (t << 14);
        s1 = std::rotl(t, 36);
        return result;
    }
};

// low + r mod (high - low + 1), for a centre and a spread.
std::int64_t spread(std::uint64_t r, std::int64_t centre, std::int64_t half) {
    // With centre 100 and half 10, low is 90 and width 21; r = 45 leaves 3 and gives 93. A half of
    // 0 makes the width 1, so the result is the centre and the remainder is never taken by zero.
    const auto low = centre - half;
    const auto width = static_cast<std::uint64_t>(2 * half + 1);
    return low + static_cast<std::int64_t>(r % width);
}

const foundation::DateFormatter& headerDateFormatter() {
    // Built once, on the first call. The fixed locale lets the header's English day and month
    // names parse whatever language the device uses.
    static const foundation::DateFormatter formatter = [] {
        foundation::DateFormatter made;
        made.setLocale(foundation::Locale("en-US"));
        made.setDateFormat("EEE, dd MMM yyyy HH:mm:ss z");
        return made;
    }();
    return formatter;
}

constexpr const char* sharedDocumentPath = "var/shared";
// The one read the number-of-users store asks for: from the default source, one retry.
constexpr int userCountRetryBudget = 1;
constexpr auto retryDelay = std::chrono::seconds(1);

using CountDone = std::function<void(std::expected<std::int64_t, foundation::Error>)>;

// Worth another read: no document (yet), no usable count, or the server out of reach.
bool worthRetrying(const foundation::Error& error) {
    using cloud::FirestoreErrorCode;
    // The domain is compared first because an error code has a meaning only within its own domain.
    return error.domain == cloud::kFirestoreErrorDomain &&
           (error.code == static_cast<long>(FirestoreErrorCode::notFound) ||
            error.code == static_cast<long>(FirestoreErrorCode::unavailable));
}

// A missing or non-integer field becomes a notFound error, which worthRetrying accepts, so it
// takes the same path as a missing document.
std::expected<std::int64_t, foundation::Error> countOf(
    const std::expected<cloud::DocumentSnapshot, foundation::Error>& snapshot) {
    if (!snapshot) return std::unexpected(snapshot.error());
    if (const auto& data = snapshot->data()) {
        const auto field = data->find("userCount");
        if (field != data->end())
            if (const auto count = field->second.integerValue()) return *count;
    }
    return std::unexpected(cloud::makeFirestoreError(cloud::FirestoreErrorCode::notFound,
                                                     "No user count at " + std::string(sharedDocumentPath)));
}

// Reads the count with the document store's retry rules: a retryable failure with budget left
// waits a second and asks the server; a failed server read falls back once to the default source
// (even with no budget left); whatever fails after that is reported and answered.
void readUserCount(std::shared_ptr<cloud::Firestore> firestore, cloud::FirestoreSource source, int retries,
                   RandomUsersService::FailureRecorder recordFailure, CountDone completion) {
    // A second pointer for the call itself, since firestore is moved into the handler within the
    // same expression.
    auto store = firestore;
    store->document(sharedDocumentPath)
        .getDocument(source, [firestore = std::move(firestore), source, retries,
                              recordFailure = std::move(recordFailure),
                              completion = std::move(completion)](auto snapshot) mutable {
            auto count = countOf(snapshot);
            if (count) return completion(*count);
            // With a budget of 1, retryable failures go from the default source (1) to the server
            // (0) and back to the default source (-1), where the last branch ends the chain. The
            // budget is then below 1, so the server is not asked again. A failure not worth
            // retrying on the first read is reported at once.
            if (worthRetrying(count.error()) && retries > 0) {
                foundation::DispatchQueue::main()->asyncAfter(
                    retryDelay,
                    [firestore = std::move(firestore), retries, recordFailure = std::move(recordFailure),
                     completion = std::move(completion)]() mutable {
                        readUserCount(std::move(firestore), cloud::FirestoreSource::server, retries - 1,
                                      std::move(recordFailure), std::move(completion));
                    });
            } else if (source == cloud::FirestoreSource::server) {
                readUserCount(std::move(firestore), cloud::FirestoreSource::defaultSource, retries - 1,
                              std::move(recordFailure), std::move(completion));
            } else {
                if (recordFailure) recordFailure(count.error(), sharedDocumentPath);
                completion(std::unexpected(count.error()));
            }
        });
}

}  // namespace

RandomUsersService::RandomUsersService(std::shared_ptr<cloud::Firestore> firestore,
                                       std::shared_ptr<UserSettings> settings, FailureRecorder recordFailure)
    : firestore_(std::move(firestore)),
      settings_(std::move(settings)),
      recordFailure_(std::move(recordFailure)) {}

// For a count of 30000 the first figure has centre 1000 and half 100, so it lies from 900 to 1100.
// If it comes out as 1000, the second has centre 142 and half 17, from 125 to 159. Integer
// division makes both figures 0 for a count below 30.
std::pair<std::int64_t, std::int64_t> RandomUsersService::figures(std::uint64_t seed,
                                                                  std::int64_t overallCount) {
    // A count below zero is no count of people: it counts as none.
    const std::int64_t count = std::max<std::int64_t>(overallCount, 0);
    Generator generator(seed);
    // The two draws must keep this order, as each takes the next number of the sequence and the
    // second range depends on the first figure.
    const auto now = spread(generator.next(), count / 30, count / 300);
    const auto withYou = spread(generator.next(), now / 7, now / 56);
    return {now, withYou};
}

RandomUsersService::Figures RandomUsersService::storedFigures() const {
    return {settings_->meditateNowNumberOfUsers(), settings_->meditateWithYouNumberOfUsers()};
}

RandomUsersService::Figures RandomUsersService::usersFigures(const std::optional<std::string>& serverDate,
                                                             std::int64_t overallCount) const {
    const auto date = serverDate ? headerDateFormatter().date(*serverDate) : std::nullopt;
    if (!date) return storedFigures();
    // The start of the server's day in UTC: the same seed on every device, whatever its zone.
    const auto day = static_cast<std::int64_t>(std::floor(date->timeIntervalSince1970 / 86'400)) * 86'400;
    // A date at 1,700,000,000 seconds falls in day 19675 and gives the seed 1,699,920,000. The
    // figures can still change within a day if the overall count does.
    const auto [now, withYou] = figures(static_cast<std::uint64_t>(day), overallCount);
    settings_->set(foundation::PropertyList(now), UserSettingsKey::meditateNowNumberOfUsers);
    settings_->set(foundation::PropertyList(withYou), UserSettingsKey::meditateWithYouNumberOfUsers);
    return {now, withYou};
}

void RandomUsersService::fetchOverallNumberOfUsers(
    std::function<void(std::optional<std::int64_t>)> completion) {
    // The callback captures the settings pointer and not this object, so it can finish after the
    // service is gone.
    auto settings = settings_;
    readUserCount(
        firestore_, cloud::FirestoreSource::defaultSource, userCountRetryBudget, recordFailure_,
        [settings, completion = std::move(completion)](std::expected<std::int64_t, foundation::Error> read) {
            std::optional<std::int64_t> count;
            if (read) {
                count = *read;
                settings->set(foundation::PropertyList(*count), UserSettingsKey::overallNumberOfUsers);
            } else {
                // The failure has already been recorded by readUserCount; here the count kept by
                // an earlier read stands in, or none.
                count = settings->overallNumberOfUsers();
            }
            if (completion) completion(count);
        });
}

}  // namespace zova
