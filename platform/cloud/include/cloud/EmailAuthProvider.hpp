#pragma once

#include <string>

#include "cloud/AuthCredential.hpp"

namespace cloud {

struct EmailAuthProvider {
    static constexpr const char* id = "password";
    static AuthCredential credential(std::string email, std::string password);
    // A credential of the sign-in link from the mail sent by `Auth::sendSignInLink`.
    static AuthCredential credentialWithLink(std::string email, std::string link);
};

}  // namespace cloud
