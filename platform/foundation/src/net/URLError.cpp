#include "foundation/URLError.hpp"

#include <cstring>

namespace foundation {
namespace {

const char* describe(URLError::Code code) {  // NOLINT(readability-function-size): one case per code
    switch (code) {
        case URLError::cancelled:
            return "cancelled";
        case URLError::badURL:
            return "unsupported URL";
        case URLError::timedOut:
            return "The request timed out.";
        case URLError::unsupportedURL:
            return "unsupported URL";
        case URLError::cannotFindHost:
            return "A server with the specified hostname could not be found.";
        case URLError::cannotConnectToHost:
            return "Could not connect to the server.";
        case URLError::networkConnectionLost:
            return "The network connection was lost.";
        case URLError::dnsLookupFailed:
            return "The DNS lookup failed.";
        case URLError::httpTooManyRedirects:
            return "too many HTTP redirects";
        case URLError::resourceUnavailable:
            return "The requested resource is unavailable.";
        case URLError::notConnectedToInternet:
            return "The Internet connection appears to be offline.";
        case URLError::redirectToNonExistentLocation:
            return "The redirect points to a location that does not exist.";
        case URLError::badServerResponse:
            return "The server returned a bad response.";
        case URLError::userCancelledAuthentication:
            return "The user cancelled authentication.";
        case URLError::userAuthenticationRequired:
            return "Authentication is required to access this resource.";
        case URLError::zeroByteResource:
            return "The resource has no data.";
        case URLError::cannotDecodeRawData:
            return "The data could not be decoded.";
        case URLError::cannotDecodeContentData:
            return "The content data could not be decoded.";
        case URLError::cannotParseResponse:
            return "The response could not be parsed.";
        case URLError::fileDoesNotExist:
            return "The requested URL was not found on this server.";
        case URLError::fileIsDirectory:
            return "The file is a directory.";
        case URLError::noPermissionsToReadFile:
            return "You do not have permission to read the file.";
        case URLError::dataLengthExceedsMaximum:
            return "The resource exceeds the maximum size.";
        case URLError::secureConnectionFailed:
            return "An SSL error has occurred and a secure connection to the server cannot be made.";
        case URLError::serverCertificateHasBadDate:
            return "The certificate for this server has expired or is not yet valid.";
        case URLError::serverCertificateUntrusted:
            return "The certificate for this server is invalid.";
        case URLError::cannotCreateFile:
            return "The file could not be created.";
        case URLError::cannotOpenFile:
            return "The file could not be opened.";
        case URLError::cannotCloseFile:
            return "The file could not be closed.";
        case URLError::cannotWriteToFile:
            return "The file could not be written.";
        case URLError::cannotRemoveFile:
            return "The file could not be removed.";
        case URLError::cannotMoveFile:
            return "The file could not be moved.";
        case URLError::unknown:
            break;
    }
    return "An unknown error occurred.";
}

}  // namespace

Error URLError::make(Code code, const std::optional<URL>& failingURL) {
    Error error{kURLErrorDomain, static_cast<long>(code), describe(code), {}};
    if (failingURL) error.userInfo["NSErrorFailingURLStringKey"] = failingURL->absoluteString();
    return error;
}

std::optional<URLError::Code> URLError::code(const Error& error) {
    if (error.domain != kURLErrorDomain) return std::nullopt;
    return static_cast<Code>(error.code);
}

}  // namespace foundation
