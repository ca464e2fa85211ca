#pragma once

#include "foundation/Error.hpp"
#include "foundation/URL.hpp"

#include <optional>

namespace foundation {

// The platform's URL loading errors: `foundation::Error`s of `kURLErrorDomain` with these codes.
struct URLError {
    enum Code : long {
        unknown = -1,
        cancelled = -999,
        badURL = -1000,
        timedOut = -1001,
        unsupportedURL = -1002,
        cannotFindHost = -1003,
        cannotConnectToHost = -1004,
        networkConnectionLost = -1005,
        dnsLookupFailed = -1006,
        httpTooManyRedirects = -1007,
        resourceUnavailable = -1008,
        notConnectedToInternet = -1009,
        redirectToNonExistentLocation = -1010,
        badServerResponse = -1011,
        userCancelledAuthentication = -1012,
        userAuthenticationRequired = -1013,
        zeroByteResource = -1014,
        cannotDecodeRawData = -1015,
        cannotDecodeContentData = -1016,
        cannotParseResponse = -1017,
        fileDoesNotExist = -1100,
        fileIsDirectory = -1101,
        noPermissionsToReadFile = -1102,
        dataLengthExceedsMaximum = -1103,
        secureConnectionFailed = -1200,
        serverCertificateHasBadDate = -1201,
        serverCertificateUntrusted = -1202,
        cannotCreateFile = -3000,
        cannotOpenFile = -3001,
        cannotCloseFile = -3002,
        cannotWriteToFile = -3003,
        cannotRemoveFile = -3004,
        cannotMoveFile = -3005,
    };

    // The error with the platform's description. With a URL, the user information holds it
    // under "NSErrorFailingURLStringKey"; without, the user information is empty.
    static Error make(Code code, const std::optional<URL>& failingURL = std::nullopt);
    // The code of a URL error, nothing for errors of other domains.
    static std::optional<Code> code(const Error& error);
    static bool is(const Error& error, Code code) { return URLError::code(error) == code; }
};

}  // namespace foundation
