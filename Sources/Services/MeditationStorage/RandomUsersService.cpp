#include "Services/MeditationStorage/RandomUsersService.hpp"

#include <bit>
#include <cmath>

#include "Core/Settings/UserSettings.hpp"
#include "cloud/DocumentReference.hpp"
#include "cloud/DocumentSnapshot.hpp"
#include "cloud/Firestore.hpp"
#include "foundation/DateFormatter.hpp"
#include "foundation/Locale.hpp"

namespace zova {
namespace {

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
        const std::uint64_t result = s0 * s1;
        const std::uint64_t t = s0 ^ s1;
        s0 = std::rotl(s0, 55) ^ t ^ (t << 14);
        s1 = std::rotl(t, 36);
        return result;
    }
};

// low + r mod (high - low + 1), for a centre and a spread.
std::int64_t spread(std::uint64_t r, std::int64_t centre, std::int64_t half) {
    const auto low = centre - half;
    const auto width = static_cast<std::uint64_t>(2 * half + 1);
    return low + static_cast<std::int64_t>(r % width);
}

const foundation::DateFormatter& headerDateFormatter() {
    static const foundation::DateFormatter formatter = [] {
        foundation::DateFormatter made;
        made.setLocale(foundation::Locale("en-US"));
        made.setDateFormat("EEE, dd MMM yyyy HH:mm:ss z");
        return made;
    }();
    return formatter;
}

}  // namespace

RandomUsersService::RandomUsersService(std::shared_ptr<cloud::Firestore> firestore,
                                       std::shared_ptr<UserSettings> settings)
    : firestore_(std::move(firestore)), settings_(std::move(settings)) {}

std::pair<std::int64_t, std::int64_t> RandomUsersService::figures(std::uint64_t seed,
                                                                  std::int64_t overallCount) {
    // A count below zero is no count of people: it counts as none.
    const std::int64_t count = std::max<std::int64_t>(overallCount, 0);
    Generator generator(seed);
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
    const auto [now, withYou] = figures(static_cast<std::uint64_t>(day), overallCount);
    settings_->set(foundation::PropertyList(now), UserSettingsKey::meditateNowNumberOfUsers);
    settings_->set(foundation::PropertyList(withYou), UserSettingsKey::meditateWithYouNumberOfUsers);
    return {now, withYou};
}

void RandomUsersService::fetchOverallNumberOfUsers(
    std::function<void(std::optional<std::int64_t>)> completion) {
    auto settings = settings_;
    firestore_->document("var/shared")
        .getDocument([settings, completion = std::move(completion)](auto snapshot) {
            std::optional<std::int64_t> count;
            if (snapshot && snapshot->data()) {
                auto field = snapshot->data()->find("userCount");
                if (field != snapshot->data()->end()) count = field->second.integerValue();
            }
            if (count) {
                settings->set(foundation::PropertyList(*count), UserSettingsKey::overallNumberOfUsers);
            } else {
                count = settings->overallNumberOfUsers();
            }
            if (completion) completion(count);
        });
}

}  // namespace zova
