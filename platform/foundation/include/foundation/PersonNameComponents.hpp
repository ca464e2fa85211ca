#pragma once

#include <optional>
#include <string>

namespace foundation {

// The parts of a person's name, each present or not.
struct PersonNameComponents {
    std::optional<std::string> namePrefix = std::nullopt;
    std::optional<std::string> givenName = std::nullopt;
    std::optional<std::string> middleName = std::nullopt;
    std::optional<std::string> familyName = std::nullopt;
    std::optional<std::string> nameSuffix = std::nullopt;
    std::optional<std::string> nickname = std::nullopt;

    friend bool operator==(const PersonNameComponents&, const PersonNameComponents&) = default;
};

}  // namespace foundation
