/*
 * Builds a foundation::Error in the Firestore domain from a typed code and text.
 */
#include "cloud/FirestoreErrorCode.hpp"

namespace cloud {

foundation::Error makeFirestoreError(FirestoreErrorCode code, std::string description) {
    return foundation::Error{kFirestoreErrorDomain, static_cast<long>(code), std::move(description), {}};
}

}  // namespace cloud
