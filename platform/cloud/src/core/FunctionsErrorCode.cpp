/*
 * Builds a foundation::Error in the Functions domain from a typed code and text.
 */
#include "cloud/FunctionsErrorCode.hpp"

namespace cloud {

foundation::Error makeFunctionsError(FunctionsErrorCode code, std::string description) {
    return foundation::Error{kFunctionsErrorDomain, static_cast<long>(code), std::move(description), {}};
}

}  // namespace cloud
