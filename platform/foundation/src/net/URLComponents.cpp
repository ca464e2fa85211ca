#include "foundation/URLComponents.hpp"

#include "foundation/URLEncoding.hpp"

namespace foundation {
namespace {

std::string decodeOrKeep(std::string_view text) {
    if (auto decoded = removingPercentEncoding(text)) return *std::move(decoded);
    return std::string(text);
}

}  // namespace

URLComponents::URLComponents(const URL& url) {
    if (!url.scheme().empty()) scheme = url.scheme();
    user = url.user();
    password = url.password();
    host = url.host();
    port = url.port();
    path = url.path();
    fragment = url.fragment() ? std::optional(decodeOrKeep(*url.fragment())) : std::nullopt;
    percentEncodedQuery = url.query();
}

std::optional<URLComponents> URLComponents::make(std::string_view string) {
    const auto url = URL::make(string);
    if (!url) return std::nullopt;
    return URLComponents(*url);
}

std::optional<std::string> URLComponents::query() const {
    if (!percentEncodedQuery) return std::nullopt;
    return decodeOrKeep(*percentEncodedQuery);
}

void URLComponents::setQuery(std::optional<std::string_view> newQuery) {
    if (!newQuery) {
        percentEncodedQuery.reset();
        return;
    }
    percentEncodedQuery = addingPercentEncoding(*newQuery, URLCharacterSet::query);
}

std::optional<std::vector<URLQueryItem>> URLComponents::queryItems() const {
    if (!percentEncodedQuery) return std::nullopt;
    std::vector<URLQueryItem> items;
    std::string_view rest = *percentEncodedQuery;
    if (rest.empty()) return items;
    while (true) {
        const auto amp = rest.find('&');
        const auto pair = rest.substr(0, amp);
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos) {
            items.push_back({decodeOrKeep(pair), std::nullopt});
        } else {
            items.push_back({decodeOrKeep(pair.substr(0, equals)), decodeOrKeep(pair.substr(equals + 1))});
        }
        if (amp == std::string_view::npos) break;
        rest.remove_prefix(amp + 1);
    }
    return items;
}

void URLComponents::setQueryItems(std::optional<std::vector<URLQueryItem>> items) {
    if (!items) {
        percentEncodedQuery.reset();
        return;
    }
    std::string encoded;
    for (const auto& item : *items) {
        if (!encoded.empty() || &item != &items->front()) encoded.push_back('&');
        encoded += addingPercentEncoding(item.name, URLCharacterSet::queryItem);
        if (item.value) {
            encoded.push_back('=');
            encoded += addingPercentEncoding(*item.value, URLCharacterSet::queryItem);
        }
    }
    percentEncodedQuery = std::move(encoded);
}

std::optional<std::string> URLComponents::string() const {
    const bool hasAuthority = host || user || password || port;
    if (hasAuthority && !path.empty() && path.front() != '/') return std::nullopt;
    if (!hasAuthority && path.starts_with("//")) return std::nullopt;
    std::string text;
    if (scheme) text += *scheme + ":";
    if (hasAuthority) {
        text += "//";
        if (user || password) {
            if (user) text += addingPercentEncoding(*user, URLCharacterSet::user);
            if (password) text += ":" + addingPercentEncoding(*password, URLCharacterSet::password);
            text += "@";
        }
        if (host) {
            // An IPv6 literal goes back in brackets.
            if (host->find(':') != std::string::npos)
                text += "[" + *host + "]";
            else
                text += addingPercentEncoding(*host, URLCharacterSet::host);
        }
        if (port) text += ":" + std::to_string(*port);
    }
    text += addingPercentEncoding(path, URLCharacterSet::path);
    if (percentEncodedQuery) text += "?" + *percentEncodedQuery;
    if (fragment) text += "#" + addingPercentEncoding(*fragment, URLCharacterSet::fragment);
    return text;
}

std::optional<URL> URLComponents::url() const {
    const auto text = string();
    if (!text) return std::nullopt;
    if (text->empty()) return std::nullopt;
    return URL::make(*text);
}

}  // namespace foundation
