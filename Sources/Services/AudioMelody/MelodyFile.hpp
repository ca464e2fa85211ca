#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/URL.hpp"

namespace zova {

// One ambient loop shipped with the app, identified by `urlTitle` (its resource base name, also
// the value remembered when the user picks it).
struct MelodyFile {
    std::optional<foundation::URL> url;
    std::string urlTitle;
    std::string title;      // localised
    std::string imageName;  // the row icon, looked up by the view

    friend bool operator==(const MelodyFile& lhs, const MelodyFile& rhs) {
        return lhs.urlTitle == rhs.urlTitle;
    }
};

}  // namespace zova

template <>
struct std::hash<zova::MelodyFile> {
    std::size_t operator()(const zova::MelodyFile& file) const noexcept {
        return std::hash<std::string>{}(file.urlTitle);
    }
};
