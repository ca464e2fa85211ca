#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace phonenumbers {

// Where the square flag picture of a region lies (an SVG of the iso-flags-svg collection); none
// for a code that is not two letters or a region without a picture.
class FlagImages {
public:
    static std::optional<std::filesystem::path> flagPath(std::string_view region);
    // The folder looked in (tests point it elsewhere); empty goes back to the system's.
    static void setDirectory(std::filesystem::path directory);
};

}  // namespace phonenumbers
