#include "foundation/URL.hpp"

#include "foundation/URLEncoding.hpp"

#include <charconv>
#include <system_error>

namespace foundation {
namespace {

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool isValidScheme(std::string_view scheme) {
    if (scheme.empty() || !isAlpha(scheme.front())) return false;
    for (const char c : scheme)
        if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return false;
    return true;
}

// Every byte is allowed in `set` or starts a well-formed %XX escape.
bool isWellFormed(std::string_view text, URLCharacterSet set) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2])) return false;
            i += 2;
        } else if (!isAllowedInURL(static_cast<unsigned char>(c), set)) {
            return false;
        }
    }
    return true;
}

// Decodes %XX to bytes without the UTF-8 check: the text has been validated, and a file path
// may hold any bytes.
std::string decodeBytes(std::string_view text) {
    if (auto decoded = removingPercentEncoding(text)) return *std::move(decoded);
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2])) {
            result.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
            i += 2;
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}

// RFC 3986 5.2.4: removes "." and ".." segments.
std::string removeDotSegments(std::string_view input) {
    std::string output;
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.remove_prefix(3);
        } else if (input.starts_with("./")) {
            input.remove_prefix(2);
        } else if (input.starts_with("/./")) {
            input.remove_prefix(2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.starts_with("/../") || input == "/..") {
            input = input.size() == 3 ? std::string_view("/") : input.substr(3);
            const auto cut = output.rfind('/');
            output.erase(cut == std::string::npos ? 0 : cut);
        } else if (input == "." || input == "..") {
            input = {};
        } else {
            const auto next = input.find('/', input.front() == '/' ? 1 : 0);
            const auto segment = input.substr(0, next);
            output.append(segment);
            input.remove_prefix(segment.size());
        }
    }
    return output;
}

// Index just past the last path segment's end, ignoring trailing slashes.
std::size_t trimmedEnd(std::string_view path) {
    std::size_t end = path.size();
    while (end > 1 && path[end - 1] == '/') --end;
    return end;
}

}  // namespace

std::optional<URL> URL::make(std::string_view string) {
    if (string.empty()) return std::nullopt;
    URL url;
    url.string_ = std::string(string);
    std::string_view rest = string;

    const auto firstDelimiter = rest.find_first_of(":/?#");
    if (firstDelimiter != std::string_view::npos && rest[firstDelimiter] == ':') {
        const auto scheme = rest.substr(0, firstDelimiter);
        if (!isValidScheme(scheme)) return std::nullopt;
        url.scheme_ = std::string(scheme);
        rest.remove_prefix(firstDelimiter + 1);
    }

    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const auto authorityEnd = rest.find_first_of("/?#");
        const auto authority = rest.substr(0, authorityEnd);
        rest.remove_prefix(authority.size());
        url.authority_ = std::string(authority);

        std::string_view hostPort = authority;
        if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
            const auto userInfo = authority.substr(0, at);
            for (const char c : userInfo)
                if (c != ':' && c != '%' &&
                    !isAllowedInURL(static_cast<unsigned char>(c), URLCharacterSet::user))
                    return std::nullopt;
            if (!isWellFormed(userInfo, URLCharacterSet::host)) return std::nullopt;
            url.userInfo_ = std::string(userInfo);
            hostPort = authority.substr(at + 1);
        }
        std::string_view portText;
        if (hostPort.starts_with('[')) {
            const auto close = hostPort.find(']');
            if (close == std::string_view::npos) return std::nullopt;
            const auto literal = hostPort.substr(1, close - 1);
            if (literal.empty()) return std::nullopt;
            for (const char c : literal)
                if (!isHex(c) && c != ':' && c != '.' &&
                    !isAllowedInURL(static_cast<unsigned char>(c), URLCharacterSet::user))
                    return std::nullopt;
            url.host_ = std::string(hostPort.substr(0, close + 1));
            const auto after = hostPort.substr(close + 1);
            if (!after.empty()) {
                if (after.front() != ':') return std::nullopt;
                portText = after.substr(1);
            }
        } else {
            const auto colon = hostPort.find(':');
            const auto host = hostPort.substr(0, colon);
            for (const char c : host)
                if (c == '[' || c == ']' || c == ':') return std::nullopt;
            if (!isWellFormed(host, URLCharacterSet::host)) return std::nullopt;
            url.host_ = std::string(host);
            if (colon != std::string_view::npos) portText = hostPort.substr(colon + 1);
        }
        if (!portText.empty()) {
            int port = 0;
            const auto [end, error] =
                std::from_chars(portText.data(), portText.data() + portText.size(), port);
            if (error != std::errc{} || end != portText.data() + portText.size() || portText.front() == '-' ||
                port > 65535)
                return std::nullopt;
            url.port_ = port;
        }
    }

    const auto pathEnd = rest.find_first_of("?#");
    const auto path = rest.substr(0, pathEnd);
    if (!isWellFormed(path, URLCharacterSet::path)) return std::nullopt;
    url.path_ = std::string(path);
    rest.remove_prefix(path.size());

    if (rest.starts_with('?')) {
        const auto queryEnd = rest.find('#');
        const auto query =
            rest.substr(1, queryEnd == std::string_view::npos ? std::string_view::npos : queryEnd - 1);
        if (!isWellFormed(query, URLCharacterSet::query)) return std::nullopt;
        url.query_ = std::string(query);
        rest.remove_prefix(query.size() + 1);
    }
    if (rest.starts_with('#')) {
        const auto fragment = rest.substr(1);
        if (!isWellFormed(fragment, URLCharacterSet::fragment)) return std::nullopt;
        url.fragment_ = std::string(fragment);
    }
    return url;
}

std::optional<URL> URL::make(std::string_view referenceText, const URL& base) {
    const auto reference = make(referenceText);
    if (!reference) {
        // An empty reference is the base itself without its fragment.
        if (!referenceText.empty()) return std::nullopt;
        return assemble(base.scheme_, base.authority_, base.path_, base.query_, std::nullopt);
    }
    const URL& r = *reference;
    if (!r.scheme_.empty())
        return assemble(r.scheme_, r.authority_, removeDotSegments(r.path_), r.query_, r.fragment_);
    if (r.authority_)
        return assemble(base.scheme_, r.authority_, removeDotSegments(r.path_), r.query_, r.fragment_);
    if (r.path_.empty())
        return assemble(base.scheme_, base.authority_, base.path_, r.query_ ? r.query_ : base.query_,
                        r.fragment_);
    std::string merged;
    if (r.path_.front() == '/') {
        merged = r.path_;
    } else if (base.authority_ && base.path_.empty()) {
        merged = "/" + r.path_;
    } else {
        const auto slash = base.path_.rfind('/');
        merged = (slash == std::string::npos ? std::string() : base.path_.substr(0, slash + 1)) + r.path_;
    }
    return assemble(base.scheme_, base.authority_, removeDotSegments(merged), r.query_, r.fragment_);
}

URL URL::fileURL(const std::filesystem::path& path) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error);
    if (error) absolute = path;
    auto text = absolute.string();
    if (text.empty() || text.front() != '/') text.insert(text.begin(), '/');
    return assemble("file", std::string(), addingPercentEncoding(text, URLCharacterSet::path), std::nullopt,
                    std::nullopt);
}

URL URL::assemble(std::string scheme, std::optional<std::string> authority, std::string path,
                  std::optional<std::string> query, std::optional<std::string> fragment) {
    std::string text;
    if (!scheme.empty()) text += scheme + ":";
    if (authority) text += "//" + *authority;
    text += path;
    if (query) text += "?" + *query;
    if (fragment) text += "#" + *fragment;
    if (auto url = make(text)) return *std::move(url);
    // Only reachable with a path that would read as an authority ("//x" without one): keep
    // the components as they are so that nothing is lost.
    URL url;
    url.string_ = std::move(text);
    url.scheme_ = std::move(scheme);
    url.authority_ = std::move(authority);
    url.path_ = std::move(path);
    url.query_ = std::move(query);
    url.fragment_ = std::move(fragment);
    return url;
}

URL URL::withPath(std::string path) const {
    return assemble(scheme_, authority_, std::move(path), query_, fragment_);
}

std::optional<std::string> URL::host() const {
    if (!authority_) return std::nullopt;
    std::string_view host = host_;
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    return decodeBytes(host);
}

std::optional<std::string> URL::user() const {
    if (!userInfo_) return std::nullopt;
    return decodeBytes(std::string_view(*userInfo_).substr(0, userInfo_->find(':')));
}

std::optional<std::string> URL::password() const {
    if (!userInfo_) return std::nullopt;
    const auto colon = userInfo_->find(':');
    if (colon == std::string::npos) return std::nullopt;
    return decodeBytes(std::string_view(*userInfo_).substr(colon + 1));
}

std::string URL::path() const { return decodeBytes(path_); }

std::string URL::lastPathComponent() const {
    if (path_.empty()) return {};
    const auto end = trimmedEnd(path_);
    const std::string_view trimmed = std::string_view(path_).substr(0, end);
    if (trimmed == "/") return "/";
    const auto slash = trimmed.rfind('/');
    return decodeBytes(slash == std::string_view::npos ? trimmed : trimmed.substr(slash + 1));
}

std::string URL::pathExtension() const {
    const auto last = lastPathComponent();
    const auto dot = last.rfind('.');
    if (dot == std::string::npos || dot == 0 || last == "/") return {};
    return last.substr(dot + 1);
}

std::vector<std::string> URL::pathComponents() const {
    std::vector<std::string> components;
    std::string_view rest = path_;
    if (rest.starts_with('/')) components.emplace_back("/");
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const auto segment = rest.substr(0, slash);
        if (!segment.empty()) components.push_back(decodeBytes(segment));
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return components;
}

URL URL::appendingPathComponent(std::string_view component) const {
    std::string path = path_;
    if (path.empty() && !authority_ && scheme_.empty()) {
        // A relative reference without a path: the component becomes the path.
    } else if (path.empty() || path.back() != '/') {
        path.push_back('/');
    }
    std::string_view addition = component;
    while (addition.starts_with('/') && !path.empty() && path.back() == '/') addition.remove_prefix(1);
    path += addingPercentEncoding(addition, URLCharacterSet::path);
    return withPath(std::move(path));
}

URL URL::appendingPathExtension(std::string_view pathExtension) const {
    if (pathExtension.empty()) return *this;
    const auto end = trimmedEnd(path_);
    const std::string_view trimmed = std::string_view(path_).substr(0, end);
    if (trimmed.empty() || trimmed == "/") return *this;
    return withPath(std::string(trimmed) + "." +
                    addingPercentEncoding(pathExtension, URLCharacterSet::pathSegment) + path_.substr(end));
}

URL URL::deletingLastPathComponent() const {
    const auto end = trimmedEnd(path_);
    const std::string_view trimmed = std::string_view(path_).substr(0, end);
    if (trimmed.empty() || trimmed == "/") return *this;
    const auto slash = trimmed.rfind('/');
    if (slash == std::string_view::npos) return withPath("./");
    return withPath(std::string(trimmed.substr(0, slash + 1)));
}

URL URL::deletingPathExtension() const {
    const auto end = trimmedEnd(path_);
    const std::string_view trimmed = std::string_view(path_).substr(0, end);
    const auto slash = trimmed.rfind('/');
    const auto segmentStart = slash == std::string_view::npos ? 0 : slash + 1;
    const auto dot = trimmed.rfind('.');
    if (dot == std::string_view::npos || dot <= segmentStart) return *this;
    return withPath(std::string(trimmed.substr(0, dot)) + path_.substr(end));
}

bool URL::isFileURL() const {
    if (scheme_.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i)
        if ((scheme_[i] | 0x20) != "file"[i]) return false;
    return true;
}

}  // namespace foundation
