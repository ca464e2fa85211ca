#pragma once

#include <string>

#include "foundation/URL.hpp"

namespace zova {

// The name of a remote address's local file: the SHA-256 of the whole address as 64 hex digits,
// then its path extension, lower-cased, when that is 1 to 5 letters or digits ("mp3", "m4a").
// Another extension (or none) is left off. The name never holds a separator or a leading dot,
// so it always stays inside its folder, and different addresses get different names.
struct MediaFileName {
    MediaFileName() = delete;

    static std::string of(const foundation::URL& remoteURL);
    // The hidden name a transfer writes to before it is renamed into place.
    static std::string partialOf(const std::string& fileName) { return "." + fileName + ".partial"; }
    static bool isPartial(const std::string& name);
};

}  // namespace zova
