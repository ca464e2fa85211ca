#include "Core/Locator/Locator.hpp"

namespace zova {

// Stateless, so a plain function-local static is enough (and nothing is torn down at exit).
Locator& Locator::shared() {
    static Locator locator;
    return locator;
}

}  // namespace zova
