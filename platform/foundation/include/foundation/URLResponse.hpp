#pragma once

#include "foundation/URL.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace foundation {

class HTTPURLResponse;

// What a load learnt about the resource before its body: the address, the type of content and
// how long it is (-1 when unknown).
class URLResponse {
public:
    URLResponse(URL url, std::optional<std::string> mimeType, std::int64_t expectedContentLength,
                std::optional<std::string> textEncodingName);
    virtual ~URLResponse() = default;

    const URL& url() const { return url_; }
    const std::optional<std::string>& mimeType() const { return mimeType_; }
    std::int64_t expectedContentLength() const { return expectedContentLength_; }
    const std::optional<std::string>& textEncodingName() const { return textEncodingName_; }
    // The last path component of the address, "Unknown" without one.
    std::string suggestedFilename() const;

    // The HTTP view of this response, when it is one.
    virtual const HTTPURLResponse* asHTTPURLResponse() const { return nullptr; }
    // For diagnostics: "<URLResponse: 0x…> { URL: … }".
    virtual std::string description() const;

protected:
    URLResponse(const URLResponse&) = default;
    URLResponse& operator=(const URLResponse&) = default;

private:
    URL url_;
    std::optional<std::string> mimeType_;
    std::int64_t expectedContentLength_;
    std::optional<std::string> textEncodingName_;
};

}  // namespace foundation
