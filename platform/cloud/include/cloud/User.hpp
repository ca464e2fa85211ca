#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/ActionCodeSettings.hpp"
#include "cloud/AuthCallbacks.hpp"
#include "cloud/AuthCredential.hpp"
#include "cloud/UserInfo.hpp"
#include "cloud/UserMetadata.hpp"
#include "cloud/backend/UserRecord.hpp"

namespace cloud {

class Auth;
class UserProfileChangeRequest;

// A signed-in user. The current user's object stays the same while it is signed in; its
// properties follow what the server last said (after a sign-in, link, change or `reload`).
// Read and call on the main thread; completions come on the main queue.
class User : public std::enable_shared_from_this<User> {
public:
    User(std::weak_ptr<Auth> auth, backend::UserRecord record)
        : auth_(std::move(auth)), record_(std::move(record)) {}

    const std::string& uid() const { return record_.uid; }
    bool isAnonymous() const { return record_.isAnonymous; }
    const std::optional<std::string>& email() const { return record_.email; }
    bool isEmailVerified() const { return record_.emailVerified; }
    const std::optional<std::string>& displayName() const { return record_.displayName; }
    const std::optional<std::string>& photoURL() const { return record_.photoURL; }
    const std::optional<std::string>& phoneNumber() const { return record_.phoneNumber; }
    UserMetadata metadata() const { return UserMetadata{record_.creationDate, record_.lastSignInDate}; }
    std::vector<UserInfo> providerData() const;
    // A readable line naming the user by id only.
    std::string description() const;

    void reload(AuthErrorCallback completion = {});
    void getIDToken(AuthStringCallback completion) { getIDTokenForcingRefresh(false, std::move(completion)); }
    void getIDTokenForcingRefresh(bool forceRefresh, AuthStringCallback completion);
    void getIDTokenResult(AuthTokenCallback completion);

    void link(const AuthCredential& credential, AuthDataResultCallback completion);
    void unlink(const std::string& providerID, AuthUserCallback completion);
    void reauthenticate(const AuthCredential& credential, AuthDataResultCallback completion);
    void updateEmail(const std::string& email, AuthErrorCallback completion);
    void updatePassword(const std::string& password, AuthErrorCallback completion);
    void updatePhoneNumber(const AuthCredential& phoneCredential, AuthErrorCallback completion);
    std::shared_ptr<UserProfileChangeRequest> createProfileChangeRequest();
    void sendEmailVerification(std::optional<ActionCodeSettings> settings, AuthErrorCallback completion);
    // Deletes the account on the server and signs it out.
    void deleteUser(AuthErrorCallback completion);

    // The authentication service's own.
    std::shared_ptr<Auth> auth() const { return auth_.lock(); }
    const backend::UserRecord& record() const { return record_; }
    void setRecord(backend::UserRecord record) { record_ = std::move(record); }

private:
    std::weak_ptr<Auth> auth_;
    backend::UserRecord record_;
};

}  // namespace cloud
