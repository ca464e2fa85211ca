/*
 * Makes an AuthCredential from an ID token and an access token, holding no state.
 */
#pragma once

#include <string>

#include "cloud/AuthCredential.hpp"

namespace cloud {

struct GoogleAuthProvider {
    static constexpr const char* id = "google.com";
    static AuthCredential credential(std::string idToken, std::string accessToken);
};

}  // namespace cloud
