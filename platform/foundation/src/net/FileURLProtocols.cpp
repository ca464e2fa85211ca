/*
 * Serves file and resource URLs through one loader that reads a local file and reports to the
 * client. Each protocol class supplies a resolver, which turns the URL into a path or an error
 * once loading starts on the pool queue. After that the client gets a response, the bytes in
 * pieces, and then a finish or a failure, unless loading was stopped. Resource URLs pass through
 * resolveResourceURL, which keeps the result inside the given root.
 */
#include "FileURLProtocols.hpp"

#include "BuiltInURLProtocols.hpp"
#include "CurlHTTPProtocol.hpp"
#include "MimeTypes.hpp"

#include "foundation/Bundle.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/URLEncoding.hpp"
#include "foundation/URLError.hpp"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace foundation::detail {
namespace {

// Only the URL's side is lowered, so the scheme passed in must already be in lower case.
bool hasScheme(const URL& url, std::string_view scheme) {
    const auto& s = url.scheme();
    if (s.size() != scheme.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i] >= 'A' && s[i] <= 'Z' ? static_cast<char>(s[i] - 'A' + 'a') : s[i];
        if (c != scheme[i]) return false;
    }
    return true;
}

// Reads one file for a request, in pieces, on a pool queue.
class FileLoadProtocol final : public URLProtocol, public std::enable_shared_from_this<FileLoadProtocol> {
public:
    // `resolve` finds the file to read, or the error to report, when loading starts.
    using Resolver = std::function<std::expected<std::filesystem::path, Error>(const URL&)>;

    FileLoadProtocol(URLRequest request, std::shared_ptr<URLProtocolClient> client, Resolver resolve)
        : URLProtocol(std::move(request), std::move(client)), resolve_(std::move(resolve)) {}

    void startLoading() override {
        // The captured pointer keeps the protocol alive until load returns, even when its owner
        // lets go of it earlier.
        DispatchQueue::global(QualityOfService::userInitiated)->async([self = shared_from_this()] {
            self->load();
        });
    }
    // Only sets a flag, which load looks at before it starts, before each read and before the
    // final callback. A piece already being read can still reach the client after this returns.
    void stopLoading() override { stopped_ = true; }

private:
    void load() {
        if (stopped_) return;
        const auto& url = request().url;
        const auto path = resolve_(url);
        if (!path) {
            client()->didFailWithError(path.error());
            return;
        }
        std::error_code error;
        // The error_code overload reports failure without throwing, which matters on a queue where
        // no caller could catch it.
        const auto status = std::filesystem::status(*path, error);
        if (error || !std::filesystem::exists(status)) {
            client()->didFailWithError(URLError::make(URLError::fileDoesNotExist, url));
            return;
        }
        if (std::filesystem::is_directory(status)) {
            client()->didFailWithError(URLError::make(URLError::fileIsDirectory, url));
            return;
        }
        std::FILE* file = std::fopen(path->c_str(), "rb");
        if (!file) {
            // errno has to be read before another call can change it.
            const bool denied = errno == EACCES || errno == EPERM;
            client()->didFailWithError(
                URLError::make(denied ? URLError::noPermissionsToReadFile : URLError::cannotOpenFile, url));
            return;
        }
        const auto size = std::filesystem::file_size(*path, error);
        client()->didReceiveResponse(std::make_shared<URLResponse>(
            url,
            mimeTypeForPathExtension(path->extension().string().substr(path->extension().empty() ? 0 : 1)),
            error ? -1 : static_cast<std::int64_t>(size), std::nullopt));
        std::vector<std::uint8_t> buffer(64 * 1024);
        bool failed = false;
        while (!stopped_) {
            const auto count = std::fread(buffer.data(), 1, buffer.size(), file);
            if (count > 0) client()->didLoadData(buffer.data(), count);
            // A short count means the end of the file or an error, and ferror tells them apart. A
            // file of 150000 bytes arrives as 65536, 65536 and 18928; one of exactly 65536 needs a
            // second read, which returns 0 and delivers nothing.
            if (count < buffer.size()) {
                failed = std::ferror(file) != 0;
                break;
            }
        }
        // Closed before the stop check, so a stopped load releases the file too.
        std::fclose(file);
        if (stopped_) return;
        if (failed)
            client()->didFailWithError(URLError::make(URLError::cannotOpenFile, url));
        else
            client()->didFinishLoading();
    }

    Resolver resolve_;
    std::atomic<bool> stopped_{false};
};

// Compares whole path components, so "/app/resources" is not within "/app/res" although the text
// begins the same. Both paths must be canonical, since links and ".." are not resolved here.
bool isWithin(const std::filesystem::path& path, const std::filesystem::path& root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // the trailing "" of "/root/"
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

}  // namespace

bool FileURLProtocolClass::canInit(const URLRequest& request) const { return request.url.isFileURL(); }

std::shared_ptr<URLProtocol> FileURLProtocolClass::makeProtocol(
    URLRequest request, std::shared_ptr<URLProtocolClient> client) const {
    return std::make_shared<FileLoadProtocol>(
        std::move(request), std::move(client),
        [](const URL& url) -> std::expected<std::filesystem::path, Error> {
            // An empty host and "localhost" both mean this machine; files on another host are not
            // supported.
            const auto host = url.host().value_or("");
            if (!host.empty() && host != "localhost")
                return std::unexpected(URLError::make(URLError::unsupportedURL, url));
            return url.filePath();
        });
}

bool ResourceURLProtocolClass::canInit(const URLRequest& request) const {
    return hasScheme(request.url, kScheme);
}

std::shared_ptr<URLProtocol> ResourceURLProtocolClass::makeProtocol(
    URLRequest request, std::shared_ptr<URLProtocolClient> client) const {
    return std::make_shared<FileLoadProtocol>(std::move(request), std::move(client), [](const URL& url) {
        // The resources folder is looked up when the load runs, not when the protocol is made.
        return resolveResourceURL(url, Bundle::main()->resourcePath());
    });
}

std::expected<std::filesystem::path, Error> resolveResourceURL(const URL& url,
                                                               const std::filesystem::path& root) {
    const auto refused = [&] {
        return std::unexpected(URLError::make(URLError::noPermissionsToReadFile, url));
    };
    if (!url.host().value_or("").empty())
        return std::unexpected(URLError::make(URLError::unsupportedURL, url));
    // Decoding comes before the split, so "%2e%2e" and "%2f" are judged as the ".." and "/" they
    // stand for.
    const auto decoded = removingPercentEncoding(url.percentEncodedPath());
    // The file system calls take C strings, which would end at a zero byte and open a different
    // name from the one checked.
    if (!decoded || decoded->find('\0') != std::string::npos)
        return std::unexpected(URLError::make(URLError::badURL, url));

    std::filesystem::path relative;
    std::string_view rest = *decoded;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const auto segment = rest.substr(0, slash);
        if (segment == "..") return refused();
        // Rebuilding from segments turns "/a/./b//c.json" into "a/b/c.json". The leading slash
        // must go, because joining an absolute path to realRoot would replace it.
        if (!segment.empty() && segment != ".") relative /= std::string(segment);
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    // Addresses such as "/" or "/." name the folder itself, which is not a file to load.
    if (relative.empty()) return std::unexpected(URLError::make(URLError::fileDoesNotExist, url));

    std::error_code error;
    // The root's own links are resolved as well; otherwise a root reached through a link would not
    // match the canonical path of a file inside it.
    const auto realRoot = std::filesystem::canonical(root, error);
    if (error) return std::unexpected(URLError::make(URLError::fileDoesNotExist, url));
    const auto candidate = realRoot / relative;
    if (!std::filesystem::exists(candidate, error))
        return std::unexpected(URLError::make(URLError::fileDoesNotExist, url));
    // Links are followed, and the place they lead to must still be inside the folder.
    const auto real = std::filesystem::canonical(candidate, error);
    if (error) return std::unexpected(URLError::make(URLError::fileDoesNotExist, url));
    if (!isWithin(real, realRoot)) return refused();
    return real;
}

const std::vector<std::shared_ptr<URLProtocolClass>>& builtInURLProtocolClasses() {
    // Built on the first call, and every caller shares this one list.
    static const std::vector<std::shared_ptr<URLProtocolClass>> classes{
        std::make_shared<CurlHTTPProtocolClass>(),
        std::make_shared<FileURLProtocolClass>(),
        std::make_shared<ResourceURLProtocolClass>(),
    };
    return classes;
}

}  // namespace foundation::detail
