#pragma once

#include "foundation/HTTPHeaderFields.hpp"
#include "foundation/URLResponse.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// A response from an HTTP server: the status and the header fields. The content type, length
// and text encoding are read from "Content-Type" and "Content-Length"; a loader that unpacks a
// compressed body passes the length it will deliver instead (-1: unknown).
class HTTPURLResponse final : public URLResponse {
public:
    HTTPURLResponse(URL url, int statusCode, HTTPHeaderFields headerFields,
                    std::string httpVersion = "HTTP/1.1",
                    std::optional<std::int64_t> expectedContentLength = std::nullopt);

    int statusCode() const { return statusCode_; }
    const HTTPHeaderFields& allHeaderFields() const { return headerFields_; }
    std::optional<std::string> value(std::string_view headerField) const {
        return headerFields_.value(headerField);
    }
    const std::string& httpVersion() const { return httpVersion_; }

    const HTTPURLResponse* asHTTPURLResponse() const override { return this; }
    std::string description() const override;

    // "not found" for 404, as the platform words them.
    static std::string localizedString(int statusCode);

private:
    int statusCode_;
    HTTPHeaderFields headerFields_;
    std::string httpVersion_;
};

}  // namespace foundation
