#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace zova {

// One shipped component and its licence text.
struct Pod {
    std::string title;
    std::string licence;
    friend bool operator==(const Pod&, const Pod&) = default;
};

// Why a licence list could not be used.
enum class LicenceListError { notJSON, wrongShape };

// The licence list {"pods": [{"title": …, "licence": …}, …]}, in file order; an element whose
// title or licence is missing or not text is skipped.
std::expected<std::vector<Pod>, LicenceListError> parseLicenceList(std::string_view json);

}  // namespace zova
