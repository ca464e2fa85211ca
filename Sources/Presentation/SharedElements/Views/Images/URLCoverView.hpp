#pragma once

#include <optional>

#include "declarative/View.hpp"
#include "foundation/URL.hpp"

namespace zova {

// The declarative cover image from an address, on a faint placeholder fill while it loads.
// Every request goes to the network (no local cache data) and may use HTTP/3 from the start.
struct URLCoverView {
    std::optional<foundation::URL> imageUrl;

    static constexpr double downloadTimeout = 15;

    declarative::View body() const;
};

}  // namespace zova
