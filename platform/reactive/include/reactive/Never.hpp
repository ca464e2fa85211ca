#pragma once

#include <concepts>

namespace reactive {

// The failure type of a publisher that cannot fail. It has no values: nothing can construct
// one, so a `Completion<Never>` is always "finished".
struct Never {
    Never() = delete;
    bool operator==(const Never&) const = default;
};

}  // namespace reactive
