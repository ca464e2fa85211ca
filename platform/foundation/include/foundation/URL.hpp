#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// An address (RFC 3986 URI reference). A value type that keeps the string it was made from
// byte for byte; the accessors read the parsed components. Absolute URLs have a scheme;
// relative references ("images/a.png", "/api") are valid URLs too, as on the platform.
class URL {
public:
    // Nothing when `string` is empty or not a valid URI reference (spaces, characters outside
    // RFC 3986, a "%" not followed by two hex digits, a bad port). Nothing is escaped for you.
    static std::optional<URL> make(std::string_view string);
    // `reference` resolved against `base` (RFC 3986 section 5), e.g. for a redirect's Location.
    static std::optional<URL> make(std::string_view reference, const URL& base);
    // A "file://" URL for `path`, made absolute against the current directory and
    // percent-encoded. A trailing "/" is kept (a directory).
    static URL fileURL(const std::filesystem::path& path);

    // The whole address, exactly as given (or as built by the appending members).
    const std::string& absoluteString() const { return string_; }
    // The scheme as written ("https"), empty for relative references.
    const std::string& scheme() const { return scheme_; }
    // The host, percent-decoded, without the brackets of an IP literal; nothing without authority.
    std::optional<std::string> host() const;
    std::optional<int> port() const { return port_; }
    // The user and password of the authority, percent-decoded.
    std::optional<std::string> user() const;
    std::optional<std::string> password() const;
    // The path, percent-decoded ("" for "https://host").
    std::string path() const;
    // The path as written, still percent-encoded.
    const std::string& percentEncodedPath() const { return path_; }
    // The relative path: this URL has no base, so it is the decoded path.
    std::string relativePath() const { return path(); }
    // Query and fragment as written (percent-encoded), without "?" and "#".
    const std::optional<std::string>& query() const { return query_; }
    const std::optional<std::string>& fragment() const { return fragment_; }

    // The last path segment, percent-decoded; "/" for a path of only slashes, "" for no path.
    std::string lastPathComponent() const;
    // What follows the last "." of the last component ("" when there is none, or it is a
    // leading dot as in ".profile").
    std::string pathExtension() const;
    // Path segments, decoded, with "/" first for an absolute path (as the platform lists them).
    std::vector<std::string> pathComponents() const;

    // A copy with `component` appended to the path (percent-encoded, "/" kept as a separator);
    // query and fragment are kept.
    URL appendingPathComponent(std::string_view component) const;
    URL appendingPathExtension(std::string_view pathExtension) const;
    URL deletingLastPathComponent() const;
    URL deletingPathExtension() const;

    bool isFileURL() const;
    // The decoded path as a filesystem path (meaningful for file URLs).
    std::filesystem::path filePath() const { return std::filesystem::path(path()); }

    friend bool operator==(const URL& lhs, const URL& rhs) { return lhs.string_ == rhs.string_; }

private:
    URL() = default;
    static URL assemble(std::string scheme, std::optional<std::string> authority, std::string path,
                        std::optional<std::string> query, std::optional<std::string> fragment);
    URL withPath(std::string path) const;

    std::string string_;
    std::string scheme_;
    std::optional<std::string> authority_;  // as written
    std::optional<std::string> userInfo_;   // as written
    std::string host_;                      // as written, brackets included
    std::optional<int> port_;
    std::string path_;  // as written
    std::optional<std::string> query_;
    std::optional<std::string> fragment_;
};

}  // namespace foundation

template <>
struct std::hash<foundation::URL> {
    std::size_t operator()(const foundation::URL& url) const noexcept {
        return std::hash<std::string>{}(url.absoluteString());
    }
};
