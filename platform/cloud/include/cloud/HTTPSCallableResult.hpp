#pragma once

#include "foundation/JSONValue.hpp"

namespace cloud {

// What a callable function answered: any JSON value (an object, a list, a text, null …).
struct HTTPSCallableResult {
    foundation::JSONValue data;
};

}  // namespace cloud
