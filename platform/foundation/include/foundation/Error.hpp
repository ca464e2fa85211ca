#pragma once

#include <map>
#include <string>

namespace foundation {

// An error as the platform reports it: a domain, a code within it, a readable description and
// optional extra details. Errors of different subsystems keep their own enumerations; this is
// what crosses a platform boundary (URL loading, files, decoding) and what gets logged.
struct Error {
    std::string domain;
    long code = 0;
    std::string localizedDescription;
    std::map<std::string, std::string> userInfo;

    friend bool operator==(const Error&, const Error&) = default;
};

// Well-known domains.
inline constexpr const char* kURLErrorDomain = "NSURLErrorDomain";
inline constexpr const char* kCocoaErrorDomain = "NSCocoaErrorDomain";
inline constexpr const char* kPOSIXErrorDomain = "NSPOSIXErrorDomain";

}  // namespace foundation
