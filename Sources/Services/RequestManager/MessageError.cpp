/*
 * Builds an error holding its text both as description and in the user info, so readers of either
 * find it.
 */
#include "Services/RequestManager/MessageError.hpp"

namespace zova {

foundation::Error makeMessageError(std::string message) {
    foundation::Error error;
    error.domain = kMessageErrorDomain;
    error.code = kMessageErrorCode;
    error.userInfo["NSLocalizedDescription"] = message;
    error.localizedDescription = std::move(message);
    return error;
}

}  // namespace zova
