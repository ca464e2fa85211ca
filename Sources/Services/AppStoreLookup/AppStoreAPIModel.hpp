#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Decoder.hpp"

namespace zova {

// The store's lookup answer for the app: its releases. Dates and versions stay text. Keys are
// read as written; a missing required key or a wrong type fails the whole answer.
struct AppStoreAPIModel {
    struct Results {
        std::int64_t appID = 0;                   // "trackId"
        std::string currentVersionReleaseDate;    // "currentVersionReleaseDate"
        std::string minimumOSVersion;             // "minimumOsVersion"
        std::optional<std::string> releaseNotes;  // "releaseNotes"
        std::string version;                      // "version"

        static std::expected<Results, foundation::DecodingError> decode(const foundation::Decoder& decoder);
        friend bool operator==(const Results&, const Results&) = default;
    };

    std::vector<Results> results;  // "results"

    static std::expected<AppStoreAPIModel, foundation::DecodingError> decode(
        const foundation::Decoder& decoder);
    // The answer's bytes as a model.
    static std::expected<AppStoreAPIModel, foundation::DecodingError> fromJSON(std::string_view json);
};

}  // namespace zova
