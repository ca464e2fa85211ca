/*
 * Wraps a Facebook access token as an AuthCredential, the form sign-in and linking take.
 */
#pragma once

#include <string>

#include "cloud/AuthCredential.hpp"

namespace cloud {

struct FacebookAuthProvider {
    static constexpr const char* id = "facebook.com";
    static AuthCredential credential(std::string accessToken);
};

}  // namespace cloud
