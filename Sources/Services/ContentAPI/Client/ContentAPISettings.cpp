/*
 * Resolves the content settings afresh on each call, so a changed value takes effect at the next
 * call without a restart. Texts come from the environment, then user defaults, then the built-in
 * default; numbers come from user defaults or the default alone. ownHosts() builds on baseURL(),
 * so changing the content host also changes which hosts count as the app's own.
 */
#include "Services/ContentAPI/Client/ContentAPISettings.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "foundation/ClampedInteger.hpp"
#include "foundation/URL.hpp"
#include "foundation/UserDefaults.hpp"

namespace zova {
namespace {

std::optional<std::string> setting(const char* environmentName, std::string_view key) {
    // An empty variable counts as unset and lets the stored value through.
    if (const char* value = std::getenv(environmentName); value != nullptr && *value != '\0')
        return std::string(value);
    if (auto stored = foundation::UserDefaults::standard()->string(key); stored && !stored->empty())
        return stored;
    return std::nullopt;
}

bool hasScheme(std::string_view value) {
    return value.starts_with("http://") || value.starts_with("https://");
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '/')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '/')) text.remove_suffix(1);
    return std::string(text);
}

// A stored positive number, else nothing.
std::optional<double> positiveNumber(std::string_view key) {
    const double value = foundation::UserDefaults::standard()->real(key);
    // Zero, negative numbers, NaN and infinities all count as unset.
    if (!std::isfinite(value) || value <= 0) return std::nullopt;
    return value;
}

}  // namespace

std::uint64_t ContentAPISettings::maximumBytes(const ListLimit& limit) {
    const auto value = positiveNumber(limit.key);
    // A fraction such as 0.5 is positive but would become a limit of 0 bytes, so it takes the
    // default too.
    if (!value || *value < 1) return limit.defaultBytes;
    // Clamped because converting a double beyond the integer's range is undefined behaviour.
    return foundation::clampedInteger<std::uint64_t>(*value);
}

std::uint64_t ContentAPISettings::largestListBytes() {
    return std::max({maximumBytes(kCardsLimit), maximumBytes(kDailyPracticesLimit), maximumBytes(kPagesLimit),
                     maximumBytes(kPeopleLimit)});
}

double ContentAPISettings::loadTimeLimit() {
    return positiveNumber(kLoadTimeLimitKey).value_or(kDefaultLoadTimeLimit);
}

std::string ContentAPISettings::baseURL() {
    auto host = setting("ZOVA_CONTENT_API_HOST", kHostKey).value_or(std::string(kDefaultHost));
    while (!host.empty() && host.back() == '/') host.pop_back();
    // The scheme is kept as given, so plain HTTP is possible here; the trailing slashes are
    // already gone.
    if (hasScheme(host)) return host;
    return "https://" + trimmed(host);
}

std::vector<std::string> ContentAPISettings::ownHosts() {
    std::vector<std::string> hosts;
    // Parsing the whole origin drops the scheme and port, leaving the bare name that a request's
    // host is compared with.
    if (auto base = foundation::URL::make(baseURL()); base && base->host()) hosts.push_back(*base->host());
    auto media = setting("ZOVA_MEDIA_HOSTS", kMediaHostsKey).value_or(std::string(kDefaultMediaHosts));
    std::string_view rest = media;
    while (!rest.empty()) {
        auto comma = rest.find(',');
        // "a, b/," gives "a" and "b": each entry loses its outer spaces and slashes, and empty
        // entries are skipped. Without a comma, substr takes all that is left.
        auto entry = trimmed(rest.substr(0, comma));
        if (!entry.empty()) hosts.push_back(entry);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return hosts;
}

}  // namespace zova
