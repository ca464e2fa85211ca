#pragma once

#include "foundation/URL.hpp"
#include "foundation/URLQueryItem.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// A URL taken apart, or built up part by part: the decoded parts are set as plain text and
// encoded when the URL is made, so a query value "a b&c" goes out as "a%20b%26c".
class URLComponents {
public:
    URLComponents() = default;
    // The parts of `url`.
    explicit URLComponents(const URL& url);
    // Nothing when `string` is not a valid URL.
    static std::optional<URLComponents> make(std::string_view string);

    // Decoded parts; nothing means "absent" ("https:/x" has no host, "https://x" an empty path).
    std::optional<std::string> scheme;
    std::optional<std::string> user;
    std::optional<std::string> password;
    std::optional<std::string> host;
    std::optional<int> port;
    std::string path;
    std::optional<std::string> fragment;

    // The query as it goes into the URL, percent-encoded, without "?".
    std::optional<std::string> percentEncodedQuery;

    // The decoded query ("" for "?", nothing without a query). Writing nothing removes it.
    std::optional<std::string> query() const;
    void setQuery(std::optional<std::string_view> query);

    // The query's items in order, decoded ("+" is kept as "+", as the platform reads it).
    std::optional<std::vector<URLQueryItem>> queryItems() const;
    // Replaces the query; each name and value is percent-encoded, including "&", "=" and "+".
    void setQueryItems(std::optional<std::vector<URLQueryItem>> items);

    // The assembled URL; nothing when the parts cannot form one (a host with a relative path,
    // or no host but a path starting "//").
    std::optional<URL> url() const;
    std::optional<std::string> string() const;

    friend bool operator==(const URLComponents&, const URLComponents&) = default;
};

}  // namespace foundation
