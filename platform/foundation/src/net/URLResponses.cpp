#include "foundation/HTTPURLResponse.hpp"
#include "foundation/URLResponse.hpp"

#include <fmt/format.h>
#include <charconv>
#include <vector>

namespace foundation {
namespace {

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::string lowered(std::string text) {
    for (auto& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// "text/html; charset=UTF-8" → ("text/html", "utf-8").
std::pair<std::optional<std::string>, std::optional<std::string>> parseContentType(
    const std::optional<std::string>& value) {
    if (!value) return {};
    std::vector<std::string> parts;
    std::string_view rest = *value;
    while (true) {
        const auto semicolon = rest.find(';');
        parts.push_back(trimmed(rest.substr(0, semicolon)));
        if (semicolon == std::string_view::npos) break;
        rest.remove_prefix(semicolon + 1);
    }
    if (parts.front().empty()) return {};
    std::optional<std::string> charset;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const auto equals = parts[i].find('=');
        if (equals == std::string::npos || lowered(trimmed(parts[i].substr(0, equals))) != "charset")
            continue;
        auto name = trimmed(std::string_view(parts[i]).substr(equals + 1));
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        charset = lowered(name);
    }
    return {lowered(parts.front()), charset};
}

std::int64_t parseContentLength(const std::optional<std::string>& value) {
    if (!value) return -1;
    const auto text = trimmed(*value);
    std::int64_t length = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (error != std::errc{} || end != text.data() + text.size() || length < 0) return -1;
    return length;
}

}  // namespace

URLResponse::URLResponse(URL url, std::optional<std::string> mimeType, std::int64_t expectedContentLength,
                         std::optional<std::string> textEncodingName)
    : url_(std::move(url)),
      mimeType_(std::move(mimeType)),
      expectedContentLength_(expectedContentLength),
      textEncodingName_(std::move(textEncodingName)) {}

std::string URLResponse::suggestedFilename() const {
    auto name = url_.lastPathComponent();
    if (name.empty() || name == "/") return "Unknown";
    return name;
}

std::string URLResponse::description() const {
    return fmt::format("<URLResponse: {}> {{ URL: {} }}", static_cast<const void*>(this),
                       url_.absoluteString());
}

HTTPURLResponse::HTTPURLResponse(URL url, int statusCode, HTTPHeaderFields headerFields,
                                 std::string httpVersion, std::optional<std::int64_t> expectedContentLength)
    : URLResponse(url, parseContentType(headerFields.value("Content-Type")).first,
                  expectedContentLength.value_or(parseContentLength(headerFields.value("Content-Length"))),
                  parseContentType(headerFields.value("Content-Type")).second),
      statusCode_(statusCode),
      headerFields_(std::move(headerFields)),
      httpVersion_(std::move(httpVersion)) {}

std::string HTTPURLResponse::description() const {
    std::string headers;
    for (const auto& [name, value] : headerFields_)
        headers += fmt::format("    \"{}\" = \"{}\";\n", name, value);
    return fmt::format("<HTTPURLResponse: {}> {{ URL: {} }} {{ Status Code: {}, Headers {{\n{}}} }}",
                       static_cast<const void*>(this), url().absoluteString(), statusCode_, headers);
}

// NOLINTNEXTLINE(readability-function-size): one case per code
std::string HTTPURLResponse::localizedString(int statusCode) {
    switch (statusCode) {
        case 100:
            return "continue";
        case 101:
            return "switching protocols";
        case 200:
            return "no error";
        case 201:
            return "created";
        case 202:
            return "accepted";
        case 204:
            return "no content";
        case 206:
            return "partial content";
        case 301:
            return "moved permanently";
        case 302:
            return "found";
        case 303:
            return "see other";
        case 304:
            return "not modified";
        case 307:
            return "temporarily redirected";
        case 308:
            return "permanent redirect";
        case 400:
            return "bad request";
        case 401:
            return "unauthorized";
        case 403:
            return "forbidden";
        case 404:
            return "not found";
        case 405:
            return "method not allowed";
        case 408:
            return "request timed out";
        case 409:
            return "conflict";
        case 410:
            return "no longer exists";
        case 416:
            return "requested range not satisfiable";
        case 429:
            return "too many requests";
        case 500:
            return "internal server error";
        case 501:
            return "unimplemented";
        case 502:
            return "bad gateway";
        case 503:
            return "service unavailable";
        case 504:
            return "gateway timed out";
        default:
            break;
    }
    if (statusCode >= 100 && statusCode < 200) return "informational";
    if (statusCode >= 200 && statusCode < 300) return "success";
    if (statusCode >= 300 && statusCode < 400) return "redirected";
    if (statusCode >= 400 && statusCode < 500) return "client error";
    if (statusCode >= 500 && statusCode < 600) return "server error";
    return "unknown";
}

}  // namespace foundation
