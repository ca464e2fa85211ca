#pragma once

#include <string>

namespace zova {

// One acknowledgement entry of the about screen: a component and its licence text.
struct Pod {
    std::string title;
    std::string licence;

    friend bool operator==(const Pod&, const Pod&) = default;
};

}  // namespace zova
