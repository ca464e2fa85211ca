#pragma once

#include "foundation/Error.hpp"
#include "foundation/URLProtocolClass.hpp"

#include <expected>
#include <filesystem>

namespace foundation::detail {

// "file" URLs: the file's bytes, read on a pool queue. A missing file is `fileDoesNotExist`.
class FileURLProtocolClass final : public URLProtocolClass {
public:
    bool canInit(const URLRequest& request) const override;
    std::shared_ptr<URLProtocol> makeProtocol(URLRequest request,
                                              std::shared_ptr<URLProtocolClient> client) const override;
};

// "zova-resource:///relative/path": a file inside the app's resources folder, so the shipped
// catalogue and its media load offline. Paths that would leave the folder ("..", also encoded,
// or a link that points outside) are refused.
class ResourceURLProtocolClass final : public URLProtocolClass {
public:
    static constexpr const char* kScheme = "zova-resource";

    bool canInit(const URLRequest& request) const override;
    std::shared_ptr<URLProtocol> makeProtocol(URLRequest request,
                                              std::shared_ptr<URLProtocolClient> client) const override;
};

// Where a resource address leads inside `root`, or why it does not.
std::expected<std::filesystem::path, Error> resolveResourceURL(const URL& url,
                                                               const std::filesystem::path& root);

}  // namespace foundation::detail
